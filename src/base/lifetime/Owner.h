#pragma once

#include "base/lifetime/Subscription.h"

#include <string_view>
#include <utility>

namespace qm {

class Event;

/// The base of everything that listens, animates or waits. Whatever is started for an owner stops the moment the owner
/// is disposed or destroyed, so no class has to undo its own listeners, tweens, timers or loads.
class Owner {
public:
    Owner();
    /// An owner that is part of another one, and falls silent together with it.
    explicit Owner(const Lifetime& whole);
    virtual ~Owner();

    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    /// Ends the object's life at once; a second call does nothing. Its memory stays until its holder lets go of it.
    void dispose();
    bool disposed() const { return !_lifetime.alive(); }
    const Lifetime& lifetime() const { return _lifetime; }

    /// Listens to a signal for as long as this object lives.
    template <class Source, class Handler>
    Subscription listen(Source& signal, Handler&& handler) const {
        return signal.add(*this, std::forward<Handler>(handler));
    }

    /// Listens to the events of one type and class for as long as this object lives. The handler takes the event or
    /// nothing: `listen<TouchEvent>(board, TouchEvent::TOUCH, [](const TouchEvent& touch) { ... })`.
    template <class EventClass = Event, class Source, class Handler>
    Subscription listen(Source& dispatcher, std::string_view type, Handler&& handler) const {
        return dispatcher.template addEventListener<EventClass>(*this, type, std::forward<Handler>(handler));
    }

    /// Wraps a callback that is handed to something longer-lived, so that it does nothing once this object is gone.
    template <class Callback>
    auto guard(Callback callback) const {
        return [lifetime = _lifetime, callback = std::move(callback)](auto&&... arguments) mutable {
            if (lifetime.alive()) {
                callback(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

protected:
    /// Runs once, inside `dispose()`, after the object's listeners have stopped.
    virtual void onDispose() {}

private:
    Lifetime _lifetime;
};

} // namespace qm
