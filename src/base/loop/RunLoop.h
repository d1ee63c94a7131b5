#pragma once

#include "base/lifetime/Owner.h"
#include "base/loop/IClock.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qm {

/// The time, the chance and the unfinished business of one thread. While a loop exists, `current()` gives it to the
/// thread that made it.
class RunLoop {
public:
    RunLoop(const IClock& clock, std::uint64_t seed);
    ~RunLoop();

    RunLoop(const RunLoop&) = delete;
    RunLoop& operator=(const RunLoop&) = delete;

    static bool exists();
    static RunLoop& current();

    /// Runs a handler. An exception that escapes it is logged, and the app goes on.
    template <class Handler>
    static void guarded(Handler&& handler) noexcept {
        try {
            handler();
        } catch (...) {
            logCurrentException();
        }
    }

    /// Milliseconds since the app started.
    double milliseconds() const { return _clock.milliseconds(); }
    /// Milliseconds since 1970-01-01 UTC.
    double timestamp() const { return _clock.timestamp(); }
    /// A number from 0 up to, but without, 1. One seed gives one series on every platform.
    double random();

    /// Calls once, after a delay in milliseconds.
    Subscription after(const Owner& owner, double delay, std::function<void()> handler);
    /// Calls again and again. Ticks that a stall has missed are not made up for.
    Subscription every(const Owner& owner, double interval, std::function<void()> handler);
    /// Calls once, in the next frame.
    Subscription post(const Owner& owner, std::function<void()> handler) { return after(owner, 0, std::move(handler)); }

    /// Runs the timers that are due, earliest first. Those that their handlers set wait for the next call.
    void runTimers();

    /// Keeps a disposed object in memory until no handler of it can be running. `Owned` calls this.
    void freeAtEndOfFrame(std::unique_ptr<Owner> object);
    void endFrame();

private:
    struct Timer;

    static void logCurrentException() noexcept;
    Subscription schedule(const Owner& owner, double delay, bool repeats, std::function<void()> handler);

    const IClock& _clock;
    std::uint64_t _randomState;
    RunLoop* _outer;
    std::vector<std::unique_ptr<Timer>> _timers;
    std::vector<Timer*> _due;
    std::vector<std::unique_ptr<Owner>> _retired;
};

} // namespace qm
