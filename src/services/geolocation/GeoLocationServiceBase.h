#pragma once

#include "base/context/Actor.h"
#include "base/lifetime/Weak.h"
#include "device/ILocationSensor.h"
#include "services/geolocation/GeoLocationSignals.h"
#include "services/geolocation/IGeoLocationService.h"

#include <optional>

namespace qm {

/// What both back-ends do alike: they keep the requesters, run the sensor while there are any, and pass its fixes on.
class GeoLocationServiceBase : public Actor, public IGeoLocationService {
public:
    ~GeoLocationServiceBase() override;

    bool isEnabled() const final;
    bool isSupported() const final { return _sensor.isSupported(); }
    void startChecking(const Owner& requester) final;
    void stopChecking(const Owner& requester) final;
    double lastLatitude() const final { return _lastFix ? _lastFix->latitude : NOT_A_NUMBER; }
    double lastLongitude() const final { return _lastFix ? _lastFix->longitude : NOT_A_NUMBER; }

protected:
    GeoLocationServiceBase(EventBus& bus, ILocationSensor& sensor, GeoLocationStartCheckingSignal& startSignal,
                           GeoLocationStopCheckingSignal& stopSignal, GeoLocationUpdatedSignal& updatedSignal);

    /// Runs once the sensor has been started, inside the request that started it.
    virtual void onCheckingStarted() {}

    /// Whether the sensor is running, or someone is waiting for it to.
    bool isWanted() const { return _checking.active() || !_requesters.empty(); }
    bool isPermitted() const;
    std::string_view permissionStatus() const;
    void requestPermission();
    /// Does nothing before the first fix.
    void sendLastFix();

private:
    void endChecking();
    void sensor_updatedHandler(const LocationFix& fix);
    void dropFix(const LocationFix& fix);

    ILocationSensor& _sensor;
    GeoLocationUpdatedSignal& _updatedSignal;
    std::vector<Weak<const Owner>> _requesters;
    Subscription _checking;
    std::optional<LocationFix> _lastFix;
    /// Since the last usable fix, so that a sensor that keeps failing is told of once.
    bool _droppingFixes = false;
};

} // namespace qm
