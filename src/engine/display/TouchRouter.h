#pragma once

#include "base/lifetime/Weak.h"
#include "engine/display/TouchEvent.h"

#include <vector>

namespace qm {

/// Turns the finger's movements into the touch events of a stage.
class TouchRouter {
public:
    explicit TouchRouter(Stage& stage) : _stage(stage) {}

    /// The position is in points. When the touched object has gone, its nearest remaining parent hears the rest.
    void route(TouchPhase phase, Point position);
    /// Ends the touch that is under way, if any.
    void cancel() { route(TouchPhase::CANCELLED, _position); }
    /// Hands the rest of the touch to a parent of the touched object. That object sees the touch cancelled.
    void capture(const DisplayObject& taker);

private:
    void begin(Point position);
    DisplayObject* receiver() const;

    Stage& _stage;
    /// The touched object and its parents; empty while no finger is down.
    std::vector<Weak<DisplayObject>> _chain;
    Point _position;
};

} // namespace qm
