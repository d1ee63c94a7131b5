/*
 * Lays a modeless debug layer over the compass screen and couples it to the guidance in both
 * directions. The guidance's points, heading and walked tiles are polled on the animation clock,
 * while rotation, user position, found paths and fixes arrive by signal. The tester's picks travel
 * the other way: start and finish go to the guidance, and a chosen map goes to the guidance, the
 * layer and the path grid alike.
 */
#include "screens/debug/compass/CompassDebugger.h"

#include "base/utils/NumberUtils.h"
#include "engine/animation/AnimationClock.h"
#include "engine/ui/popups/PopUpManager.h"
#include "model/map/IMapProxy.h"
#include "model/map/MapVO.h"
#include "model/map/PathSignals.h"
#include "model/map/user/MapsService.h"
#include "screens/debug/compass/CompassDebugLayer.h"
#include "screens/debug/compass/MapSelectorPopUp.h"
#include "screens/mission/compass/guidance/CompassGuidance.h"
#include "services/Globals.h"
#include "services/geolocation/GeoLocationSignals.h"
#include "widgets/map/MapRenderer.h"

namespace qm {

CompassDebugger::CompassDebugger(Control& screen, CompassGuidance& guidance, const MapsService& mapsService,
                                 IMapProxy& mapProxy, GeoLocationUpdatedSignal& geoLocationUpdatedSignal,
                                 PathCalculatedSignal& pathCalculatedSignal)
    : _screen(screen), _guidance(guidance), _mapsService(mapsService), _mapProxy(mapProxy),
      _layer(PopUpManager::show<CompassDebugLayer>(*screen.stage(), PopUpManager::Mode::MODELESS)) {
    CompassDebugLayer& layer = *_layer;
    layer.setLayoutData({.top = 0, .left = 0});
    layer.setMap(guidance.map());
    update();

    Globals::animationClock().onTick(layer, [this](double) { update(); });
    // The listeners that touch only the layer are registered on the layer; those further down,
    // which use this object's members, are registered on this object.
    layer.listen(guidance.arrowSignal, [&layer](double rotation, bool) { layer.setCompassRotation(rotation); });
    layer.listen(guidance.userLocationSignal, [&layer](Point at) { layer.mapRenderer().setUserLocation(at.x, at.y); });
    layer.listen(pathCalculatedSignal,
                 [&layer](const std::vector<int>& path) { layer.mapRenderer().drawFoundPath(path); });
    layer.listen(geoLocationUpdatedSignal, [&layer](const GeoLocationUpdateData& fix) {
        layer.setPositionAccuracy("accuracy: " + toText(NumberUtils::truncate(fix.accuracy)));
    });

    // A pick goes to the guidance alone. The layer's points are read back from there by update(),
    // so it shows what the guidance holds, not what was touched.
    listen(layer.setStartPointSignal, [this](Tile tile) { _guidance.setUserTile(tile.position()); });
    listen(layer.setFinishPointSignal, [this](Tile tile) { _guidance.setFinishTile(tile.position()); });
    listen(layer.selectPathSignal, [this] { openMapSelector(); });
}

void CompassDebugger::update() {
    const WalkedTiles& walked = _guidance.walkedTiles();
    _layer->setSize(_screen.actualWidth(), _screen.actualHeight());
    _layer->setStartPoint(_guidance.startTile());
    _layer->setFinishPoint(_guidance.finishTile());
    _layer->setHeading(_guidance.heading());
    // With a count of 4 and goals of 6 and 9 the line reads "tiles: 4 - 6/9".
    _layer->setWalkedTiles("tiles: " + toText(walked.count()) + " - " + toText(walked.goal(true)) + "/" +
                           toText(walked.goal(false)));
}

void CompassDebugger::openMapSelector() {
    auto& selector =
        PopUpManager::show<MapSelectorPopUp>(*_screen.stage(), PopUpManager::Mode::MODAL, _mapsService.getAllMaps());
    listen(selector.closeSignal, [this](const std::shared_ptr<MapVO>& map) { mapSelector_closeHandler(map); });
    _mapSelector = selector;
}

// A null map means that the pop-up was closed without a choice: it goes, and the current map
// stays. Otherwise guidance, layer and grid must change together, or the map on show and the one
// that paths are sought on would differ.
void CompassDebugger::mapSelector_closeHandler(const std::shared_ptr<MapVO>& map) {
    _mapSelector->dispose();
    if (map) {
        _guidance.setMap(map);
        _layer->setMap(map);
        _mapProxy.setGrid(map->map);
    }
}

// Either reference may be empty, the selector's for one until it is first opened, so both are
// checked.
void CompassDebugger::onDispose() {
    if (_mapSelector) {
        _mapSelector->dispose();
    }
    if (_layer) {
        _layer->dispose();
    }
}

} // namespace qm
