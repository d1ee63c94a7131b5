#include "engine/display/TouchRouter.h"

#include "engine/display/Stage.h"

namespace qm {

void TouchRouter::route(TouchPhase phase, Point position) {
    if (phase == TouchPhase::BEGAN) {
        begin(position);
    }
    DisplayObject* const target = receiver();
    const Point previous = std::exchange(_position, position);
    if (phase == TouchPhase::ENDED || phase == TouchPhase::CANCELLED) {
        _chain.clear();
    }
    if (target) {
        target->dispatchEvent(TouchEvent(phase, position, previous));
    }
}

void TouchRouter::begin(Point position) {
    cancel();
    _position = position;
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
