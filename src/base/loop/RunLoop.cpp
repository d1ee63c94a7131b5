/*
 * Keeps one thread's timers, random series and retired objects. `after` and `every` store a timer,
 * and `runTimers` collects those that are due and runs each under `guarded`. Objects given to
 * `freeAtEndOfFrame` outlive the handlers that retired them and go in `endFrame`. Loops on one
 * thread nest: each remembers the one before it, so they must be destroyed in reverse order.
 */
#include "base/loop/RunLoop.h"

#include "base/log/ExceptionStack.h"
#include "base/log/Log.h"

#include <algorithm>
#include <stdexcept>

namespace qm {

namespace {

thread_local RunLoop* currentLoop = nullptr;

// Virtual time is a sum of sixtieths of a second, which falls a hair short of the round number it stands for.
constexpr double ROUNDING_MILLISECONDS = 1e-3;

} // namespace

struct RunLoop::Timer {
    Subscription subscription;
    double due;
    double interval;
    bool repeats;
    std::function<void()> handler;
};

RunLoop::RunLoop(const IClock& clock, std::uint64_t seed)
    : _clock(clock), _randomState(seed), _outer(std::exchange(currentLoop, this)) {}

RunLoop::~RunLoop() {
    // Timers go first, since destroying a handler may retire what it held, and `endFrame` then
    // frees that. Both happen while this loop is still current, so destructors run here can still
    // reach it.
    _timers.clear();
    endFrame();
    currentLoop = _outer;
}

bool RunLoop::exists() {
    return currentLoop != nullptr;
}

RunLoop& RunLoop::current() {
    if (!currentLoop) {
        throw std::logic_error("This thread has no run loop");
    }
    return *currentLoop;
}

void RunLoop::logCurrentException() noexcept {
    // Finding the stack takes far longer than the rest, and a release build has nobody to tell.
    const auto withStack = [](std::string message, const void* thrown) {
        if (Logger::isHeard(Logger::LEVEL_ERROR)) {
            if (const std::string stack = ExceptionStack::of(thrown); !stack.empty()) {
                message.append("\n").append(stack);
            }
        }
        return message;
    };
    try {
        // Rethrows the exception being handled to learn its type, so this must be called from
        // within a catch block; elsewhere a bare throw ends the program.
        throw;
    } catch (const std::exception& exception) {
        error(withStack(exception.what(), dynamic_cast<const void*>(&exception)));
    } catch (...) {
        error(withStack("An exception of unknown type", nullptr));
    }
}

double RunLoop::random() {
    // SplitMix64; the top 53 bits fill a double.
    std::uint64_t bits = _randomState += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    // Dropping 11 of 64 bits leaves an integer below 2^53, so the scaled result is exact and stays
    // under 1.
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

Subscription RunLoop::after(const Owner& owner, double delay, std::function<void()> handler) {
    return schedule(owner, delay, false, std::move(handler));
}

Subscription RunLoop::every(const Owner& owner, double interval, std::function<void()> handler) {
    return schedule(owner, interval, true, std::move(handler));
}

Subscription RunLoop::schedule(const Owner& owner, double delay, bool repeats, std::function<void()> handler) {
    const Subscription subscription(owner.lifetime());
    _timers.push_back(
        std::make_unique<Timer>(Timer{subscription, milliseconds() + delay, delay, repeats, std::move(handler)}));
    return subscription;
}

void RunLoop::runTimers() {
    const double now = milliseconds();
    // Cancelled timers are erased here and not while handlers run, because `_due` holds raw
    // pointers. A handler that sets a timer may make `_timers` reallocate, but that moves the
    // owning pointers and not the timers themselves.
    std::erase_if(_timers, [](const auto& timer) { return !timer->subscription.active(); });

    _due.clear();
    for (const auto& timer : _timers) {
        if (timer->due <= now + ROUNDING_MILLISECONDS) {
            // The upper bound puts equal due times after one another in the order in which they
            // were set.
            const auto place = std::upper_bound(_due.begin(), _due.end(), timer->due,
                                                [](double due, const Timer* other) { return due < other->due; });
            _due.insert(place, timer.get());
        }
    }

    for (Timer* timer : _due) {
        if (!timer->subscription.active()) {
            continue;
        }
        // A single timer is cancelled before its handler runs, so it is inactive even if the
        // handler throws, and the next call erases it.
        if (!timer->repeats) {
            timer->subscription.cancel();
        } else if (timer->due += timer->interval; timer->due <= now) {
            // With an interval of 100, a timer due at 100 that runs at 110 is next due at 200. If
            // it runs at 350, 200 has passed too, so it is next due at 450.
            timer->due = now + timer->interval;
        }
        guarded(timer->handler);
    }
}

void RunLoop::freeAtEndOfFrame(std::unique_ptr<Owner> object) {
    _retired.push_back(std::move(object));
}

void RunLoop::endFrame() {
    // Freeing an object may retire the objects that it held.
    while (!_retired.empty()) {
        // Moving the list out first lets destructors append to a fresh `_retired` while the old
        // one is being destroyed.
        const auto retired = std::exchange(_retired, {});
    }
}

} // namespace qm
