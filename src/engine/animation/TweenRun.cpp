/*
 * Adds up the ticks of one tween, waits out its delay, then reads the start values and moves each
 * property along the eased curve.
 */
#include "engine/animation/TweenRun.h"

#include "base/loop/RunLoop.h"
#include "base/math/Numbers.h"

namespace qm {

namespace {

/// Sixty sixtieths of a second must make a second, whatever the rounding.
constexpr double TOLERANCE = 1e-9;

} // namespace

TweenRun::TweenRun(Subscription subscription, double duration)
    : subscription(std::move(subscription)), _duration(duration) {}

void TweenRun::advanceTime(double seconds) {
    _elapsed += seconds;
    const double time = _elapsed - delay;
    if (time < -TOLERANCE) {
        return;
    }
    if (!std::exchange(_started, true)) {
        readStartValues();
    }

    // A duration of 0 ends on the first tick after the delay, so the division below is never
    // reached with it.
    const bool ends = !(time < _duration - TOLERANCE);
    const double progress = ends ? 1 : ease(transition, std::max(time, 0.0) / _duration);
    for (const Property& property : properties) {
        // Asked again for each property, since a setter may cancel the tween.
        if (subscription.active()) {
            const double value = ends ? property.end : property.start + (property.end - property.start) * progress;
            // A setter that throws must not keep the tween from ever ending.
            RunLoop::guarded([&] { property.set(value); });
        }
    }
    if (ends && subscription.active()) {
        // Cancelled first, so that a handler that throws is not called again at the next tick.
        subscription.cancel();
        if (completeHandler) {
            completeHandler();
        }
    }
}

void TweenRun::readStartValues() {
    for (Property& property : properties) {
        property.start = property.get();
        if (property.isAngle) {
            // From 3 to -3 the difference is -6 and the remainder about 0.283, so the start
            // becomes -3.283, the same direction but a short turn away.
            property.start = property.end - std::remainder(property.end - property.start, 2 * PI);
        }
    }
}

} // namespace qm
