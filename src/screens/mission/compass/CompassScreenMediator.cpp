/*
 * Runs one compass walk from the first sensor reading to the win or the alert that ends it. Fixes,
 * headings and frame ticks go into the guidance; its signals come back as requests for a route,
 * changes to the screen, or arrival. Routes travel by their own pair of signals, and the answer
 * may come while the request is still being sent, so state is set before sending throughout. Each
 * ending passes through stop(), which cuts the inputs first.
 */
#include "screens/mission/compass/CompassScreenMediator.h"

#include "base/loop/RunLoop.h"
#include "base/utils/GeometryUtils.h"
#include "device/IHeadingSensor.h"
#include "engine/animation/AnimationClock.h"
#include "engine/ui/popups/PopUpManager.h"
#include "model/analytics/FacebookService.h"
#include "model/map/InParkRule.h"
#include "model/map/MapModel.h"
#include "model/map/PathSignals.h"
#include "model/missions/MissionsModel.h"
#include "model/settings/CompassGameSettingsVO.h"
#include "screens/debug/compass/CompassDebugger.h"
#include "screens/mission/MissionSubScreenName.h"
#include "screens/mission/compass/CompassCalibrationPopUp.h"
#include "screens/mission/compass/guidance/CompassCalibration.h"
#include "services/Globals.h"
#include "services/alerts/Alert.h"
#include "services/geolocation/GeoLocationSignals.h"
#include "services/geolocation/IGeoLocationService.h"
#include "services/locale/Translate.h"
#include "services/navigation/NavigationEvent.h"

