/*
 * Lays the system's own map over this control's area. The first layout with an area that is not
 * empty requests the map, which is announced later by a signal; until then position, marker
 * visibility and lock are only remembered. Afterwards changes of size or position move it along.
 */
#include "screens/debug/maps/MapView.h"

#include "engine/display/Stage2D.h"

namespace qm {
namespace {

constexpr double ZOOM_LEVEL = 18;

} // namespace

MapView::MapView(ISatelliteMap& nativeMap) : _nativeMap(nativeMap) {}

void MapView::setUserLocation(double lon, double lat) {
    if (!std::isnan(lon) && !std::isnan(lat)) {
        _userPosition = GeoPosition{.latitude = lat, .longitude = lon};
        updateMarker();
    }
}

void MapView::setUserPositionVisible(bool visible) {
    _userPositionVisible = visible;
    updateMarker();
}

void MapView::showUserLocation(bool animated) {
    if (nativeMap() && _userPosition) {
        _nativeMap.setCenter(*_userPosition, ZOOM_LEVEL, animated);
    }
}

void MapView::setLocked(bool locked) {
    _locked = locked;
    if (nativeMap()) {
        // The screen has moved since the last layout.
        placeNativeMap();
        _nativeMap.setVisible(!locked);
    }
}

void MapView::placeNativeMap() {
    const Stage2D& layer = stage()->layer();
    const double scale = layer.contentScaleFactor();
    // With a scale of 2, a viewport corner at (0, 40) and this control at (10, 20), the map's
    // corner is at (20, 80).
    const Point corner = layer.viewPort().topLeft() + localToGlobal({}) * scale;
    _mapBounds = {corner.x, corner.y, actualWidth() * scale, actualHeight() * scale};

    if (_state == State::CREATED) {
        _nativeMap.setViewPort(_mapBounds);
    } else if (_state == State::NONE && _nativeMap.isSupported() && !_mapBounds.empty()) {
        // While the request is pending neither branch applies, so a further layout cannot create a
        // second map. It only updates _mapBounds; the created handler places the map anew through
        // setLocked().
        _state = State::REQUESTED;
        _nativeMap.created.addOnce(*this, [this, center = _userPosition] { nativeMap_createdHandler(center); });
        _nativeMap.create(_mapBounds);
    }
}

void MapView::updateMarker() {
    if (nativeMap()) {
        _nativeMap.setMarker(_userPositionVisible ? _userPosition : std::nullopt);
    }
}

void MapView::nativeMap_createdHandler(std::optional<GeoPosition> center) {
    _state = State::CREATED;
    setLocked(_locked);
    if (center) {
        _nativeMap.setCenter(*center, ZOOM_LEVEL, false);
    }
}

void MapView::draw() {
    if (stage() && (isInvalid(SIZE_FLAG) || isInvalid(POSITION_FLAG))) {
        placeNativeMap();
    }
}

void MapView::destroy() {
    if (_state != State::NONE) {
        _nativeMap.destroy();
    }
}

} // namespace qm
