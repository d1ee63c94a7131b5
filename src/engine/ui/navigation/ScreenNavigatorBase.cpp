/*
 * Carries out requests to switch screens one at a time and animates the change. switchTo() leaves
 * the request in `_waiting`, and its outermost call works through it with carryOut(), which ends
 * the running transition, makes the new screen, retires the old one and may start an animation.
 * Ticks then go through showProgress() until endTransition() disposes the old screen and tells the
 * new one that it has come in. Without an animation, arranged() makes that last call.
 */
#include "engine/ui/navigation/ScreenNavigatorBase.h"

#include "base/loop/RunLoop.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage2D.h"
#include "engine/ui/core/ScopedFlag.h"

namespace qm {

using Kind = ScreenTransition::Kind;

void ScreenNavigatorBase::switchTo(std::string_view id, const ScreenTransition& transition) {
    // There is one slot, so of several requests made during a switch just the last is carried out.
    _waiting = Request{std::string(id), transition};
    if (_switching) {
        return;
    }
    const ScopedFlag switching(_switching);
    while (_waiting && !disposed()) {
        const Request request = *std::exchange(_waiting, std::nullopt);
        RunLoop::guarded([&] { carryOut(request); });
    }
}

void ScreenNavigatorBase::answer(Screen& screen, std::string_view type, std::function<void()> handler) {
    screen.listen(screen, type, [this, &screen, handler = std::move(handler)](const Event& event) {
        event.stopPropagation();
        // Once a request is waiting, further events from the screen do not replace it.
        if (screen.isActive() && !_waiting) {
            handler();
        }
    });
}

Extent ScreenNavigatorBase::arrange(const SizeLimits& limits) {
    const Extent size = limits.resolve({});
    for (const auto& child : children()) {
        child->setSize(size.width, size.height);
    }
    if (_active) {
        _active->validate();
    }
    return {};
}

void ScreenNavigatorBase::arranged() {
    // A screen that came without a transition hears of it only now, when it is laid out and has its mediator.
    if (!isTransitionActive() && !_switching) {
        endTransition();
    }
}

Rectangle ScreenNavigatorBase::screenArea() const {
    // A navigator that has not been laid out yet is taken to fill the nearest parent that has a size.
    const DisplayObject* sized = this;
    while (sized->localBounds().empty() && sized->parent()) {
        sized = sized->parent();
    }
    return sized->localBounds();
}

void ScreenNavigatorBase::carryOut(const Request& request) {
    endTransition();
    // Runs before the old screen is retired, so that if it throws, the old one stays active.
    Owned<Screen> screen = createScreen(request.id);
    screen->_screenID = request.id;
    screen->_owner = this;

    const bool animates = request.transition.kind != Kind::NONE && _active && stage();
    if (Screen* previous = _active.get()) {
        previous->_active = false;
        previous->setTouchable(false);
        previous->dispatchEventWith(Screen::TRANSITION_OUT_START);
        if (animates) {
            _leaving = *previous;
        } else {
            // Before the next one starts, which may want what this one gives back.
            previous->dispose();
        }
    }
    _active = _arriving = *screen;

    const Rectangle area = screenArea();
    screen->setSize(area.width, area.height);
    addChild(std::move(screen));
    invalidate(LAYOUT_FLAG);
    // Asked again, since the handlers run above may have taken the navigator off the stage.
    if (animates && stage()) {
        startTransition(request.transition);
    }
}

void ScreenNavigatorBase::startTransition(const ScreenTransition& transition) {
    _transition = transition;
    if (transition.kind == Kind::FADE_THROUGH_COLOR) {
        _veil = add<Quad>(actualWidth(), actualHeight(), transition.color);
        _veil->setTouchable(false);
    }
    showProgress(0);
    _animation = stage()->layer().animationClock().onTick(*this, [this, elapsed = 0.0](double seconds) mutable {
        elapsed += seconds;
        // A duration of 0 ends at the first tick and does not reach the division.
        if (elapsed < _transition.duration) {
            showProgress(elapsed / _transition.duration);
        } else {
            endTransition();
        }
    });
}

void ScreenNavigatorBase::showProgress(double progress) {
    if (!_active || !_leaving) {
        return;
    }
    const bool pastMiddle = progress >= 0.5;
    // True only when the side of the middle has changed, so touches are switched off at the start
    // and on again past the middle, and the screen's own choice stands afterwards.
    if (std::exchange(_touchesHeld, !pastMiddle) == pastMiddle) {
        _active->setTouchable(pastMiddle);
    }
    if (_transition.kind == Kind::SLIDE) {
        // Sliding left over a width of 800, a quarter of the way travelled puts the old screen at
        // -200 and the new one at 600.
        const Point way{_transition.direction.x * actualWidth(), _transition.direction.y * actualHeight()};
        const double travelled = ease(Transition::EASE_OUT, progress);
        _leaving->setPosition(way * travelled);
        _active->setPosition(way * (travelled - 1));
    } else if (_transition.kind == Kind::CROSS_FADE) {
        _leaving->setAlpha(1 - progress);
        _active->setAlpha(progress);
    } else if (_veil) {
        _leaving->setVisible(!pastMiddle);
        _active->setVisible(pastMiddle);
        // Clear at both ends and opaque at 0.5, the point where the screens swap beneath it.
        _veil->setAlpha(1 - std::abs(2 * progress - 1));
    }
}

void ScreenNavigatorBase::endTransition() {
    if (isTransitionActive()) {
        _animation.cancel();
        showProgress(1);
    }
    // Taken first: disposing one screen or greeting the other may start the next transition.
    const Weak<Screen> arrived = std::exchange(_arriving, {});
    if (_veil) {
        _veil->dispose();
    }
    if (const Weak<Screen> left = std::exchange(_leaving, {})) {
        left->dispose();
    }
    // Empty once the screen has been greeted, so later layouts do not repeat the event.
    if (arrived) {
        arrived->dispatchEventWith(Screen::TRANSITION_IN_COMPLETE);
    }
}

} // namespace qm
