#pragma once

#include "engine/display/DisplayObject.h"

namespace qm {

enum class TouchPhase {
    BEGAN,
    MOVED,
    ENDED,
    CANCELLED, ///< The system took the touch away. It is over, and it was not a tap.
};

/// What the one finger does. Every phase of a touch goes to the object on which it began, and bubbles up from there.
class TouchEvent final : public Event {
public:
    static constexpr std::string_view TOUCH = "touch";
    /// How far a finger travels, in points, before it is dragging rather than tapping.
    static constexpr double DRAG_THRESHOLD = 8;

    TouchEvent(TouchPhase touchPhase, Point now) : Event(TOUCH, true), phase(touchPhase), position(now) {}

    /// Where the finger is in an object's own coordinates.
    Point locationIn(const DisplayObject& space) const { return space.globalToLocal(position); }
    /// Whether the touch has ended over the object's bounds. For an object that hears the event, that is a tap.
    bool endedOn(const DisplayObject& object) const {
        return phase == TouchPhase::ENDED && object.localBounds().contains(locationIn(object));
    }

    TouchPhase phase;
    /// In points of the stage.
    Point position;
};

} // namespace qm
