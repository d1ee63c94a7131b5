#pragma once

#include "base/context/Mediator.h"
#include "screens/home/selector/MissionSelectorScreen.h"

namespace qm {

class CompassGameSettingsVO;
class GeoLocationStartCheckingSignal;
class GeoLocationStatusChangedSignal;
class GeoLocationStopCheckingSignal;
class GeoLocationUpdatedSignal;
class IGeoLocationService;
class MapModel;
class MissionsModel;
class ProgressVO;
class UserSettingsVO;

/// Shows the missions and the stars, follows whether the player is in the park, and starts the loaders. Each time the
/// selector has come in, it gives back the memory of the last game.
class MissionSelectorScreenMediator final : public Mediator<MissionSelectorScreen> {
public:
    MissionSelectorScreenMediator(UserSettingsVO&, ProgressVO&, MissionsModel&, MapModel&,
                                  GeoLocationStartCheckingSignal&, GeoLocationStopCheckingSignal&,
                                  GeoLocationUpdatedSignal&, GeoLocationStatusChangedSignal&, IGeoLocationService&,
                                  CompassGameSettingsVO&);

private:
    using Mission = MissionSelectorScreen::Mission;

    void initialize() override;
    void destroy() override;
    void followLocation();
    void listenToView();
    void showStars();
    void checkIfUserIsInPark();
    void load(const Mission& mission, const Event& request);
    void view_showTutorialHandler();
    void view_transitionInCompleteHandler();

    UserSettingsVO& _userSettings;
    ProgressVO& _progress;
    MissionsModel& _missions;
    MapModel& _mapModel;
    GeoLocationStartCheckingSignal& _startChecking;
    GeoLocationStopCheckingSignal& _stopChecking;
    GeoLocationUpdatedSignal& _locationUpdated;
    GeoLocationStatusChangedSignal& _locationStatusChanged;
    IGeoLocationService& _geoLocation;
    CompassGameSettingsVO& _compassSettings;
};

} // namespace qm
