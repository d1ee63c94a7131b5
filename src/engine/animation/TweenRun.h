/*
 * Holds the state of one tween: what to change, how, and how far it has come.
 */
#pragma once

#include "base/lifetime/Subscription.h"
#include "engine/animation/Transition.h"

#include <functional>
#include <vector>

namespace qm {

/// A tween as the clock runs it. `Tween` fills it in.
class TweenRun {
public:
    struct Property {
        std::function<double()> get;
        std::function<void(double)> set;
        double end;
        bool isAngle;
        // Set by `readStartValues()` when the delay is over, not when the property is added.
        double start = 0;
    };

    TweenRun(Subscription subscription, double duration);

    void advanceTime(double seconds);

    // Shared with the clock's entry, so cancelling it here also ends the entry.
    const Subscription subscription;
    std::vector<Property> properties;
    Transition transition = Transition::LINEAR;
    double delay = 0;
    std::function<void()> completeHandler;

private:
    void readStartValues();

    double _duration;
    // Includes the delay.
    double _elapsed = 0;
    bool _started = false;
};

} // namespace qm
