/*
 * Magnifies and moves content inside a clipped window. Dragging and zooming share one idea: a
 * point of the content is held fixed under the finger or pointer, and the position that achieves
 * this goes through `moveContent`, which keeps it within bounds.
 */
#include "engine/ui/scrolling/PinchZoomContainer.h"

#include "engine/display/Stage2D.h"

#include <algorithm>

namespace qm {
namespace {

constexpr double ZOOM_PER_NOTCH = 1.25;

} // namespace

PinchZoomContainer::PinchZoomContainer() : _content(add<Sprite>()) {
    listen<TouchEvent>(*this, TouchEvent::TOUCH, [this](const TouchEvent& touch) { touchHandler(touch); });
}

void PinchZoomContainer::touchHandler(const TouchEvent& touch) {
    if (touch.phase == TouchPhase::BEGAN && _panningEnabled) {
        _finger = Finger::RESTING;
        _grip = touch.locationIn(_content);
        return;
    }
    // With panning off a new touch ends up here as well, so its later moves do nothing.
    if (touch.phase != TouchPhase::MOVED) {
        _finger = Finger::UP;
        return;
    }
    // With the grip at 50, scale 2 and the finger at 80, the content belongs at 80 - 100 = -20.
    const Point pulledTo = touch.locationIn(*this) - _grip * _content.scale();
    if (_finger == Finger::RESTING && (pulledTo - _content.position()).length() > TouchEvent::DRAG_THRESHOLD) {
        // The state changes after the capture, because a cancelled touch arriving here meanwhile
        // would set it to UP.
        stage()->layer().captureTouch(*this);
        _finger = Finger::DRAGGING;
    }
    if (_finger == Finger::DRAGGING) {
        moveContent(pulledTo);
    }
}

void PinchZoomContainer::zoomAt(Point position, double factor) {
    const Stage2D& layer = stage()->layer();
    if (layer.reaches(position, *this) && std::isfinite(factor)) {
        const Point onStage = position / layer.contentScaleFactor();
        // Must be read before the scale changes, or the point under the pointer would shift.
        const Point fixed = _content.globalToLocal(onStage);
        _content.setScale(std::clamp(_content.scale() * factor, 1.0, MAX_ZOOM));
        moveContent(globalToLocal(onStage) - fixed * _content.scale());
    }
}

void PinchZoomContainer::moveContent(Point position) {
    // Content 600 wide in a window of 400 may lie from -200 to 0. Smaller content has a negative
    // overflow and stays at 0.
    const Point overflow = _content.bounds().size() - localBounds().size();
    _content.setPosition(std::min(0.0, std::max(position.x, -overflow.x)),
                         std::min(0.0, std::max(position.y, -overflow.y)));
}

void PinchZoomContainer::addedToStage() {
    NativeStage& window = stage()->layer().nativeStage();
    // These listeners last only while the container is on a stage; `removedFromStage` drops them.
    _gestures = makeOwned<Owner>(lifetime());
    _gestures->listen(window.pinchSignal, [this](Point position, double factor) { zoomAt(position, factor); });
    _gestures->listen(window.wheelSignal,
                      [this](Point position, double notches) { zoomAt(position, std::pow(ZOOM_PER_NOTCH, notches)); });
    Control::addedToStage();
}

void PinchZoomContainer::arranged() {
    setClipRect(localBounds());
    moveContent(_content.position());
}

} // namespace qm
