#include "screens/home/menu/MenuScreenMediator.h"

#include "base/BuildSettings.h"
#include "device/ISystem.h"
#include "model/analytics/FacebookService.h"
#include "model/missions/LoadPrizeEvent.h"
#include "model/missions/MissionsModel.h"
#include "services/alerts/Alert.h"
#include "services/locale/LanguageEvent.h"
#include "services/locale/Translate.h"

namespace qm {

void MenuScreenMediator::initialize() {
    listen(view().downloadMapSignal, [this] { view_downloadMapHandler(); });
    listen(view().getPrizeSignal, [this] { view_getPrizeHandler(); });
    listen(view().selectLanguageSignal, [this](std::string_view language) { view_selectLanguageHandler(language); });
}

void MenuScreenMediator::view_downloadMapHandler() {
    FacebookService::downloadMap();
    _system.openURL(_settings.parkSite + "/app");
}

void MenuScreenMediator::view_getPrizeHandler() {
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
    dispatch(LanguageEvent::set(language));
}

} // namespace qm
