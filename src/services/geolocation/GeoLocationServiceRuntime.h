#pragma once

#include "services/geolocation/GeoLocationServiceBase.h"

namespace qm {

/// The default back-end. It asks for permission whenever the app starts without it, and reports on the status signal
/// when location is allowed, refused or switched.
class GeoLocationServiceRuntime final : public GeoLocationServiceBase {
public:
    GeoLocationServiceRuntime(EventBus& bus, ILocationSensor& sensor, GeoLocationStartCheckingSignal& startSignal,
                              GeoLocationStopCheckingSignal& stopSignal, GeoLocationUpdatedSignal& updatedSignal,
                              GeoLocationStatusChangedSignal& statusSignal);

private:
    void sensor_mutedChangedHandler();
    void sensor_permissionChangedHandler();

    GeoLocationStatusChangedSignal& _statusSignal;
};

} // namespace qm
