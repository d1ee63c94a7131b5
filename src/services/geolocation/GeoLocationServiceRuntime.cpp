/*
 * Asks for a missing permission during construction, then turns changes of the mute switch and the
 * permission into status signals. Both handlers send isEnabled(), which combines support, mute and
 * permission. Neither starts the sensor itself; that takes a start request.
 */
#include "services/geolocation/GeoLocationServiceRuntime.h"

#include "base/log/Log.h"

namespace qm {

GeoLocationServiceRuntime::GeoLocationServiceRuntime(EventBus& bus, ILocationSensor& sensor,
                                                     GeoLocationStartCheckingSignal& startSignal,
                                                     GeoLocationStopCheckingSignal& stopSignal,
                                                     GeoLocationUpdatedSignal& updatedSignal,
                                                     GeoLocationStatusChangedSignal& statusSignal)
    : GeoLocationServiceBase(bus, sensor, startSignal, stopSignal, updatedSignal), _statusSignal(statusSignal) {
    if (!isSupported()) {
        warning("GEOLOCATION: isSupported: false");
        return;
    }
    log("GEOLOCATION: Geo location supported", "permissionStatus: " + toText(permissionStatus()));
    listen(sensor.mutedChanged, [this] { sensor_mutedChangedHandler(); });
    // This holds for a denied permission as well as an unknown one. If permission is already
    // there, later changes to it are not listened for.
    if (!isPermitted()) {
        listen(sensor.permissionChanged, [this] { sensor_permissionChangedHandler(); });
        requestPermission();
    }
}

void GeoLocationServiceRuntime::sensor_mutedChangedHandler() {
    // Also heard before checking has begun: a visitor who sees locked islands switches location on, and they must open.
    if (isWanted()) {
        info("GEOLOCATION: isEnabled: " + toText(isEnabled()));
        _statusSignal.send(isEnabled());
    }
}

void GeoLocationServiceRuntime::sensor_permissionChangedHandler() {
    info("GEOLOCATION: permissionStatus: " + toText(permissionStatus()));
    // Sent even when nobody is waiting for fixes. A permission just granted still sends false
    // while the sensor is muted.
    _statusSignal.send(isEnabled());
}

} // namespace qm
