/*
 * Runs every per-frame callback from one list of entries, each with a subscription, an owner and a
 * kind. `advanceTime` walks the list, then has `dropFinished` sweep out what has ended. Cancelling
 * a subscription only marks its entry, so handlers may cancel or add freely while the list is
 * being walked. Tweens and delayed calls are both a `TweenRun`, which the entry's callback holds
 * and which cancels the subscription it shares with that entry.
 */
#include "engine/animation/AnimationClock.h"

#include "base/loop/RunLoop.h"

namespace qm {

AnimationClock::~AnimationClock() {
    for (const auto& entry : _entries) {
        entry->subscription.cancel();
    }
}

Subscription AnimationClock::onTick(const Owner& owner, std::function<void(double)> handler) {
    return append({Subscription(owner.lifetime()), &owner, Kind::CALL, std::move(handler)});
}

void AnimationClock::removeTweens(const Owner& target) {
    for (const auto& entry : _entries) {
        if (entry->owner == &target && entry->kind == Kind::TWEEN) {
            entry->subscription.cancel();
        }
    }
}

Subscription AnimationClock::delayCall(const Owner& owner, double seconds, std::function<void()> handler) {
    // A wait is a tween with no properties. `Kind::CALL` keeps `removeTweens` from cancelling it.
    const auto wait = startTween(owner, seconds, Kind::CALL);
    wait->completeHandler = std::move(handler);
    return wait->subscription;
}

void AnimationClock::advanceTime(double seconds) {
    // A handler may append and so move the vector's storage, hence the index and the count taken
    // beforehand. With 3 entries, one added during the tick gets index 3 and is not reached.
    for (std::size_t index = 0, count = _entries.size(); index < count; ++index) {
        const Entry& entry = *_entries[index];
        if (entry.subscription.active()) {
            RunLoop::guarded([&] { entry.advance(seconds); });
        }
    }
    dropFinished();
}

Subscription AnimationClock::addAnimated(const Owner& object, std::function<void(double)> advance) {
    for (const auto& entry : _entries) {
        // A cancelled entry stays listed until the sweep, so without the `active()` test an object
        // added again in the same tick would get back a dead subscription.
        if (entry->owner == &object && entry->kind == Kind::ANIMATED && entry->subscription.active()) {
            return entry->subscription;
        }
    }
    return append({Subscription(object.lifetime()), &object, Kind::ANIMATED, std::move(advance)});
}

std::shared_ptr<TweenRun> AnimationClock::startTween(const Owner& owner, double seconds, Kind kind) {
    auto run = std::make_shared<TweenRun>(Subscription(owner.lifetime()), seconds);
    append({run->subscription, &owner, kind, [run](double passed) { run->advanceTime(passed); }});
    return run;
}

Subscription AnimationClock::append(Entry entry) {
    return _entries.emplace_back(std::make_unique<Entry>(std::move(entry)))->subscription;
}

void AnimationClock::dropFinished() {
    for (auto& entry : _entries) {
        if (!entry->subscription.active()) {
            _finished.push_back(std::move(entry));
        }
    }
    std::erase(_entries, nullptr);
    // Last, with the list in order again: freeing what a handler holds may reach back into the clock.
    _finished.clear();
}

} // namespace qm
