#pragma once

#include <string>

namespace qm {

/// A place on the earth, in degrees.
struct GeoPointVO {
    double lat = 0;
    double lon = 0;

    /// A point from the `GeoPointPool`.
    static GeoPointVO& get(double lat = 0, double lon = 0, bool weak = false);
    static GeoPointVO& weak(double lat = 0, double lon = 0) { return get(lat, lon, true); }
    /// Gives a point that came from the pool back to it.
    void release();

    std::string toString() const;
};

} // namespace qm
