/*
 * Settles permission while it is being constructed, and leaves the running of the sensor to the
 * base class. The user is asked only if the permission is still unknown; a later change is logged
 * and starts nothing by itself.
 */
#include "services/geolocation/GeoLocationServiceNativeKit.h"

#include "base/log/Log.h"

namespace qm {

GeoLocationServiceNativeKit::GeoLocationServiceNativeKit(EventBus& bus, ILocationSensor& sensor,
                                                         GeoLocationStartCheckingSignal& startSignal,
                                                         GeoLocationStopCheckingSignal& stopSignal,
                                                         GeoLocationUpdatedSignal& updatedSignal)
    : GeoLocationServiceBase(bus, sensor, startSignal, stopSignal, updatedSignal) {
    log("Location is supported", isSupported());
    if (!isSupported()) {
        return;
    }
    log("Location authorisation status", permissionStatus());
    if (sensor.permission() == Permission::UNKNOWN) {
        // Listening comes before the request, so that an answer given during the request is logged
        // too.
        listen(sensor.permissionChanged, [this] { log("Location authorization status", permissionStatus()); });
        requestPermission();
    } else if (sensor.permission() == Permission::DENIED) {
        warning("User denied access to Location");
    }
}

} // namespace qm
