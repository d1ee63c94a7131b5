#pragma once

#include "base/events/Event.h"

#include <memory>

namespace qm {

/// Carries an event from the background layer's context to the main one, where it is dispatched again.
class BackgroundStage2DEvent final : public Event {
public:
    static constexpr std::string_view EVENT = "event";

    template <class EventClass>
    static BackgroundStage2DEvent event(EventClass wrapped) {
        return BackgroundStage2DEvent(std::make_shared<EventClass>(std::move(wrapped)));
    }

    const Event& event() const { return *_event; }

private:
    explicit BackgroundStage2DEvent(std::shared_ptr<const Event> wrapped) : Event(EVENT), _event(std::move(wrapped)) {}

    std::shared_ptr<const Event> _event;
};

} // namespace qm
