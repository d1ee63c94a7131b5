#pragma once

#include "base/geometry/Point.h"
#include "engine/animation/TweenRun.h"

#include <memory>
#include <utility>

namespace qm {

/// Describes the tween that `AnimationClock::tween` has just started:
///
///     clock.tween(sprite, 0.5).alpha(0).y(20).transition(Transition::EASE_OUT).delay(1).onComplete([] { ... });
///
/// Each property goes from what it is when the delay ends to the value given. Assign the whole expression to a
/// `Subscription` to be able to cancel it.
template <class Target>
class Tween {
public:
    Tween(Target& target, std::shared_ptr<TweenRun> run) : _target(target), _run(std::move(run)) {}

    // The properties of a display object.
    Tween& x(double end) { return property(&Target::x, &Target::setX, end); }
    Tween& y(double end) { return property(&Target::y, &Target::setY, end); }
    Tween& position(Point end) { return x(end.x).y(end.y); }
    Tween& scale(double end) { return property(&Target::scale, &Target::setScale, end); }
    Tween& alpha(double end) { return property(&Target::alpha, &Target::setAlpha, end); }

    /// Any pair of accessors: `property(&Island::whiteTint, &Island::setWhiteTint, 0)`. Lambdas that take the target
    /// as their first argument serve too.
    template <class Getter, class Setter>
    Tween& property(Getter getter, Setter setter, double end) {
        return add(getter, setter, end, false);
    }

    /// A property in radians, which turns along the shorter arc.
    template <class Getter, class Setter>
    Tween& angle(Getter getter, Setter setter, double end) {
        return add(getter, setter, end, true);
    }

    /// A plain variable that lives as long as the target.
    Tween& value(double& variable, double end) {
        return property([&variable](Target&) { return variable; }, [&variable](Target&, double to) { variable = to; },
                        end);
    }

    Tween& transition(Transition transition) {
        _run->transition = transition;
        return *this;
    }

    Tween& delay(double seconds) {
        _run->delay = seconds;
        return *this;
    }

    /// Called after the end values are set, unless the tween was cancelled or its target disposed.
    Tween& onComplete(std::function<void()> handler) {
        _run->completeHandler = std::move(handler);
        return *this;
    }

    operator Subscription() const { return _run->subscription; }

private:
    template <class Getter, class Setter>
    Tween& add(Getter getter, Setter setter, double end, bool isAngle) {
        Target* const target = &_target;
        _run->properties.push_back({[=] { return static_cast<double>(std::invoke(getter, *target)); },
                                    [=](double to) { std::invoke(setter, *target, to); }, end, isAngle});
        return *this;
    }

    Target& _target;
    std::shared_ptr<TweenRun> _run;
};

} // namespace qm
