/*
 * Builds the events of a picture load through one factory for each kind. A factory fills in only
 * the field that its kind needs, so a listener has to look at the type before it reads a field.
 */
#pragma once

#include "base/events/Event.h"

namespace qm {

/// Tells how the load of a `BigImage` is going.
class BigImageEvent final : public Event {
public:
    static constexpr std::string_view PROGRESS = "progress";
    static constexpr std::string_view ERROR = "error";

    using Event::Event;

    static BigImageEvent progress(double value) {
        BigImageEvent event(PROGRESS);
        event.totalProgress = value;
        return event;
    }

    // Leaves the progress at 0, not 1.
    static BigImageEvent complete() { return BigImageEvent(COMPLETE); }

    static BigImageEvent error(std::string message) {
        BigImageEvent event(ERROR);
        event.errorMessage = std::move(message);
        return event;
    }

    /// From 0 to 1.
    double totalProgress = 0;
    std::string errorMessage;
};

} // namespace qm