namespace qm {
namespace {

/// The milliseconds that a new route may take before the player is asked to wait.
constexpr double BUSY_INDICATOR_DELAY = 3000;

// A phone without a compass pretends to turn, by so many radians every so many milliseconds.
constexpr double SIMULATED_HEADING_STEP = GeometryUtils::degreesToRadians(5);
constexpr double SIMULATED_HEADING_INTERVAL = 1000;

} // namespace

// Nothing starts here; initialize() does that. The guidance is built from the parameters and not
// the members, since it needs a model it can change and `_mapModel` is const.
CompassScreenMediator::CompassScreenMediator(
    ISystem& system, IHeadingSensor& headingSensor, IGeoLocationService& geoLocationService,
    GeoLocationUpdatedSignal& geoLocationUpdatedSignal, GeoLocationStatusChangedSignal& geoLocationStatusChangedSignal,
    GeoLocationStartCheckingSignal& startCheckingSignal, GeoLocationStopCheckingSignal& stopCheckingSignal,
    CalculatePathSignal& calculatePathSignal, PathCalculatedSignal& pathCalculatedSignal,
    CompassGameSettingsVO& settings, MapModel& mapModel, MissionsModel& missionsModel, MapsService& mapsService,
    IMapProxy& mapProxy)
    : _system(system), _headingSensor(headingSensor), _geoLocationService(geoLocationService),
      _geoLocationUpdatedSignal(geoLocationUpdatedSignal),
      _geoLocationStatusChangedSignal(geoLocationStatusChangedSignal), _startCheckingSignal(startCheckingSignal),
      _stopCheckingSignal(stopCheckingSignal), _calculatePathSignal(calculatePathSignal),
      _pathCalculatedSignal(pathCalculatedSignal), _settings(settings), _mapModel(mapModel),
      _missionsModel(missionsModel), _mapsService(mapsService), _mapProxy(mapProxy), _guidance(settings, mapModel) {}

// A mission and an item must both be selected by now, as both are read without a check.
void CompassScreenMediator::initialize() {
    const MissionId mission = _missionsModel.selectedMission->id;
    _system.setKeepAwake(true);
    view().setSettings(_settings);
    view().setMission(mission);
    // Stays until the first route or arrow comes. A slow first route does not change the label,
    // because showBusyIndicator() ignores a second call.
    view().showBusyIndicator(_("Route being calculated..."));
    listen(view().winSignal, [this] { winSignalHandler(); });
    listen(view().debugModeChangedSignal, [this](bool on) { debugModeChangedSignalHandler(on); });
    FacebookService::compassStarted(mission, _missionsModel.selectedItem.value().id);

    connectGuidance();
    startHeading();
    // Last of all: a fix may come inside the request for it, bring its route along, and win or end the walk.
    startLocation();
}

void CompassScreenMediator::destroy() {
    _system.setKeepAwake(false);
    stop();
    // The card hangs on the stage and not in the view, so it would not go away with the screen.
    hideCompassCalibrationPopUp();
    _debugger.reset();
}

// The frame tick belongs to `_guiding` and ends with stop(), but the other listeners here last as
// long as the mediator. A route that comes after stop() therefore still reaches the guidance,
// which keeps it without following it.
void CompassScreenMediator::connectGuidance() {
    Globals::animationClock().onTick(_guiding, [this](double seconds) { _guidance.advanceTime(seconds); });
    listen(_pathCalculatedSignal, [this](const std::vector<int>& points) { pathCalculatedSignalHandler(points); });

    listen(_guidance.pathNeededSignal, [this](Tile start, Tile finish) { calculatePath(start, finish); });
    listen(_guidance.progressSignal, [this](int pointsLeft, bool poorFix) {
        view().setLowGPSAccuracy(poorFix);
        view().setTilesToFinish(pointsLeft);
    });
    // An arrow means there is a route to follow, so the wait is over. That holds for an old route
    // too: while a new one is pending, the next heading takes the indicator away.
    listen(_guidance.arrowSignal, [this](double rotation, bool offRoad) {
        view().setWrongDirection(offRoad);
        view().setCompassRotation(rotation);
        view().hideBusyIndicator();
    });
    listen(_guidance.arrivedSignal, [this] { winSignalHandler(); });
}

void CompassScreenMediator::startHeading() {
    if (_headingSensor.isSupported()) {
        _guiding.listen(_headingSensor.updated, [this](const Heading& heading) { heading_updatedHandler(heading); });
        _headingSensor.start();
    } else {
        // The count goes up after use, so the headings are 0, 5, 10 degrees and so on, with a full
        // turn after 72 steps. The angle is not wrapped and keeps growing.
        RunLoop::current().every(*this, SIMULATED_HEADING_INTERVAL, [this, ticks = 0]() mutable {
            _guidance.setHeading(SIMULATED_HEADING_STEP * ticks++);
        });
    }
}

// Both listeners must be in place before the request is sent, or an answer given inside send()
// would be lost.
void CompassScreenMediator::startLocation() {
    _guiding.listen(_geoLocationUpdatedSignal,
                    [this](const GeoLocationUpdateData& fix) { geoLocationUpdatedSignalHandler(fix); });
    _guiding.listen(_geoLocationStatusChangedSignal,
                    [this](bool enabled) { geoLocationStatusChangedSignalHandler(enabled); });
    _startCheckingSignal.send(*this);
}

// This can run inside one of the very listeners it ends, as when a fix brings the player to the
// finish. The heading sensor is told to stop even if it was never started, and again on each
// repeat, so it has to bear that.
void CompassScreenMediator::stop() {
    _guiding.dispose();
    _guidance.stop();
    view().hideBusyIndicator();
    _stopCheckingSignal.send(*this);
    _headingSensor.stop();
}

// stop() has to come before the alert. It drops the fix listener; otherwise each further fix
// outside the park would put up another alert.
void CompassScreenMediator::endMission(const std::string& reason) {
    stop();
    Alert::show(reason, {}, {AlertButtonDescriptor::OK(guard([this] { dispatch(NavigationEvent::goBack()); }))});
}

// The park is checked first, so a fix that fails the check can neither move the player nor win the
// walk.
void CompassScreenMediator::geoLocationUpdatedSignalHandler(const GeoLocationUpdateData& fix) {
    if (isPlayerInPark(_settings, _geoLocationService, _mapModel)) {
        _guidance.addFix(fix);
    } else {
        endMission(_("Your progress has been saved, go back to the park to continue your missions."));
    }
}

void CompassScreenMediator::geoLocationStatusChangedSignalHandler(bool enabled) {
    if (!enabled) {
        endMission(_("We need your geolocalisation to continue the mission"));
    }
}

void CompassScreenMediator::heading_updatedHandler(const Heading& heading) {
    _guidance.setHeading(GeometryUtils::degreesToRadians(heading.magnetic));
    const Platform platform = _system.info().platform;
    // There are three outcomes: yes shows the card, no hides it, and no answer leaves it as it is.
    if (const auto needed = CompassCalibration::isNeeded(platform, heading.accuracy, _settings.badCompassAccuracy)) {
        *needed ? showCompassCalibrationPopUp() : hideCompassCalibrationPopUp();
    }
}

void CompassScreenMediator::calculatePath(Tile start, Tile finish) {
    // Later requests do not restart the wait. With requests at 0 and 2 seconds the notice comes at
    // 3 seconds, not at 5. The timer must be set before the request is sent, so that a route given
    // inside send() finds it and cancels it.
    if (!_showBusyIndicatorTimeout) {
        _showBusyIndicatorTimeout = RunLoop::current().after(_guiding, BUSY_INDICATOR_DELAY, [this] {
            view().showBusyIndicator(_("Route being calculated again, please wait..."));
        });
    }
    _calculatePathSignal.send(start.x, start.y, finish.x, finish.y);
}

void CompassScreenMediator::pathCalculatedSignalHandler(const std::vector<int>& points) {
    // The handle is emptied even if the timer has already fired; until then no later request could
    // start a wait of its own.
    if (const auto timeout = std::exchange(_showBusyIndicatorTimeout, std::nullopt)) {
        timeout->cancel();
    }
    view().hideBusyIndicator();
    _guidance.setPath(points);
}

// Serves both real arrival and the tester's button. In the second case the guidance is still
// running, and stop() keeps it from announcing an arrival afterwards.
void CompassScreenMediator::winSignalHandler() {
    stop();
    view().dispatchEventWith(MissionSubScreenName::BEFORE_CATCH_ITEM);
}

void CompassScreenMediator::debugModeChangedSignalHandler(bool on) {
    // The old layer goes first, so two never listen at once.
    _debugger.reset();
    if (on) {
        _debugger = makeOwned<CompassDebugger>(view(), _guidance, _mapsService, _mapProxy, _geoLocationUpdatedSignal,
                                               _pathCalculatedSignal);
        // The layer has missed the present route.
        _guidance.calculatePath();
    }
}

void CompassScreenMediator::showCompassCalibrationPopUp() {
    // Headings with bad accuracy may come in a row, and this check keeps them from stacking up
    // cards.
    if (!_compassCalibrationPopUp) {
        auto& popUp = PopUpManager::show<CompassCalibrationPopUp>(*view().stage(), PopUpManager::Mode::MODELESS);
        Globals::animationClock().add(popUp);
        _compassCalibrationPopUp = popUp;
    }
}

void CompassScreenMediator::hideCompassCalibrationPopUp() {
    if (_compassCalibrationPopUp) {
        _compassCalibrationPopUp->dispose();
    }
}

} // namespace qm
