/*
 * Draws the map as a clipped sprite with ground, park picture and visitor marker stacked in that
 * order. Whenever the map reports a change, the handler reads its areas again and moves the
 * children to match.
 */
#include "hosts/desktop/MapOverlay.h"

#include "base/math/Numbers.h"
#include "hosts/desktop/phone/ParkSatelliteMap.h"

namespace qm {

namespace {

/// Radii in points, with their colours: a blue dot with a white rim.
constexpr std::pair<double, Color> MARKER_DISCS[] = {{10, 0xFFFFFF}, {7, 0x1E78F0}};

void fillDisc(Shape& shape, double radius, Color color) {
    std::array<Point, 24> corners;
    // 24 corners stand 15 degrees apart; corner 6 lies at a quarter turn.
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const double angle = 2 * PI * index / corners.size();
        corners[index] = Point{std::cos(angle), std::sin(angle)} * radius;
    }
    shape.fillPolygon(corners, color);
}

} // namespace

MapOverlay::MapOverlay(ParkSatelliteMap& map)
    : _map(map), _ground(add<Quad>(0, 0, ParkSatelliteMap::GROUND)), _park(add<Image>()), _marker(add<Shape>()) {
    // The larger disc is filled first, so 10 - 7 = 3 points of it remain as the rim.
    for (const auto& [radius, color] : MARKER_DISCS) {
        fillDisc(_marker, radius * map.pixelsPerPoint(), color);
    }
    setVisible(false);
    listen(map.changed, [this] { map_changedHandler(); });
}

void MapOverlay::map_changedHandler() {
    const Rectangle area = _map.shownArea();
    setVisible(!area.empty());
    if (!visible()) {
        // Gives up the park's texture while hidden; the next showing makes it again.
        return _park.setTexture({});
    }
    setPosition(area.topLeft());
    // The clip is in the sprite's own coordinates, so it starts at 0, 0 although the sprite has
    // moved.
    setClipRect(Rectangle{0, 0, area.width, area.height});
    _ground.setSize(area.width, area.height);

    if (!_park.texture()) {
        _park.setTexture(Texture::fromBitmap(_map.parkPicture()));
    }
    const Rectangle park = _map.parkArea();
    _park.setPosition(park.topLeft());
    _park.setSize(park.width, park.height);

    const auto marker = _map.markerPlace();
    _marker.setVisible(marker.has_value());
    _marker.setPosition(marker.value_or(Point{}));
}

} // namespace qm
