/*
 * Connects the start and stop signals to a location sensor and sends its usable fixes out on the
 * updated signal. Requesters are held weakly, and the sensor is started on a request if location
 * is enabled and it is not yet being listened to. Each fix first clears out requesters that have
 * gone, then is either dropped or stored and sent. The active subscription in _checking marks the
 * sensor as started.
 */
#include "services/geolocation/GeoLocationServiceBase.h"

#include "base/log/Log.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qm {

namespace {

constexpr double UPDATE_INTERVAL_MILLISECONDS = 1000;

/// Such a fix is no place at all: no map holds it, and a glide towards it never ends.
bool isUsable(const LocationFix& fix) {
    // Altitude, speed and heading are not tested, because they are only logged.
    return std::isfinite(fix.latitude) && std::isfinite(fix.longitude) && std::isfinite(fix.horizontalAccuracy) &&
           std::isfinite(fix.verticalAccuracy);
}

} // namespace

GeoLocationServiceBase::GeoLocationServiceBase(EventBus& bus, ILocationSensor& sensor,
                                               GeoLocationStartCheckingSignal& startSignal,
                                               GeoLocationStopCheckingSignal& stopSignal,
                                               GeoLocationUpdatedSignal& updatedSignal)
    : Actor(bus), _sensor(sensor), _updatedSignal(updatedSignal) {
    listen(startSignal, [this](const Owner& requester) { startChecking(requester); });
    listen(stopSignal, [this](const Owner& requester) { stopChecking(requester); });
}

GeoLocationServiceBase::~GeoLocationServiceBase() {
    // The sensor is held by reference and outlives this call, so it has to be stopped here.
    endChecking();
}

bool GeoLocationServiceBase::isEnabled() const {
    // A permission that has not been decided yet counts as not enabled.
    return isSupported() && !_sensor.isMuted() && isPermitted();
}

void GeoLocationServiceBase::startChecking(const Owner& requester) {
    // Requesters are compared by address. One that asks twice is listed once, so a single stop
    // request removes it.
    if (std::none_of(_requesters.begin(), _requesters.end(),
                     [&](const auto& known) { return known.get() == &requester; })) {
        _requesters.emplace_back(requester);
    }
    // If location is not enabled, the requester stays listed, and the next start request from
    // anyone tries the sensor again.
    if (!_checking.active() && isEnabled()) {
        info("GEOLOCATION: Start checking geo location");
        // Subscribed before the start, so that a fix delivered during start() is not missed.
        _checking = listen(_sensor.updated, [this](const LocationFix& fix) { sensor_updatedHandler(fix); });
        _sensor.start(UPDATE_INTERVAL_MILLISECONDS);
        onCheckingStarted();
    }
}

void GeoLocationServiceBase::stopChecking(const Owner& requester) {
    // Requesters that no longer exist are cleared out as well, so they do not count as waiting.
    std::erase_if(_requesters, [&](const auto& known) { return !known || known.get() == &requester; });
    if (_requesters.empty() && isEnabled()) {
        endChecking();
    }
}

void GeoLocationServiceBase::endChecking() {
    // Makes a repeated call harmless: the sensor is stopped once for each start.
    if (_checking.active()) {
        info("GEOLOCATION: Stop checking geo location");
        _checking.cancel();
        _sensor.stop();
    }
}

bool GeoLocationServiceBase::isPermitted() const {
    return _sensor.permission() == Permission::GRANTED || _sensor.permission() == Permission::ONLY_WHEN_IN_USE;
}

std::string_view GeoLocationServiceBase::permissionStatus() const {
    switch (_sensor.permission()) {
    case Permission::GRANTED:
        return "granted";
    case Permission::ONLY_WHEN_IN_USE:
        return "onlyWhenInUse";
    case Permission::DENIED:
        return "denied";
    default:
        return "unknown";
    }
}

void GeoLocationServiceBase::requestPermission() {
    log("GEOLOCATION: Asking user for permission to use Geolocation");
    // The back-ends call this from their constructors, where an exception let through would abort
    // the construction.
    try {
        _sensor.requestPermission();
    } catch (const std::exception&) {
        error("GEOLOCATION: Another permission request is in progress");
    }
}

void GeoLocationServiceBase::sendLastFix() {
    if (_lastFix) {
        // Longitude goes first here, unlike in the log lines. All four values are doubles, so the
        // compiler would not notice a swap.
        _updatedSignal.send(_lastFix->longitude, _lastFix->latitude, _lastFix->horizontalAccuracy,
                            _lastFix->verticalAccuracy);
    }
}

void GeoLocationServiceBase::sensor_updatedHandler(const LocationFix& fix) {
    // A requester that has gone without a word must not keep the sensor draining the battery.
    if (std::erase_if(_requesters, std::logical_not()) > 0 && _requesters.empty()) {
        // Only the sensor is stopped; the fix in hand is still handled below.
        endChecking();
    }
    if (!isUsable(fix)) {
        // The stored fix is left alone, so the last latitude and longitude remain those of the
        // last usable one.
        dropFix(fix);
        return;
    }
    _droppingFixes = false;
    _lastFix = fix;
    log(fmt::format("GEOLOCATION: Geo location info: latitude={}, longitude={}, hAccuracy={}, vAccuracy={}, "
                    "altitude={}, speed={}, heading={}, timestamp={}",
                    fix.latitude, fix.longitude, fix.horizontalAccuracy, fix.verticalAccuracy, fix.altitude, fix.speed,
                    fix.heading, fix.timestamp));
    sendLastFix();
}

void GeoLocationServiceBase::dropFix(const LocationFix& fix) {
    // exchange() returns the old flag, so only the first bad fix in a row warns: bad, bad, good,
    // bad gives two warnings.
    if (!std::exchange(_droppingFixes, true)) {
        warning(fmt::format("GEOLOCATION: Ignoring fixes without a position or an accuracy until a good one comes: "
                            "latitude={}, longitude={}, hAccuracy={}, vAccuracy={}",
                            fix.latitude, fix.longitude, fix.horizontalAccuracy, fix.verticalAccuracy));
    }
}

} // namespace qm
