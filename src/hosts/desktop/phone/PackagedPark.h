#pragma once

#include "device/ISatelliteMap.h"

#include <filesystem>

namespace qm {

/// What the simulated phone needs to know of the park that comes with the app.
struct PackagedPark {
    /// Throws when the application directory has no readable park.
    static PackagedPark read(const std::filesystem::path& applicationDirectory);

    GeoBounds bounds;
    /// A place on a road.
    GeoPosition start;
    /// A view from above that reaches exactly to the bounds.
    std::filesystem::path picture;
};

/// The place that lies so many metres from another one, in a direction given in degrees clockwise from north.
GeoPosition walked(GeoPosition from, double direction, double metres);

} // namespace qm
