/*
 * Connects the map editor's screen with the model, the path finder and the tester's position.
 * Painted tiles go to the renderer, and touched points are moved to a walkable tile before they
 * are kept. A route is requested by one signal and comes back by another, to be drawn when it
 * arrives. Leaving the screen ends the location checks and saves the map, unless it was removed.
 */
#include "screens/debug/maps/MapScreenMediator.h"

#include "base/log/Attempt.h"
#include "model/map/MapModel.h"
#include "model/map/PathSignals.h"
#include "model/map/user/MapFileSignals.h"
#include "services/alerts/Alert.h"
#include "services/locale/Translate.h"
#include "widgets/map/MapRenderer.h"

namespace qm {

// The map is taken from the model once, here. If the model moves on to another map, this screen
// still edits and saves its own.
MapScreenMediator::MapScreenMediator(const MapModel& mapModel, const SaveMapSignal& saveMapSignal,
                                     const RemoveMapSignal& removeMapSignal,
                                     const CalculatePathSignal& calculatePathSignal,
                                     PathCalculatedSignal& pathCalculatedSignal,
                                     const GeoLocationStartCheckingSignal& startCheckingSignal,
                                     const GeoLocationStopCheckingSignal& stopCheckingSignal,
                                     GeoLocationUpdatedSignal& updatedSignal)
    : _saveMapSignal(saveMapSignal), _removeMapSignal(removeMapSignal), _calculatePathSignal(calculatePathSignal),
      _pathCalculatedSignal(pathCalculatedSignal), _location{startCheckingSignal, stopCheckingSignal, updatedSignal},
      _map(mapModel.map) {}

void MapScreenMediator::initialize() {
    // Without a map no listener is registered, so the handlers below may use _map unchecked.
    // destroy() runs all the same and has to check for itself.
    if (!_map) {
        return;
    }
    MapRenderer& renderer = view().mapRenderer();
    view().setMap(_map);
    listen(view().togglePointSignal,
           [&renderer](Tile tile, bool walkable) { renderer.setTileWalkable(tile.position(), walkable); });
    listen(view().selectStartPointSignal, [this](Tile touched) { view_selectStartPointHandler(touched); });
    listen(view().selectEndPointSignal, [this](Tile touched) { view_selectEndPointHandler(touched); });
    listen(view().calculatePathSignal, [this] { view_calculatePathHandler(); });
    listen(view().removeMapSignal, [this] { view_removeMapHandler(); });
    listen(_pathCalculatedSignal, [&renderer](const std::vector<int>& points) { renderer.drawFoundPath(points); });
    _location.start(*this, [this](const GeoLocationUpdateData& fix) { location_updatedHandler(fix); });
}

void MapScreenMediator::destroy() {
    _location.stop(*this);
    if (_map && !_removed) {
        // The screen goes whether or not the disk takes the file.
        attempt("The map can't be saved", [this] { _saveMapSignal.send(_map); });
    }
}

// What is kept and drawn is the walkable tile found, which may lie beside the touched one. If none
// is found, the earlier start stays.
void MapScreenMediator::view_selectStartPointHandler(Tile touched) {
    if (const auto tile = _map->findNearestWalkable(touched.position())) {
        _start = tile;
        view().mapRenderer().setStart(tile->position());
    }
}

void MapScreenMediator::view_selectEndPointHandler(Tile touched) {
    if (const auto tile = _map->findNearestWalkable(touched.position())) {
        _finish = tile;
        view().mapRenderer().setFinish(tile->position());
    }
}

void MapScreenMediator::view_calculatePathHandler() {
    if (_start && _finish) {
        _calculatePathSignal.send(_start->x, _start->y, _finish->x, _finish->y);
    } else {
        // With neither point chosen the start is asked for; the request for the end appears only
        // once a start is there.
        Alert::show(_start ? _("Please select end point") : _("Please select start point"), {},
                    {AlertButtonDescriptor::OK()});
    }
}

void MapScreenMediator::view_removeMapHandler() {
    // Set before the screen goes back, or destroy() would save the map and bring its file back.
    _removed = true;
    // A map whose file stays on the disk stays on the screen, so that the tester sees that it is not gone.
    if (attempt("The map's file can't be removed", [this] { _removeMapSignal.send(_map); })) {
        view().goBack();
    }
}

void MapScreenMediator::location_updatedHandler(const GeoLocationUpdateData& fix) {
    // Longitude comes before latitude in this call; both are plain numbers, so a swap would go
    // unnoticed by the compiler.
    const Point position = _map->calculatePositionFromGeoCoordinates(fix.longitude, fix.latitude, false);
    view().mapRenderer().setUserLocation(position.x, position.y);
}

} // namespace qm
