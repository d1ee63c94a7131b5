#pragma once

#include "base/math/Numbers.h"
#include "base/signals/Signal.h"
#include "screens/mission/compass/guidance/PositionGlide.h"
#include "screens/mission/compass/guidance/Route.h"
#include "screens/mission/compass/guidance/WalkedTiles.h"

namespace qm {

class MapModel;
class MapVO;
struct GeoLocationUpdateData;

/// Leads the player along the park's roads to one checkpoint. It is told of fixes, headings, routes and the passing of
/// time, and answers through its signals; it knows neither sensors nor screens.
///
/// Positions are in tiles of the map: x grows eastward and y southward.
class CompassGuidance {
public:
    /// Guides on the model's present map, and takes its destination from the model's checkpoints.
    CompassGuidance(const CompassGameSettingsVO& settings, MapModel& mapModel);

    /// The first fix is taken at once; the position glides to the later ones as time advances.
    void addFix(const GeoLocationUpdateData& fix);
    void advanceTime(double seconds);
    /// Where the phone's top edge points, in radians clockwise from north.
    void setHeading(double heading);
    /// The answer to `pathNeededSignal`. It may be given during that signal's dispatch.
    void setPath(std::span<const int> points);

    /// From now on the player neither moves nor arrives. The arrow still follows the heading.
    void stop() { _stopped = true; }

    // What the debug layer shows, and what it lets a tester do.
    const std::shared_ptr<MapVO>& map() const { return _map; }
    double heading() const { return _heading; }
    Tile startTile() const { return _startTile; }
    Tile finishTile() const { return _finishTile; }
    const WalkedTiles& walkedTiles() const { return _walkedTiles; }
    /// Forgets the start and the finish; the route and the walked tiles stay.
    void setMap(std::shared_ptr<MapVO> map);
    /// Both take the road nearest to the position, and need a map.
    void setUserTile(Point position);
    void setFinishTile(Point position);
    /// Asks for a route, if the start and the finish are known.
    void calculatePath();

    /// The player's position on the grid, as the fixes give it.
    Signal<Point> userLocationSignal;
    /// A route is wanted from the first tile to the second.
    Signal<Tile, Tile> pathNeededSignal;
    /// The points left on the route, and whether the last fix was poor.
    Signal<int, bool> progressSignal;
    /// The arrow's clockwise turn from the phone's top edge, NaN before the first heading; and whether it points back
    /// to the road instead of along it.
    Signal<double, bool> arrowSignal;
    /// The player has arrived. Nothing is sent after this.
    Signal<> arrivedSignal;

private:
    /// Stands for a tile that is not known yet, so the grid's corner is never a start or a finish.
    static constexpr Tile NO_TILE{0, 0};

    void setUserLocation(Point lonLat);
    void chooseDestination();
    void countStartTile();
    void followRoute();
    bool isStartPointOnPath() const;
    void updateCompassRotation();
    void arrive();
    bool isFixPoor() const { return _anglePointIndexDelta > 0; }

    const CompassGameSettingsVO& _settings;
    MapModel& _mapModel;
    std::shared_ptr<MapVO> _map;

    PositionGlide _lonLat;
    /// After a poor fix, its accuracy in metres: the arrow looks that many points further ahead, and wavers less.
    int _anglePointIndexDelta = 0;
    double _heading = NOT_A_NUMBER;

    /// Where the player is, the tile of road nearest to that, and the one nearest to the checkpoint.
    Point _userTile;
    Tile _startTile = NO_TILE;
    Tile _finishTile = NO_TILE;
    std::optional<Point> _tileUnderfoot;
    std::optional<Route> _route;
    /// The point of the route at which the arrow aims.
    std::optional<Tile> _nextTile;

    WalkedTiles _walkedTiles;
    bool _stopped = false;
    bool _arrived = false;
};

} // namespace qm
