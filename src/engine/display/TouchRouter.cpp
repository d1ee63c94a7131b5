/*
 * Remembers the touched object and its parents when a touch begins, and sends each phase to the
 * nearest of them still on the stage.
 */
#include "engine/display/TouchRouter.h"

#include "engine/display/Stage.h"

#include <algorithm>

namespace qm {

void TouchRouter::route(TouchPhase phase, Point position) {
    if (phase == TouchPhase::BEGAN) {
        begin(position);
    }
    DisplayObject* const target = receiver();
    _position = position;
    if (phase == TouchPhase::ENDED || phase == TouchPhase::CANCELLED) {
        // Cleared before the dispatch, so a handler that calls cancel() or capture() finds no
        // touch under way.
        _chain.clear();
    }
    if (target) {
        target->dispatchEvent(TouchEvent(phase, position));
    }
}

void TouchRouter::capture(const DisplayObject& taker) {
    DisplayObject* const loser = receiver();
    const auto link = std::find_if(_chain.begin(), _chain.end(), [&](const auto& one) { return one.get() == &taker; });
    if (link != _chain.end() && loser && loser != &taker) {
        // The taker is now the nearest receiver, even before the loser hears of it.
        _chain.erase(_chain.begin(), link);
        loser->dispatchEvent(TouchEvent(TouchPhase::CANCELLED, _position));
    }
}

void TouchRouter::begin(Point position) {
    // A touch still open is cancelled at its last position before the chain is refilled.
    cancel();
    for (DisplayObject* link = _stage.hitTest(position); link; link = link->parent()) {
        _chain.emplace_back(*link);
    }
}

DisplayObject* TouchRouter::receiver() const {
    for (const auto& link : _chain) {
        if (link && link->stage() == &_stage) {
            return link.get();
        }
    }
    return nullptr;
}

} // namespace qm
