#pragma once

#include "base/math/Numbers.h"
#include "engine/pathfinding/Tile.h"
#include "engine/ui/core/Control.h"

#include <map>
#include <span>

namespace qm {

class BigImage;
class MapCheckPointVO;
class MapVO;
class TileLayer;
class TouchEvent;

/// Shows a map, stretched over the control: its picture, its walkable tiles, a route and markers. All positions are in
/// tiles of the map's grid, and a marker stands on its tile's top-left corner. Unless given a size, a tile is a point.
class MapRenderer final : public Control {
public:
    static constexpr Color WALKABLE_COLOR = 0x00FF00;

    MapRenderer();

    const std::shared_ptr<MapVO>& map() const { return _map; }
    /// Shows the map's roads, with neither picture nor route. With null, what is shown stays.
    void setMap(std::shared_ptr<MapVO> map);
    /// Loads the map's picture, to lie under the tiles.
    void showImage();
    /// Takes the largest size of the map's proportions that fits an area.
    void fitInto(Extent area);

    /// Changes the tile in the map as well as on the screen.
    void setTileWalkable(Point position, bool walkable);
    /// Replaces the route with one given as x, y, x, y...
    void drawFoundPath(std::span<const int> points);

    // Each of these three markers is hidden until it is placed.
    void setStart(Point point);
    void setFinish(Point point);
    void setUserLocation(double x, double y);
    /// Radians; 0 has the user's marker point up. NaN until it is set.
    double userRotation() const { return _userRotation; }
    void setUserRotation(double rotation);

    /// A checkpoint is known by its address, so that adding one again moves its marker.
    void addCheckPoint(const MapCheckPointVO& checkPoint);
    void removeCheckPoint(const MapCheckPointVO& checkPoint);
    /// Enlarges its marker, and no other.
    void selectCheckPoint(const MapCheckPointVO& checkPoint);

    /// These carry the tile under the finger, which may lie outside the grid once the finger moves.
    Signal<Tile> touchBeganSignal;
    Signal<Tile> touchMovedSignal;
    Signal<Tile> touchEndedSignal;
    Signal<const MapCheckPointVO&> checkPointSelectedSignal;

private:
    Extent arrange(const SizeLimits& limits) override;
    void overlay_touchHandler(const TouchEvent& touch);

    BigImage& _picture;
    /// Holds the other layers and the markers, and is scaled so that its unit is a tile.
    Sprite& _grid;
    TileLayer& _overlay;
    TileLayer& _route;
    DisplayObject& _startMarker;
    DisplayObject& _finishMarker;
    DisplayObject& _userMarker;

    std::shared_ptr<MapVO> _map;
    double _userRotation = NOT_A_NUMBER;
    std::map<const MapCheckPointVO*, DisplayObject*> _checkPointMarkers;
};

} // namespace qm
