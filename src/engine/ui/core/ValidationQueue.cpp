/*
 * Keeps waiting controls sorted by their depth in the display tree and validates them in rounds.
 */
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
    const auto isDeeper = [depth](const Entry& entry) { return entry.depth > depth; };
    // Equal depths keep their order of arrival: among 1, 2, 4 a new 2 goes before the 4.
    _entries.insert(std::find_if(_entries.begin(), _entries.end(), isDeeper), {control, depth});
}

void ValidationQueue::run() {
    for (int round = 0; round < MOST_ROUNDS && !_entries.empty(); ++round) {
        // Controls added during the round land in the emptied _entries and wait for the next one.
        _round.swap(_entries);
        for (const Entry& entry : _round) {
            if (entry.control && entry.control->stage()) {
                RunLoop::guarded([&] { entry.control->validate(); });
            }
        }
        _round.clear();
    }
}

} // namespace qm
