/*
 * Keeps one signal for each event type and hands an event to the signal of its type, first here
 * and then, if it bubbles, up the parents. Adding a listener makes a missing channel through
 * `channel`; asking and sending only look through `findChannel`, so they never add one.
 */
#include "base/events/EventDispatcher.h"

#include "base/lifetime/Weak.h"

namespace qm {

bool EventDispatcher::hasEventListener(std::string_view type) const {
    const auto* signal = findChannel(type);
    return signal && signal->hasListeners();
}

void EventDispatcher::dispatchEvent(const Event& event) {
    if (disposed()) {
        return;
    }
    // Both fields are mutable, so the same const event can be sent again: each dispatch starts
    // with a fresh target and stop flag.
    event._target = this;
    event._stopped = false;
    if (!event.bubbles()) {
        deliver(event);
        return;
    }

    // The chain is complete before the first handler runs, and its weak links let a parent that a
    // handler disposes be skipped.
    std::vector<Weak<EventDispatcher>> chain;
    for (EventDispatcher* link = this; link; link = link->eventParent()) {
        chain.emplace_back(*link);
    }
    for (const auto& link : chain) {
        if (link && !event._stopped) {
            link->deliver(event);
        }
    }
}

Signal<const Event&>& EventDispatcher::channel(std::string_view type) {
    for (Channel& channel : _channels) {
        if (channel.type == type) {
            return channel.signal;
        }
    }
    // A forward list never moves its elements, so a signal stays in place when one of its handlers
    // adds a new type.
    Channel& added = _channels.emplace_front();
    added.type = type;
    return added.signal;
}

const Signal<const Event&>* EventDispatcher::findChannel(std::string_view type) const {
    for (const Channel& channel : _channels) {
        if (channel.type == type) {
            return &channel.signal;
        }
    }
    return nullptr;
}

void EventDispatcher::deliver(const Event& event) const {
    if (const auto* signal = findChannel(event.type())) {
        signal->dispatch(event);
    }
}

} // namespace qm
