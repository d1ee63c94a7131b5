/*
 * Carries out what the menu screen asks for by its signals. initialize() ties each signal to a
 * handler, and the handlers change the models, open web pages or send events over the bus. Those
 * that alter missions save them once all changes are made, and a language choice or a reset of the
 * missions also closes the menu.
 */
#include "screens/home/menu/MenuScreenMediator.h"

#include "base/BuildSettings.h"
#include "device/ISocialNetwork.h"
#include "device/ISystem.h"
#include "model/analytics/FacebookService.h"
#include "model/map/MapModel.h"
#include "model/missions/LoadPrizeEvent.h"
#include "model/missions/MissionsModel.h"
#include "model/runner/statistics/StatisticsModel.h"
#include "model/settings/UserSettingsVO.h"
#include "screens/debug/maps/MapPictureExport.h"
#include "services/alerts/Alert.h"
#include "services/locale/LanguageEvent.h"
#include "services/locale/Translate.h"

namespace qm {
namespace {

/// One short of them all, so that a tester can win the last one and the prize for real.
constexpr int PIRATE_ITEMS_AT_ONCE = 7;

} // namespace

void MenuScreenMediator::initialize() {
    listen(view().downloadMapSignal, [this] { view_downloadMapHandler(); });
    listen(view().getPrizeSignal, [this] { view_getPrizeHandler(); });
    listen(view().selectLanguageSignal, [this](std::string_view language) { view_selectLanguageHandler(language); });
    listen(view().clearGameDataSignal, [this] { _statistics.clear(); });
    listen(view().logoutFromFacebookSignal, [this] { view_logoutFromFacebookHandler(); });
    listen(view().completeAllMissionsSignal, [this] { view_completeAllMissionsHandler(); });
    listen(view().resetAllMissionsSignal, [this] { view_resetAllMissionsHandler(); });
    listen(view().generateMapImageSignal, [this] { view_generateMapImageHandler(); });
    listen(view().topScoresSignal, [this] { _system.openURL(_settings.server + "/top-scores"); });
}

void MenuScreenMediator::view_downloadMapHandler() {
    FacebookService::downloadMap();
    _system.openURL(_settings.parkSite + "/app");
}

void MenuScreenMediator::view_getPrizeHandler() {
    // Loaded before the counts are read. A waiting prize comes first, so a player at the limit of
    // completions can still collect it.
    _missions.load();
    if (_missions.prizesCount > 0) {
        dispatch(LoadPrizeEvent::load());
    } else if (_missions.allMissionsCompleteCount >= MissionsModel::MAX_COUNTED_COMPLETIONS) {
        Alert::show(_("You collected 3 times this award. This menu is no more accessible."), _("Congratulations!"),
                    {AlertButtonDescriptor::OK()});
    } else {
        Alert::show(_("You must finish all missions to access to this menu"), {}, {AlertButtonDescriptor::OK()});
    }
}

void MenuScreenMediator::view_selectLanguageHandler(std::string_view language) {
    // The missions model has listened for longer, so the selector comes back with its titles translated.
    listen<LanguageEvent>(bus(), LanguageEvent::CHANGED, [this] { view().goBack(); });
    // Sent after the listener is in place, or a change announced during the dispatch would go
    // unnoticed and the menu would stay open.
    dispatch(LanguageEvent::set(language));
}

void MenuScreenMediator::view_logoutFromFacebookHandler() {
    // Read before clear() and written back after it, so the sound choice survives the logout.
    const bool soundEnabled = _userSettings.soundEnabled();
    _socialNetwork.signOut();
    _userSettings.clear();
    _userSettings.setSoundEnabled(soundEnabled);
}

void MenuScreenMediator::view_completeAllMissionsHandler() {
    for (const auto& mission : _missions.missions()) {
        const int most = mission->id == MissionId::PIRATE ? PIRATE_ITEMS_AT_ONCE : mission->itemsTotal();
        // The test for completion ends the loop early for a mission that already had some items,
        // before a next item is looked up and dereferenced.
        for (int marked = 0; marked < most && !mission->isComplete(); ++marked) {
            mission->markItemAsCollected(mission->getNextNotCollectedItem()->id);
        }
    }
    // Counted after the marking and before the save, so that the stored missions and counts agree.
    _missions.countCompletion();
    _missions.save();
}

void MenuScreenMediator::view_resetAllMissionsHandler() {
    _missions.resetMissions();
    // The counters are zeroed one by one next to resetMissions(), and before save(), so that one
    // save stores the whole reset.
    _missions.prizesCount = 0;
    _missions.allMissionsCompleteCount = 0;
    _missions.allMissionsCompleteStarsVisibleCount = 0;
    _missions.save();
    view().goBack();
}

void MenuScreenMediator::view_generateMapImageHandler() {
    // There is one satellite map, so an earlier export must let go of it first.
    _mapPictureExport.reset();
    // Without a map or support for satellite maps nothing starts, and the map is dereferenced only
    // after that test.
    if (_mapModel.map && _satelliteMap.isSupported()) {
        _mapPictureExport = makeOwned<MapPictureExport>(_satelliteMap, _system, *_mapModel.map);
    }
}

} // namespace qm
