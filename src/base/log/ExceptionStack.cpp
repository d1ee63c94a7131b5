#include "base/log/ExceptionStack.h"

#include <atomic>

namespace qm::ExceptionStack {

namespace {

// A worker may handle an exception while the app's thread installs.
std::atomic<Reader> installed = nullptr;

} // namespace

void install(Reader reader) {
    installed = reader;
}

std::string of(const void* thrown) {
    const Reader reader = installed;
    return reader ? reader(thrown) : std::string();
}

} // namespace qm::ExceptionStack
