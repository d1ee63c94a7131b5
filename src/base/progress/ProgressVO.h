#pragma once

#include "base/events/EventDispatcher.h"

#include <string>

namespace qm {

/// The "change" of a `ProgressVO`.
class ProgressChangeEvent final : public Event {
public:
    explicit ProgressChangeEvent(double totalProgress) : Event(CHANGE), totalProgress(totalProgress) {}

    double totalProgress;
};

/// How far a load of several equal parts has come. Sends a `ProgressChangeEvent` at each step forward.
class ProgressVO final : public EventDispatcher {
public:
    explicit ProgressVO(int partsCount = 0) : partsCount(partsCount) {}

    /// From 0 to 1: the parts behind and the progress of the current one. 0 while there are no parts.
    double totalProgress() const;

    /// From 0 to 1.
    double currentPartProgress() const { return _currentPartProgress; }
    void setCurrentPartProgress(double progress);

    /// Counts one more part as behind. Does nothing when all of them are.
    void startNextPart();
    /// Back to the start of a single, nameless part. Sends nothing.
    void reset();

    int partsCount;
    /// The title that the loader shows.
    std::string currentPartName;

private:
    int _partIndex = 0;
    double _currentPartProgress = 0;
};

} // namespace qm
