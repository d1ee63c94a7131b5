#include "hosts/desktop/MapOverlay.h"

#include "base/math/Numbers.h"
#include "hosts/desktop/phone/ParkSatelliteMap.h"

namespace qm {

MapOverlay::MapOverlay(ParkSatelliteMap& map) : _map(map) {
    listen(map.changed, [this] { map_changedHandler(); });
}

void MapOverlay::map_changedHandler() {
    const Rectangle area = _map.shownArea();
    const auto paint = [&map = _map] { return map.picture(); };
    setPosition(area.topLeft());
    setTexture(area.empty() ? Texture() : Texture::fromPainter(toInt32(area.width), toInt32(area.height), paint));
}

} // namespace qm
