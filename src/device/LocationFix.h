#pragma once

namespace qm {

/// One reading of the phone's position.
struct LocationFix {
    /// Degrees.
    double latitude = 0;
    double longitude = 0;
    /// Metres.
    double horizontalAccuracy = 0;
    double verticalAccuracy = 0;
    double altitude = 0;
    /// Metres a second.
    double speed = 0;
    /// The direction of travel, in degrees clockwise from north.
    double heading = 0;
    /// Milliseconds since 1970-01-01 UTC.
    double timestamp = 0;
};

} // namespace qm
