/*
 * Turns the framed area into an empty map record and a picture of it. The Create button measures
 * the view and builds the record, then asks the native map for a snapshot. The signal to the
 * mediator goes out only when that picture arrives. The pending subscription marks a creation in
 * progress, and leaving the screen cancels it.
 */
#include "screens/debug/maps/NewMapScreen.h"

#include "base/log/Attempt.h"
#include "model/map/MapVO.h"
#include "model/settings/CompassGameSettingsVO.h"
#include "screens/debug/maps/MapView.h"
#include "services/Globals.h"
#include "services/locale/Translate.h"

namespace qm {
namespace {

std::shared_ptr<MapVO> emptyMap(Point pixels, const GeoBounds& corners, double dataScale) {
    auto map = std::make_shared<MapVO>();
    map->width = toInt32(pixels.x);
    map->height = toInt32(pixels.y);
    map->dataScale = dataScale;
    map->topLeftLat = corners.topLeft.latitude;
    map->topLeftLon = corners.topLeft.longitude;
    map->bottomRightLat = corners.bottomRight.latitude;
    map->bottomRightLon = corners.bottomRight.longitude;
    map->createEmptyMap();
    return map;
}

} // namespace

NewMapScreen::NewMapScreen() : _map(place<MapView>(belowHeader(), Globals::device().satelliteMap)) {
    place<Label>({.horizontalCenter = 0, .verticalCenter = 0}, _("Creating map..."));
    addHeaderButton(Header::Side::LEFT, _("Back"), [this] {
        restoreOrientation();
        goBack();
    });
    addHeaderButton(Header::Side::CENTER, _("Show me"), [this] { _map.showUserLocation(true); });
    addHeaderButton(Header::Side::RIGHT, _("Create"), [this] { createButton_triggeredHandler(); });

    _map.lock();
    listen(*this, TRANSITION_IN_COMPLETE, [this] { _map.unlock(); });
    listen(*this, TRANSITION_OUT_START, [this] {
        _snapshot.cancel();
        _map.lock();
    });
}

void NewMapScreen::createButton_triggeredHandler() {
    ISatelliteMap* const nativeMap = _map.nativeMap();
    // A second press while a picture is awaited does nothing, so each request yields one map.
    if (!nativeMap || !_settings || _snapshot.active()) {
        return;
    }
    restoreOrientation();
    std::shared_ptr<MapVO> created;
    const double dataScale = _settings->defaultMapDataScale;
    const auto create = [&] { created = emptyMap(_map.mapBounds().size(), nativeMap->bounds(), dataScale); };
    // On failure no snapshot has been requested yet, so the button can simply be pressed again.
    if (!attempt("No map can be made at this data scale", create)) {
        return;
    }
    _map.setUserPositionVisible(false);
    // Subscribed before the request, so that no picture can be missed. The record is captured by
    // value because this method returns first.
    _snapshot = nativeMap->snapshotReady.addOnce(
        *this, [this, created](const Bitmap& picture) { createMapSignal.dispatch(created, picture); });
    nativeMap->requestSnapshot();
}

} // namespace qm
