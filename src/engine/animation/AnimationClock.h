#pragma once

#include "base/lifetime/Owner.h"
#include "engine/animation/Tween.h"

namespace qm {

/// Advances animated objects, tweens and delayed calls once a frame, in the order in which they were added. What is
/// added during a tick waits for the next one. Everything ends with its owner. Times are in seconds.
class AnimationClock {
public:
    AnimationClock() = default;
    ~AnimationClock();
    AnimationClock(const AnimationClock&) = delete;
    AnimationClock& operator=(const AnimationClock&) = delete;

    /// Calls the `advanceTime(seconds)` of an owner, such as a movie clip, at each tick. Adding it twice changes
    /// nothing.
    template <class Animated>
    Subscription add(Animated& object) {
        return addAnimated(object, [&object](double seconds) { object.advanceTime(seconds); });
    }

    /// Calls a handler at each tick, with the time since the previous one.
    Subscription onTick(const Owner& owner, std::function<void(double)> handler);

    /// Starts a tween that belongs to its target. Those already running on the target go on.
    template <class Target>
    Tween<Target> tween(Target& target, double seconds) {
        return {target, startTween(target, seconds, Kind::TWEEN)};
    }
    void removeTweens(const Owner& target);

    Subscription delayCall(const Owner& owner, double seconds, std::function<void()> handler);

    /// One tick. An exception that escapes a handler is logged, and the others still run.
    void advanceTime(double seconds);

private:
    enum class Kind { ANIMATED, TWEEN, CALL };

    struct Entry {
        Subscription subscription;
        const Owner* owner;
        Kind kind;
        std::function<void(double)> advance;
    };

    Subscription addAnimated(const Owner& object, std::function<void(double)> advance);
    std::shared_ptr<TweenRun> startTween(const Owner& owner, double seconds, Kind kind);
    Subscription append(Entry entry);
    void dropFinished();

    std::vector<std::unique_ptr<Entry>> _entries;
    std::vector<std::unique_ptr<Entry>> _finished;
};

} // namespace qm
