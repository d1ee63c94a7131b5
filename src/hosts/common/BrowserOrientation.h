#pragma once

#include "hosts/common/RelayedSensor.h"

#include <optional>

namespace qm {

/// A compass and a motion sensor made of a browser's orientation events.
///
/// Android sends two series: one from the gyroscope, which is smooth but starts from any direction, and an absolute
/// one, which starts from magnetic north. iOS sends only the first kind, with a compass heading attached.
class BrowserOrientation {
public:
    /// Degrees; none for what the event leaves out.
    struct Event {
        bool absolute = false;
        std::optional<double> alpha = {};
        std::optional<double> beta = {};
        std::optional<double> gamma = {};
        std::optional<double> compassHeading = {};
        std::optional<double> compassAccuracy = {};
    };

    void handle(const Event& event);

    RelayedHeadingSensor heading;
    RelayedMotionSensor motion;

private:
    bool _hasGyroscope = false;
};

} // namespace qm
