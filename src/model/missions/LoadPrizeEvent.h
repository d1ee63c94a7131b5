#pragma once

#include "base/events/Event.h"

namespace qm {

/// Sent on the bus to load and open the prize screens.
class LoadPrizeEvent final : public Event {
public:
    static constexpr std::string_view LOAD = "load";

    using Event::Event;

    static LoadPrizeEvent load() { return LoadPrizeEvent(LOAD); }
};

} // namespace qm
