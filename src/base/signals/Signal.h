#pragma once

#include "base/lifetime/Owner.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace qm {

/// Calls its listeners in the order in which they were added. A listener may do anything during a dispatch: one that is
/// added waits for the next dispatch, one that is removed is not called any more, and the signal itself may go.
template <class... Arguments>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// The handler takes the signal's arguments, or none.
    template <class Handler>
    Subscription add(const Owner& owner, Handler&& handler) {
        return connect(owner, adapt(std::forward<Handler>(handler)), false);
    }

    template <class Handler>
    Subscription addOnce(const Owner& owner, Handler&& handler) {
        return connect(owner, adapt(std::forward<Handler>(handler)), true);
    }

    void removeAll() {
        if (const auto listeners = std::exchange(_listeners, nullptr)) {
            for (const auto& listener : *listeners) {
                listener->subscription.cancel();
            }
        }
    }

    bool hasListeners() const {
        if (_listeners) {
            for (const auto& listener : *_listeners) {
                if (listener->subscription.active()) {
                    return true;
                }
            }
        }
        return false;
    }

    void dispatch(Arguments... arguments) const {
        // A list is never changed once it is made, so holding on to it is all that a dispatch needs.
        if (const auto listeners = _listeners) {
            for (const auto& listener : *listeners) {
                if (listener->subscription.active()) {
                    if (listener->once) {
                        listener->subscription.cancel();
                    }
                    listener->call(arguments...);
                }
            }
        }
    }

private:
    using Function = std::function<void(Arguments...)>;

    struct Listener {
        Subscription subscription;
        Function call;
        bool once;
    };
    using Listeners = std::vector<std::shared_ptr<const Listener>>;

    template <class Handler>
    static Function adapt(Handler&& handler) {
        if constexpr (std::is_invocable_v<Handler&, Arguments...>) {
            return std::forward<Handler>(handler);
        } else {
            return [call = std::forward<Handler>(handler)](Arguments...) mutable { call(); };
        }
    }

    Subscription connect(const Owner& owner, Function call, bool once) {
        auto listeners = _listeners ? std::make_shared<Listeners>(*_listeners) : std::make_shared<Listeners>();
        std::erase_if(*listeners, [](const auto& listener) { return !listener->subscription.active(); });
        const Subscription subscription(owner.lifetime());
        listeners->push_back(std::make_shared<Listener>(Listener{subscription, std::move(call), once}));
        _listeners = std::move(listeners);
        return subscription;
    }

    std::shared_ptr<const Listeners> _listeners;
};

} // namespace qm
