#include "engine/ui/core/ValidationQueue.h"

#include "base/loop/RunLoop.h"
#include "engine/ui/core/Control.h"

#include <algorithm>

namespace qm {
namespace {

/// Controls that keep invalidating one another go on in the next frame.
constexpr int MOST_ROUNDS = 8;

} // namespace

void ValidationQueue::add(Control& control) {
    int depth = 0;
    for (const DisplayObject* link = control.parent(); link; link = link->parent()) {
        ++depth;
    }
    _entries.push_back({control, depth});
}

void ValidationQueue::run() {
    for (int round = 0; round < MOST_ROUNDS && !_entries.empty(); ++round) {
        std::vector<Entry> entries = std::exchange(_entries, {});
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
        for (const Entry& entry : entries) {
            if (entry.control && entry.control->stage()) {
                RunLoop::guarded([&] { entry.control->validate(); });
            }
        }
    }
}

} // namespace qm
