#pragma once

#include "base/events/EventDispatcher.h"

namespace qm {

/// A piece of work that tells its listeners how it goes: any number of `TaskProgressEvent`s, and then "complete",
/// "cancel" or a `TaskErrorEvent`.
class ITask : public EventDispatcher {
public:
    static constexpr std::string_view CANCEL = "cancel";

    virtual void execute() = 0;
    virtual void stop() = 0;
};

class TaskProgressEvent final : public Event {
public:
    static constexpr std::string_view PROGRESS = "progress";

    TaskProgressEvent(double bytesLoaded, double bytesTotal)
        : Event(PROGRESS), bytesLoaded(bytesLoaded), bytesTotal(bytesTotal) {}

    double bytesLoaded;
    /// 0 while it is unknown.
    double bytesTotal;
};

class TaskErrorEvent final : public Event {
public:
    static constexpr std::string_view ERROR = "error";

    TaskErrorEvent(std::string_view text, int errorId) : Event(ERROR), text(text), errorId(errorId) {}

    std::string text;
    int errorId;
};

} // namespace qm
