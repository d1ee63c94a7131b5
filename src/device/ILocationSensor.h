#pragma once

#include "base/signals/Signal.h"
#include "device/LocationFix.h"
#include "device/Permission.h"

namespace qm {

/// The phone's position. Both of the app's geolocation back-ends stand on it.
class ILocationSensor {
public:
    virtual ~ILocationSensor() = default;

    virtual bool isSupported() const = 0;
    /// Whether the user or the system has switched location off.
    virtual bool isMuted() const = 0;

    virtual Permission permission() const = 0;
    /// The answer comes through `permissionChanged`. Throws while another request is open.
    virtual void requestPermission() = 0;

    /// Asks for a fix about every so many milliseconds, as exact as the device can give it.
    virtual void start(double interval) = 0;
    virtual void stop() = 0;

    Signal<const LocationFix&> updated;
    Signal<> mutedChanged;
    Signal<> permissionChanged;
};

} // namespace qm
