#pragma once

#include "base/math/Numbers.h"
#include "base/value/ValueObject.h"
#include "engine/pathfinding/TileGrid.h"
#include "model/map/GeoPointVO.h"

namespace qm {

/// A picture of a place on the earth, with a grid of tiles laid over it; the walkable ones are the roads.
/// A grid position is measured in tiles from the picture's top-left corner.
class MapVO final : public ValueObject {
public:
    MapVO();

    /// Builds the grid anew from `width`, `height` and `dataScale`, with nothing walkable.
    /// Throws when its size would be negative or beyond `TileGrid::MAX_TILES`.
    void createEmptyMap();

    /// Also builds the grid, with the tiles listed under "tiles" walkable. Throws as `createEmptyMap()` does.
    void fromObject(const Value& source) override;
    Value toObject() const override;

    /// The edges belong to the map. NaN, the position before any fix, lies on no map.
    bool containsGeoCoordinates(double lon, double lat) const;
    bool containsPoint(double x, double y) const;

    /// The grid position of a place, unrounded; with `restrict`, that of the nearest walkable tile.
    Point calculatePositionFromGeoCoordinates(double lon, double lat, bool restrict = true) const;
    GeoPointVO calculateGeoCoordinatesFromPoint(double x, double y) const;

    /// None when the position has no tile, or the map no road. Cheap enough for every frame.
    std::optional<Tile> findNearestWalkable(Point point) const { return map.findNearestWalkable(point); }
    /// Answers the tile at the position; none, and nothing changes, when there is no such tile.
    std::optional<Tile> setTileWalkable(Point position, bool walkable);

    std::string name;
    /// The picture's size in pixels.
    int width = 0;
    int height = 0;
    /// Tiles a pixel.
    double dataScale = 1;
    /// Where the picture's corners lie, in degrees.
    double topLeftLat = NOT_A_NUMBER;
    double topLeftLon = NOT_A_NUMBER;
    double bottomRightLat = NOT_A_NUMBER;
    double bottomRightLon = NOT_A_NUMBER;
    std::optional<std::string> imageURL;
    /// Has no tiles before `createEmptyMap()` or `fromObject()`.
    TileGrid map;

private:
    void buildGrid(std::span<const int> walkableIndices);
    /// From (0, 0) at the top-left corner to (1, 1) at the bottom-right one.
    Point fractionOf(double lon, double lat) const;
};

} // namespace qm
