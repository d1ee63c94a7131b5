#pragma once

#include "engine/ui/core/Control.h"

namespace qm {

class TouchEvent;

/// A window on content that two fingers or the mouse wheel magnify, and one finger drags about. The content gets a
/// touch until it becomes a drag. The container has no size of its own, so give it one or anchor it.
class PinchZoomContainer final : public Control {
public:
    static constexpr double MAX_ZOOM = 16;

    PinchZoomContainer();

    /// What to add children to. Unmagnified, its origin is the container's.
    Sprite& content() const { return _content; }
    /// While it is off the content keeps every touch, and can still be magnified.
    void setPanningEnabled(bool enabled) { _panningEnabled = enabled; }

    DisplayObject* hitTest(Point point) override { return hitChildOrSelf(point); }

private:
    enum class Finger { UP, RESTING, DRAGGING };

    void touchHandler(const TouchEvent& touch);
    /// The position is in pixels of the window.
    void zoomAt(Point position, double factor);
    void moveContent(Point position);

    void addedToStage() override;
    void removedFromStage() override { _gestures.reset(); }
    void arranged() override;

    Sprite& _content;
    bool _panningEnabled = true;
    Finger _finger = Finger::UP;
    /// The point of the content that the finger holds.
    Point _grip;
    Owned<Owner> _gestures;
};

} // namespace qm
