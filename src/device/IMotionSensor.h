#pragma once

#include "base/signals/Signal.h"

#include <string>

namespace qm {

/// How the phone is held: the unit quaternion that turns the phone's axes (x to its right edge, y to its top edge, z
/// out of the screen) into the world's (z up, y any fixed horizontal direction). Lying flat, face up, it is the
/// identity.
struct Orientation {
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 1;
};

/// The sensor that follows the phone as it is turned and tilted.
class IMotionSensor {
public:
    virtual ~IMotionSensor() = default;

    virtual bool isSupported() const = 0;
    /// Which make of it this is, and its revision, for the log.
    virtual std::string version() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;

    Signal<const Orientation&> updated;
};

} // namespace qm
