#pragma once

#include "base/events/Event.h"

namespace qm {

/// Marks the stages of a context's start.
class WiringEvent final : public Event {
public:
    static constexpr std::string_view STARTING_UP = "startingUp";
    static constexpr std::string_view INITED = "inited";
    static constexpr std::string_view STARTED = "started";

    using Event::Event;

    static WiringEvent startingUp() { return WiringEvent(STARTING_UP); }
    static WiringEvent inited() { return WiringEvent(INITED); }
    static WiringEvent started() { return WiringEvent(STARTED); }
};

} // namespace qm
