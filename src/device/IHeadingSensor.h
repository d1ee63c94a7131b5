#pragma once

#include "base/signals/Signal.h"

#include <string>

namespace qm {

struct Heading {
    /// Where the phone's top edge points, in degrees clockwise from magnetic north.
    double magnetic = 0;
    /// On iOS the possible error in degrees, negative when unknown; on Android a level, from 0 (unreliable) to 3.
    double accuracy = 0;
};

/// The magnetic compass.
class IHeadingSensor {
public:
    virtual ~IHeadingSensor() = default;

    virtual bool isSupported() const = 0;
    /// Which make of it this is, and its revision, for the log.
    virtual std::string version() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;

    Signal<const Heading&> updated;
};

} // namespace qm
