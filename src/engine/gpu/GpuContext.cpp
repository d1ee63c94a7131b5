/*
 * Keeps the current context, its statistics and the token by which GPU objects notice a loss.
 */
#include "engine/gpu/GpuContext.h"

#include <utility>

namespace qm {

namespace {

GpuContext* currentContext = nullptr;

} // namespace

GpuContext::GpuContext(std::function<void()> open) : _lazy(open != nullptr), _open(std::move(open)) {
    handleLoss();
    currentContext = this;
}

GpuContext::~GpuContext() {
    if (currentContext == this) {
        currentContext = nullptr;
    }
}

GpuContext* GpuContext::current() {
    return currentContext;
}

void GpuContext::open() {
    if (_open) {
        // The function is cleared before it runs, so a nested call cannot run it again.
        std::exchange(_open, nullptr)();
    }
}

void GpuContext::handleLoss() {
    // Dropping the old token expires the objects' weak pointers to it.
    _incarnation = std::make_shared<GpuStatistics*>(&_statistics);
    _statistics.textureBytes = 0;
}

void GpuContext::countFrame() {
    ++_statistics.framesDrawn;
    _statistics.drawCalls = 0;
}

} // namespace qm
