/*
 * Converts between degrees and grid positions by linear interpolation between the picture's two
 * corners. `fractionOf()` gives the share of the way from the top-left corner to the bottom-right
 * one; the bounds test compares it with 0 and 1, and the position method multiplies it by the
 * map's size in tiles. The grid is built from `width`, `height` and `dataScale`, so a later change
 * to these does not reach it until it is built again.
 */
#include "model/map/MapVO.h"

#include "base/log/Log.h"
#include "base/utils/NumberUtils.h"
#include "base/value/Conversions.h"

#include <nlohmann/json.hpp>

namespace qm {

MapVO::MapVO() {
    addSharedProperty("name", &MapVO::name);
    addSharedProperty("width", &MapVO::width);
    addSharedProperty("height", &MapVO::height);
    addSharedProperty("dataScale", &MapVO::dataScale);
    addSharedProperty("topLeftLat", &MapVO::topLeftLat);
    addSharedProperty("topLeftLon", &MapVO::topLeftLon);
    addSharedProperty("bottomRightLat", &MapVO::bottomRightLat);
    addSharedProperty("bottomRightLon", &MapVO::bottomRightLon);
    addSharedProperty("imageURL", &MapVO::imageURL);
}

void MapVO::createEmptyMap() {
    buildGrid({});
}

void MapVO::buildGrid(std::span<const int> walkableIndices) {
    // Held within an int, since an absurd side would otherwise wrap round to a likely one.
    const auto tilesAlong = [this](int pixels) {
        // 1024 pixels at a `dataScale` of 0.125 make 128 tiles. Without the clamp, a product of
        // 4294967306 would wrap round to 10.
        return toInt32(NumberUtils::clamp(pixels * dataScale, INT32_MIN, INT32_MAX));
    };
    map = TileGrid(tilesAlong(width), tilesAlong(height), walkableIndices);
}

void MapVO::fromObject(const Value& source) {
    // The size and scale must be read first, since the grid is measured from them.
    ValueObject::fromObject(source);
    buildGrid(intsOf(member(source, "tiles")));
}

Value MapVO::toObject() const {
    Value record = ValueObject::toObject();
    // The grid is no shared property, so its walkable tiles are added here, under the key that
    // `fromObject()` reads.
    record["tiles"] = map.walkableIndices();
    return record;
}

Point MapVO::fractionOf(double lon, double lat) const {
    return {NumberUtils::findPercent(topLeftLon, bottomRightLon, lon),
            NumberUtils::findPercent(topLeftLat, bottomRightLat, lat)};
}

bool MapVO::containsGeoCoordinates(double lon, double lat) const {
    const Point fraction = fractionOf(lon, lat);
    // Latitude may fall from top to bottom: between 56 and 55, a `lat` of 55.25 gives 0.75.
    // Comparisons with NaN are false, so an unset corner puts every place outside.
    return fraction.x >= 0 && fraction.x <= 1 && fraction.y >= 0 && fraction.y <= 1;
}

bool MapVO::containsPoint(double x, double y) const {
    return x >= 0 && x <= width * dataScale && y >= 0 && y <= height * dataScale;
}

Point MapVO::calculatePositionFromGeoCoordinates(double lon, double lat, bool restrict) const {
    const Point fraction = fractionOf(lon, lat);
    // A fraction of 0.25 on a picture 1000 pixels wide, at a scale of 0.1, gives an x of 25.
    const Point position{width * fraction.x * dataScale, height * fraction.y * dataScale};
    if (restrict) {
        if (const std::optional<Tile> tile = findNearestWalkable(position)) {
            return tile->position();
        }
        // With no walkable tile to move to, the unrestricted position is returned after the
        // warning.
        warning("Tile not found: (x=" + toText(position.x) + ", y=" + toText(position.y) + ")");
    }
    return position;
}

GeoPointVO MapVO::calculateGeoCoordinatesFromPoint(double x, double y) const {
    // The inverse of the unrestricted conversion above: an x of 25 on a map 100 tiles wide lies a
    // quarter of the way from the left longitude to the right one.
    return {.lat = topLeftLat + y / (height * dataScale) * (bottomRightLat - topLeftLat),
            .lon = topLeftLon + x / (width * dataScale) * (bottomRightLon - topLeftLon)};
}

std::optional<Tile> MapVO::setTileWalkable(Point position, bool walkable) {
    const std::optional<Tile> tile = map.tileAt(position);
    if (tile) {
        map.setWalkable(*tile, walkable);
    }
    return tile;
}

} // namespace qm
