#pragma once

#include "model/map/GeoPointVO.h"

#include <deque>

namespace qm {

/// Lends out `GeoPointVO`s, first returned first out. The points stay the pool's own.
class GeoPointPool {
public:
    static GeoPointPool& instance();

    /// A `weak` point is scratch: it counts as returned at once, and any later request may receive it too.
    GeoPointVO& get(double lat = 0, double lon = 0, bool weak = false);
    GeoPointVO& weak(double lat = 0, double lon = 0) { return get(lat, lon, true); }
    void put(GeoPointVO& point) { _free.push_back(&point); }

private:
    std::deque<GeoPointVO> _points;
    std::deque<GeoPointVO*> _free;
};

} // namespace qm
