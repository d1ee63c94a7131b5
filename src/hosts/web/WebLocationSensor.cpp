/*
 * Turns the page's location events into a permission state and position updates. Fixes, errors and
 * permission reports all pass through setPermission, which tells listeners only of a real change.
 * Fixes go on to listeners only between start and stop, while the permission is tracked at other
 * times too.
 */
#include "hosts/web/WebLocationSensor.h"

#include "base/math/Numbers.h"

namespace qm {

namespace {

/// The other errors, no position and no position in time, pass by themselves and come only to a page that is permitted.
constexpr int PERMISSION_DENIED = 1;

} // namespace

WebLocationSensor::WebLocationSensor(Page& page) : _page(page) {
    listen(page.event("fix"), [this](const JsValue& position) { page_fixHandler(position); });
    listen(page.event("locationError"), [this](const JsValue& code) {
        setPermission(code.as<int>() == PERMISSION_DENIED ? Permission::DENIED : Permission::GRANTED);
    });
    listen(page.event("locationPermission"), [this](const JsValue& detail) {
        // Safari goes on saying "prompt" after the visitor has answered.
        if (const auto state = detail.as<std::string>(); state != "prompt") {
            setPermission(state == "granted" ? Permission::GRANTED : Permission::DENIED);
        }
    });
}

void WebLocationSensor::start(double) {
    _running = true;
    _page.call("geolocation", "start");
}

void WebLocationSensor::stop() {
    _running = false;
    _page.call("geolocation", "stop");
}

void WebLocationSensor::setPermission(Permission permission) {
    // Read before the exchange below overwrites the permission it depends on.
    const bool wasMuted = isMuted();
    // Each fix reports GRANTED again, so repeats end here.
    if (std::exchange(_permission, permission) == permission) {
        return;
    }
    // The permission was DENIED and has just changed, so it is no longer refused and a running
    // sensor needs a new watch.
    if (wasMuted && _running) {
        // The refusal has ended the browser's watch for good.
        _page.call("geolocation", "stop");
        _page.call("geolocation", "start");
    }
    // From UNKNOWN to GRANTED only this one is sent; from DENIED to GRANTED the muted state
    // changes as well.
    permissionChanged.dispatch();
    if (wasMuted != isMuted()) {
        mutedChanged.dispatch();
    }
}

void WebLocationSensor::page_fixHandler(const JsValue& position) {
    // A fix proves the permission, even one that arrives after stop.
    setPermission(Permission::GRANTED);
    const auto number = [&](const char* name) { return optionalNumber(position["coords"][name]); };
    // Also stands in for the vertical accuracy when the browser gives none.
    const double accuracy = number("accuracy").value_or(NOT_A_NUMBER);
    if (_running) {
        updated.dispatch({.latitude = number("latitude").value_or(NOT_A_NUMBER),
                          .longitude = number("longitude").value_or(NOT_A_NUMBER),
                          .horizontalAccuracy = accuracy,
                          .verticalAccuracy = number("altitudeAccuracy").value_or(accuracy),
                          .altitude = number("altitude").value_or(0),
                          .speed = number("speed").value_or(0),
                          .heading = number("heading").value_or(0),
                          .timestamp = position["timestamp"].as<double>()});
    }
}

} // namespace qm
