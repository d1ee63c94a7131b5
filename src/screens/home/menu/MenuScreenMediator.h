/*
 * Stands between the menu screen and the models and services behind it. It takes these by
 * reference and owns just the map export, which a handler set up by initialize() may start and
 * destroy() ends.
 */
#pragma once

#include "base/context/Mediator.h"
#include "base/lifetime/Owned.h"
#include "screens/home/menu/MenuScreen.h"

namespace qm {

class ISatelliteMap;
class ISocialNetwork;
class ISystem;
class MapModel;
class MissionsModel;
class StatisticsModel;
class UserSettingsVO;
struct BuildSettings;

/// Opens the park's page, hands out the award, switches the language, and carries out the actions that no entry offers.
class MenuScreenMediator final : public Mediator<MenuScreen> {
public:
    // References are kept, not copies, so whatever is passed here must outlive the mediator.
    MenuScreenMediator(MissionsModel& missions, ISystem& system, const BuildSettings& settings,
                       StatisticsModel& statistics, UserSettingsVO& userSettings, ISocialNetwork& socialNetwork,
                       const MapModel& mapModel, ISatelliteMap& satelliteMap)
        : _missions(missions), _system(system), _settings(settings), _statistics(statistics),
          _userSettings(userSettings), _socialNetwork(socialNetwork), _mapModel(mapModel), _satelliteMap(satelliteMap) {
    }

private:
    void initialize() override;
    // Lets go of the satellite map when the mediator ends, in case an export still holds it.
    void destroy() override { _mapPictureExport.reset(); }
    void view_downloadMapHandler();
    void view_getPrizeHandler();
    void view_selectLanguageHandler(std::string_view language);
    void view_logoutFromFacebookHandler();
    void view_completeAllMissionsHandler();
    void view_resetAllMissionsHandler();
    void view_generateMapImageHandler();

    MissionsModel& _missions;
    ISystem& _system;
    const BuildSettings& _settings;
    StatisticsModel& _statistics;
    UserSettingsVO& _userSettings;
    ISocialNetwork& _socialNetwork;
    const MapModel& _mapModel;
    ISatelliteMap& _satelliteMap;
    // Held as a plain Owner, which spares this header the type of the export. Null until one is
    // asked for.
    Owned<Owner> _mapPictureExport;
};

} // namespace qm
