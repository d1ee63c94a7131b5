/*
 * Reuses free points in the order of their return, and creates one only when none is free.
 */
#include "model/map/GeoPointPool.h"

namespace qm {

GeoPointPool& GeoPointPool::instance() {
    static GeoPointPool pool;
    return pool;
}

GeoPointVO& GeoPointPool::get(double lat, double lon, bool weak) {
    if (_free.empty()) {
        // Growing a deque at its end leaves references to older points valid.
        put(_points.emplace_back());
    }
    GeoPointVO& point = *_free.front();
    if (!weak) {
        _free.pop_front();
    }
    return point = {lat, lon};
}

} // namespace qm
