/*
 * Ties the mission selector's view to the models, the location signals and the loaders. On start
 * it subscribes first and then fills the view with the sound setting, stars, missions, selection
 * and park state. After that the view's signals come back as model changes, navigation or load
 * requests, and a load's progress is passed on to the view. Location checking is asked for at the
 * start and given up in destroy().
 */
#include "screens/home/selector/MissionSelectorScreenMediator.h"

#include "base/progress/ProgressVO.h"
#include "engine/scene3d/MeshLibrary.h"
#include "model/map/InParkRule.h"
#include "model/missions/LoadMissionEvent.h"
#include "model/missions/LoadRunnerGameEvent.h"
#include "model/missions/MissionsModel.h"
#include "model/settings/UserSettingsVO.h"
#include "screens/home/HomeScreenSubScreenName.h"
#include "services/Globals.h"
#include "services/IDisplayLayers.h"
#include "services/assets/Assets.h"
#include "services/geolocation/GeoLocationSignals.h"
#include "services/navigation/NavigationEvent.h"
#include "services/navigation/ScreenName.h"

namespace qm {
namespace {

constexpr double STAR_REVEAL_TIME = 1;

} // namespace

MissionSelectorScreenMediator::MissionSelectorScreenMediator(
    UserSettingsVO& userSettings, ProgressVO& progress, MissionsModel& missions, MapModel& mapModel,
    GeoLocationStartCheckingSignal& startChecking, GeoLocationStopCheckingSignal& stopChecking,
    GeoLocationUpdatedSignal& locationUpdated, GeoLocationStatusChangedSignal& locationStatusChanged,
    IGeoLocationService& geoLocation, CompassGameSettingsVO& compassSettings)
    : _userSettings(userSettings), _progress(progress), _missions(missions), _mapModel(mapModel),
      _startChecking(startChecking), _stopChecking(stopChecking), _locationUpdated(locationUpdated),
      _locationStatusChanged(locationStatusChanged), _geoLocation(geoLocation), _compassSettings(compassSettings) {}

void MissionSelectorScreenMediator::initialize() {
    followLocation();
    listenToView();
    view().setSoundEnabled(_userSettings.soundEnabled());

    // The story's last page counts a completion, but the player may have left before it.
    if (_missions.countCompletion()) {
        _missions.save();
    }
    showStars();

    // The missions go in before the selection, which picks one of them. With nothing selected in
    // the model the tutorial is taken, and a duration of 0 makes the carousel jump there instead
    // of turning.
    view().setData(_missions.missions());
    const Mission& selected = _missions.selectedMission;
    view().setSelectedMission(selected ? selected : _missions.getMissionById(MissionId::TUTORIAL), 0);
    checkIfUserIsInPark();
}

void MissionSelectorScreenMediator::destroy() {
    _stopChecking.send(*this);
}

void MissionSelectorScreenMediator::followLocation() {
    _startChecking.send(*this);
    listen(_locationUpdated, [this] { checkIfUserIsInPark(); });
    // When location is switched on, checking is requested again. The park state is worked out in
    // both cases, so the view also hears about location being switched off.
    listen(_locationStatusChanged, [this](bool enabled) {
        if (enabled) {
            _startChecking.send(*this);
        }
        checkIfUserIsInPark();
    });
}

void MissionSelectorScreenMediator::listenToView() {
    listen(view().loadCatchItemGameSignal,
           [this](const Mission& mission) { load(mission, LoadMissionEvent::load(mission)); });
    listen(view().loadRunnerGameSignal,
           [this](const Mission& mission) { load(mission, LoadRunnerGameEvent::load(mission)); });
    listen(view().showTutorialSignal, [this] { view_showTutorialHandler(); });
    listen(view().showMissionSignal, [this] { dispatch(NavigationEvent::pushScreen(ScreenName::MISSION)); });
    listen(view().soundEnabledChangedSignal, [this](bool enabled) { _userSettings.setSoundEnabled(enabled); });
    listen(view(), Screen::TRANSITION_IN_COMPLETE, [this] { view_transitionInCompleteHandler(); });
}

void MissionSelectorScreenMediator::showStars() {
    const int earned = _missions.allMissionsCompleteCount;
    view().setStarsCount(earned);
    // The newest star is animated only while the earned count is ahead of the count already shown.
    // With 3 earned and 2 shown it plays, and the handler then stores 3, so the next visit finds 3
    // > 3 false and stays still. Storing waits for the end of the animation, so a reveal that did
    // not finish plays again.
    if (_missions.isAllMissionsComplete() && earned > _missions.allMissionsCompleteStarsVisibleCount) {
        view().showLastStarAppearanceAnimation(STAR_REVEAL_TIME, guard([this, earned] {
                                                   _missions.allMissionsCompleteStarsVisibleCount = earned;
                                                   _missions.save();
                                               }));
    }
}

void MissionSelectorScreenMediator::checkIfUserIsInPark() {
    // The rule is given the location service itself, not a position from the signal, so the same
    // call serves at the start, on an update and on a status change.
    view().setIsInPark(isPlayerInPark(_compassSettings, _geoLocation, _mapModel));
}

void MissionSelectorScreenMediator::load(const Mission& mission, const Event& request) {
    // The view follows the shared progress only from a hand-off on. The listener must be in place
    // before the request goes out, or the first changes of the load could be missed.
    listen<ProgressChangeEvent>(_progress, Event::CHANGE,
                                [this](const ProgressChangeEvent& event) { view().setProgress(event.totalProgress); });
    // The loaders read the selection from the model.
    _missions.selectedMission = mission;
    dispatch(request);
}

void MissionSelectorScreenMediator::view_showTutorialHandler() {
    _missions.selectedMission = _missions.getMissionById(MissionId::TUTORIAL);
    // The event leaves through the view, so it is the view's listeners that act on it. The
    // tutorial is selected in the model by then.
    view().dispatchEventWith(HomeScreenSubScreenName::SLIDES_2018);
}

// Runs on the end of the transition, not in initialize(), so the last game's assets, meshes and
// camera stay in place until the selector has fully come in.
void MissionSelectorScreenMediator::view_transitionInCompleteHandler() {
    // This also frees the managers' names for the next load.
    Assets::removeManager(Assets::CATCH_ITEM_GAME, true);
    Assets::removeManager(Assets::RUNNER_GAME, true);
    // Goes through all the missions, since the selection may have changed after a runner game was
    // loaded.
    for (const Mission& mission : _missions.missions()) {
        mission->runnerGame.reset();
    }
    Globals::main().meshLibrary().removeAll();
    Globals::main().hideBackgroundStage2D();
    Globals::removeCamera();
}

} // namespace qm
