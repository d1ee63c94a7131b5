#pragma once

#include "base/context/Mediator.h"
#include "screens/mission/compass/CompassScreen.h"
#include "screens/mission/compass/guidance/CompassGuidance.h"

namespace qm {

class CalculatePathSignal;
class GeoLocationStartCheckingSignal;
class GeoLocationStatusChangedSignal;
class GeoLocationStopCheckingSignal;
class GeoLocationUpdatedSignal;
class IGeoLocationService;
class IHeadingSensor;
class IMapProxy;
class ISystem;
class MapsService;
class MissionsModel;
class PathCalculatedSignal;
struct Heading;

/// Connects a `CompassGuidance` to the phone's sensors, the path finder and the compass screen, and keeps the phone
/// awake meanwhile. It ends the mission when the player leaves the park or switches location off.
class CompassScreenMediator final : public Mediator<CompassScreen> {
public:
    CompassScreenMediator(ISystem& system, IHeadingSensor& headingSensor, IGeoLocationService& geoLocationService,
                          GeoLocationUpdatedSignal& geoLocationUpdatedSignal,
                          GeoLocationStatusChangedSignal& geoLocationStatusChangedSignal,
                          GeoLocationStartCheckingSignal& startCheckingSignal,
                          GeoLocationStopCheckingSignal& stopCheckingSignal, CalculatePathSignal& calculatePathSignal,
                          PathCalculatedSignal& pathCalculatedSignal, CompassGameSettingsVO& settings,
                          MapModel& mapModel, MissionsModel& missionsModel, MapsService& mapsService,
                          IMapProxy& mapProxy);

private:
    void initialize() override;
    void destroy() override;
    void connectGuidance();
    void startHeading();
    void startLocation();
    /// Switches the sensors off. Harmless to repeat.
    void stop();
    void endMission(const std::string& reason);

    void geoLocationUpdatedSignalHandler(const GeoLocationUpdateData& fix);
    void geoLocationStatusChangedSignalHandler(bool enabled);
    void heading_updatedHandler(const Heading& heading);
    void calculatePath(Tile start, Tile finish);
    void pathCalculatedSignalHandler(const std::vector<int>& points);
    void winSignalHandler();
    void debugModeChangedSignalHandler(bool on);

    void showCompassCalibrationPopUp();
    void hideCompassCalibrationPopUp();

    ISystem& _system;
    IHeadingSensor& _headingSensor;
    IGeoLocationService& _geoLocationService;
    GeoLocationUpdatedSignal& _geoLocationUpdatedSignal;
    GeoLocationStatusChangedSignal& _geoLocationStatusChangedSignal;
    GeoLocationStartCheckingSignal& _startCheckingSignal;
    GeoLocationStopCheckingSignal& _stopCheckingSignal;
    CalculatePathSignal& _calculatePathSignal;
    PathCalculatedSignal& _pathCalculatedSignal;
    const CompassGameSettingsVO& _settings;
    const MapModel& _mapModel;
    const MissionsModel& _missionsModel;
    const MapsService& _mapsService;
    IMapProxy& _mapProxy;

    CompassGuidance _guidance;
    /// Owns what `stop()` ends: the sensors' listeners, the frame tick and the wait for a route.
    Owner _guiding{lifetime()};
    /// Set from a request until a route comes, so that the player is asked to wait only once.
    std::optional<Subscription> _showBusyIndicatorTimeout;
    Weak<DisplayObject> _compassCalibrationPopUp;
    Owned<Owner> _debugger;
};

} // namespace qm
