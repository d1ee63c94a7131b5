#pragma once

#include "base/events/Event.h"

namespace qm {

/// Sent on the bus by the mission, prize or runner loader when it gives up, after it has logged why.
/// The player is then told, and led back to the mission selector.
class LoadFailedEvent final : public Event {
public:
    static constexpr std::string_view LOAD_FAILED = "loadFailed";

    using Event::Event;

    static LoadFailedEvent loadFailed() { return LoadFailedEvent(LOAD_FAILED); }
};

} // namespace qm
