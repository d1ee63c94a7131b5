/*
 * Feeds touches, wheel notches and scroll requests to a `ScrollAxis` and shows the position it
 * computes. While the axis moves or is held, clock ticks advance it; once it rests, the ticks stop
 * and completion is dispatched. Subclasses provide the range and draw the position.
 */
#include "engine/ui/scrolling/Scroller.h"

#include "engine/display/Stage2D.h"
#include "engine/ui/core/ScopedFlag.h"

namespace qm {
namespace {

/// A touch on content that moves faster than this, in points a second, is meant to stop it.
constexpr double CATCH_SPEED = 150;
constexpr double WHEEL_STEP = 60;

} // namespace

Scroller::Scroller(Axis axis) : _axis(axis) {
    listen<TouchEvent>(*this, TouchEvent::TOUCH, [this](const TouchEvent& touch) { touchHandler(touch); });
}

void Scroller::scrollToPosition(double position, double duration) {
    // Brings the range up to date first, since the axis clamps the target to it.
    validate();
    // Without a stage there is no clock to animate with, so the scroller jumps.
    _motion.scrollTo(position, stage() ? duration : 0);
    if (_motion.isAtRest()) {
        // A jump also has to stop running ticks, show the position and report completion.
        advance(0);
    } else {
        animate();
    }
}

Extent Scroller::arrange(const SizeLimits& limits) {
    _motion.setRange(arrangeContent(limits.resolve({})));
    return {};
}

void Scroller::touchHandler(const TouchEvent& touch) {
    // Capturing the touch in `startDrag` calls back into this handler; treating that as a lifted
    // finger would end the drag just begun.
    if (_takingTouch) {
        // The cancellation is for the children alone.
        touch.stopPropagation();
        return;
    }
    const Point location = touch.locationIn(*this);
    const double finger = _axis == Axis::X ? location.x : location.y;
    if (touch.phase == TouchPhase::BEGAN) {
        press(finger);
    } else if (touch.phase == TouchPhase::MOVED) {
        // Were the threshold 8, a press at 100 and a move to 112 would start the drag at 108 and
        // shift the content by 4.
        if (_finger == Finger::RESTING && std::abs(finger - _pressedAt) > TouchEvent::DRAG_THRESHOLD) {
            // Counting from the threshold keeps the content from jumping.
            startDrag(_pressedAt + std::copysign(TouchEvent::DRAG_THRESHOLD, finger - _pressedAt));
        }
        if (_finger == Finger::DRAGGING) {
            _motion.drag(finger);
            positionChanged();
        }
    } else {
        _finger = Finger::UP;
        // Has no effect unless the axis was grabbed, so a plain tap leaves it alone.
        _motion.release();
    }
}

void Scroller::press(double finger) {
    // Content that fits is never dragged by a move, and its children keep the touch.
    _finger = _motion.canScroll() ? Finger::RESTING : Finger::UP;
    _pressedAt = finger;
    if (std::abs(_motion.velocity()) > CATCH_SPEED) {
        startDrag(finger);
    }
}

void Scroller::startDrag(double finger) {
    if (!stage()) {
        return;
    }
    _finger = Finger::DRAGGING;
    _motion.grab(finger);
    // Ticks are needed even under a still finger: the axis measures the hold time with them, and a
    // pause before lifting prevents a fling.
    animate();
    const ScopedFlag taking(_takingTouch);
    stage()->layer().captureTouch(*this);
}

void Scroller::wheelHandler(Point position, double notches) {
    // Paged content ignores the wheel, as a step of 60 would leave it between pages.
    if (stage() && _motion.range().pageLength == 0 && stage()->layer().reaches(position, *this)) {
        scrollToPosition(scrollPosition() - notches * WHEEL_STEP);
    }
}

void Scroller::addedToStage() {
    // Dropping the earlier subscription keeps a scroller that returns to a stage from handling
    // each notch twice.
    _wheel.cancel();
    _wheel = listen(stage()->layer().nativeStage().wheelSignal,
                    [this](Point position, double notches) { wheelHandler(position, notches); });
    Control::addedToStage();
}

void Scroller::animate() {
    if (!_animation.active()) {
        _animation = stage()->layer().animationClock().onTick(*this, [this](double seconds) { advance(seconds); });
    }
}

void Scroller::advance(double seconds) {
    _motion.advanceTime(seconds);
    // Decided and cancelled before anything is dispatched, so a listener that starts a new scroll
    // gets a fresh subscription that stays active.
    const bool rests = _motion.isAtRest();
    if (rests) {
        _animation.cancel();
    }
    positionChanged();
    if (rests) {
        dispatchEventWith(SCROLL_COMPLETE);
    }
}

void Scroller::positionChanged() {
    // Stores the new position while comparing the old one, so ticks without movement send no
    // signal.
    if (std::exchange(_shownPosition, scrollPosition()) != scrollPosition()) {
        showPosition();
        scrollSignal.dispatch();
    }
}

} // namespace qm
