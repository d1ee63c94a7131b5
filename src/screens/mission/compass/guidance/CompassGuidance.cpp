/*
 * Turns fixes into a position on the grid, that into the nearest road tile, and that into
 * progress, an arrow or arrival. Most of the work happens only when the road tile changes; a new
 * heading merely turns the arrow. Signals are sent in the middle of these steps, and a listener
 * may call back with a route or stop the guidance, so the later steps check `_stopped` again for
 * themselves.
 */
#include "screens/mission/compass/guidance/CompassGuidance.h"

#include "model/map/MapModel.h"
#include "model/settings/CompassGameSettingsVO.h"
#include "services/geolocation/GeoLocationUpdateData.h"

namespace qm {
namespace {

/// Clockwise from north, which is up on the grid.
double bearing(Point from, Point to) {
    // With y growing downward, atan2 turns clockwise from east, and the quarter turn moves zero to
    // north. A target straight up gives -PI/2 + PI/2 = 0, one due east gives PI/2.
    return std::atan2(to.y - from.y, to.x - from.x) + PI / 2;
}

} // namespace

CompassGuidance::CompassGuidance(const CompassGameSettingsVO& settings, MapModel& mapModel)
    : _settings(settings), _mapModel(mapModel), _map(mapModel.map), _walkedTiles(settings) {}

void CompassGuidance::addFix(const GeoLocationUpdateData& fix) {
    const Point lonLat{fix.longitude, fix.latitude};
    // A glide that set out for such a place would never come back.
    if (!std::isfinite(lonLat.length())) {
        return;
    }
    // With a limit of 20, an accuracy of 12 gives 0 and one of 35 gives 35. Anything above 0 also
    // marks the fix as poor.
    _anglePointIndexDelta = fix.accuracy < _settings.badGPSAccuracy ? 0 : toInt32(fix.accuracy);

    // Must be read before glideTo(), which gives the glide its position.
    const bool isFirst = !_lonLat.position();
    _lonLat.glideTo(lonLat, _settings.geoLocationChangeDuration);
    if (isFirst) {
        setUserLocation(lonLat);
    }
}

void CompassGuidance::advanceTime(double seconds) {
    if (_lonLat.advance(seconds)) {
        setUserLocation(*_lonLat.position());
    }
}

void CompassGuidance::setHeading(double heading) {
    _heading = heading;
    updateCompassRotation();
}

// A new route is not tested for its distance from the player; only a new road tile does that. So a
// route that lies too far off cannot ask for the next one at once, without end.
void CompassGuidance::setPath(std::span<const int> points) {
    _route.emplace(points);
    followRoute();
}

void CompassGuidance::setMap(std::shared_ptr<MapVO> map) {
    _map = std::move(map);
    _startTile = _finishTile = NO_TILE;
    // Without this the same position on the new map would count as no movement, and its road would
    // not be looked up.
    _tileUnderfoot.reset();
    _route.reset();
    _nextTile.reset();
}

void CompassGuidance::setUserLocation(Point lonLat) {
    if (!_stopped && _map && _map->containsGeoCoordinates(lonLat.x, lonLat.y)) {
        const Point position = _map->calculatePositionFromGeoCoordinates(lonLat.x, lonLat.y, false);
        userLocationSignal.dispatch(position);
        setUserTile(position);
    }
}

void CompassGuidance::setUserTile(Point position) {
    _userTile = position;
    // A glide comes here in every frame, but the nearest road only changes with the tile underfoot.
    const Point underfoot{roundHalfUp(position.x), roundHalfUp(position.y)};
    // Moving from x = 4.2 to 4.4 stays on tile 4 and ends here; 4.6 goes on as tile 5. `_userTile`
    // has been updated either way, so the next heading uses the exact position.
    if (std::exchange(_tileUnderfoot, underfoot) == underfoot) {
        return;
    }
    const auto road = _map->findNearestWalkable(position);
    if (!road || road == _startTile) {
        return;
    }
    _startTile = *road;

    // The player may arrive in any of these steps, and then the later ones do nothing.
    if (_finishTile == NO_TILE) {
        // Tried again at each new road tile until a checkpoint is found.
        chooseDestination();
    }
    countStartTile();
    followRoute();
    if (!isStartPointOnPath()) {
        calculatePath();
    }
}

void CompassGuidance::chooseDestination() {
    const auto checkPoint = _mapModel.getNextCheckPoint(_startTile.position(), _settings.checkPointMinDistance,
                                                        _settings.checkPointMaxDistance);
    if (checkPoint && _map->containsGeoCoordinates(checkPoint->lon, checkPoint->lat)) {
        setFinishTile(Tile{checkPoint->x, checkPoint->y}.position());
    }
}

void CompassGuidance::setFinishTile(Point position) {
    if (position == _finishTile.position()) {
        return;
    }
    if (const auto road = _map->findNearestWalkable(position)) {
        _finishTile = *road;
        calculatePath();
    }
}

// A second way to arrive, beside nearing the route's end: enough tiles walked, with a goal that
// depends on the quality of the fix.
void CompassGuidance::countStartTile() {
    if (_walkedTiles.add(_startTile) && _walkedTiles.count() >= _walkedTiles.goal(isFixPoor())) {
        arrive();
    }
}

void CompassGuidance::calculatePath() {
    if (!_stopped && _startTile != NO_TILE && _finishTile != NO_TILE) {
        pathNeededSignal.dispatch(_startTile, _finishTile);
    }
}

void CompassGuidance::followRoute() {
    if (_stopped || !_route || _startTile == NO_TILE) {
        return;
    }
    const int nearest = _route->nearestTo(_startTile).index;
    // The nearest point counts too: of 10 points with index 7 nearest, 3 are left, and at the last
    // point 1 is.
    const int pointsLeft = _route->size() - nearest;
    if (pointsLeft <= std::max(_settings.finishDistance, 0)) {
        arrive();
        return;
    }
    // With an `angleTile` of 3, a poor fix of 20 metres aims 23 points ahead.
    _nextTile = _route->pointAhead(nearest, static_cast<double>(_settings.angleTile) + _anglePointIndexDelta);
    progressSignal.dispatch(pointsLeft, isFixPoor());
    updateCompassRotation();
}

bool CompassGuidance::isStartPointOnPath() const {
    return _route && _route->nearestTo(_startTile).distance <= _settings.pathLostDistance;
}

void CompassGuidance::updateCompassRotation() {
    if (_arrived || !_nextTile || _startTile == NO_TILE) {
        return;
    }
    const Point road = _startTile.position();
    const bool isOffRoad = (road - _userTile).length() > _settings.greenTileLostDistance;
    // On the road the bearing starts from the road tile, so small shifts of the player do not turn
    // the arrow. A bearing of 0 with a heading of PI/2 gives -PI/2, a quarter turn to the left.
    const double direction = isOffRoad ? bearing(_userTile, road) : bearing(road, _nextTile->position());
    arrowSignal.dispatch(direction - _heading, isOffRoad);
}

void CompassGuidance::arrive() {
    if (!_stopped) {
        // Both flags are set before the signal, so a listener that calls back in cannot cause a
        // second arrival.
        _stopped = _arrived = true;
        arrivedSignal.dispatch();
    }
}

} // namespace qm
