#pragma once

#include "base/text/ToText.h"

namespace qm {

/// One fix, as the games need it.
struct GeoLocationUpdateData {
    /// Degrees.
    double longitude = 0;
    double latitude = 0;
    /// Metres: the worse of the horizontal and the vertical accuracy, or NaN when either is unknown.
    double accuracy = 0;

    std::string toString() const {
        return "GeoLocationUpdateData{longitude=" + toText(longitude) + ",latitude=" + toText(latitude) +
               ",accuracy=" + toText(accuracy) + "}";
    }
};

} // namespace qm
