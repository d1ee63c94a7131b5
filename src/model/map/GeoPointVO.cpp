/*
 * Fetches and returns points through the one shared pool, and writes them as text.
 */
#include "model/map/GeoPointVO.h"

#include "base/text/ToText.h"
#include "model/map/GeoPointPool.h"

namespace qm {

GeoPointVO& GeoPointVO::get(double lat, double lon, bool weak) {
    return GeoPointPool::instance().get(lat, lon, weak);
}

// Call it once per borrowed point: put does not check for duplicates, so a second call would lend
// the point to two borrowers.
void GeoPointVO::release() {
    GeoPointPool::instance().put(*this);
}

std::string GeoPointVO::toString() const {
    return "GeoPointVO(" + toText(lat) + ", " + toText(lon) + ")";
}

} // namespace qm
