#pragma once

#include "base/events/Event.h"
#include "base/signals/Signal.h"

#include <forward_list>

namespace qm {

/// Sends events to those who listen for their type. A disposed dispatcher sends nothing.
class EventDispatcher : public Owner {
public:
    /// Only events of `EventClass` reach the handler, which takes the event or nothing. `Owner::listen` reads better.
    template <class EventClass = Event, class Handler>
    Subscription addEventListener(const Owner& owner, std::string_view type, Handler handler) {
        return channel(type).add(owner, [handler = std::move(handler)](const Event& event) mutable {
            if ([[maybe_unused]] const auto* typed = dynamic_cast<const EventClass*>(&event)) {
                if constexpr (std::is_invocable_v<Handler&, const EventClass&>) {
                    handler(*typed);
                } else {
                    handler();
                }
            }
        });
    }

    bool hasEventListener(std::string_view type) const;

    /// A bubbling event goes on through the parents that the dispatcher had when the dispatch began.
    void dispatchEvent(const Event& event);
    void dispatchEventWith(std::string_view type, bool bubbles = false) { dispatchEvent(Event(type, bubbles)); }

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Channel {
        std::string type;
        Signal<const Event&> signal;
    };

    Signal<const Event&>& channel(std::string_view type);
    const Signal<const Event&>* findChannel(std::string_view type) const;
    void deliver(const Event& event) const;

    std::forward_list<Channel> _channels;
};

} // namespace qm
