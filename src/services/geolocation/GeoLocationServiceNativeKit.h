#pragma once

#include "services/geolocation/GeoLocationServiceBase.h"

namespace qm {

/// The back-end that the tuning screen offers as an alternative. It takes a refusal as final, never sends the status
/// signal, and repeats its last fix the moment checking begins.
class GeoLocationServiceNativeKit final : public GeoLocationServiceBase {
public:
    GeoLocationServiceNativeKit(EventBus& bus, ILocationSensor& sensor, GeoLocationStartCheckingSignal& startSignal,
                                GeoLocationStopCheckingSignal& stopSignal, GeoLocationUpdatedSignal& updatedSignal);

private:
    void onCheckingStarted() override { sendLastFix(); }
};

} // namespace qm
