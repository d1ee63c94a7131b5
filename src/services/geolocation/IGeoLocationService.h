#pragma once

namespace qm {

class Owner;

/// Follows the player's position while anyone wants it. Requesters usually come and go through the start and stop
/// signals, and hear of fixes through `GeoLocationUpdatedSignal`. A fix whose position or accuracy is not a finite
/// number is dropped as it comes: it is neither kept nor sent.
class IGeoLocationService {
public:
    virtual ~IGeoLocationService() = default;

    /// Whether fixes can come now: there is a sensor, it is switched on, and the user allows its use.
    virtual bool isEnabled() const = 0;
    virtual bool isSupported() const = 0;

    /// Notes the requester, once, and begins checking when location is enabled.
    virtual void startChecking(const Owner& requester) = 0;
    /// Checking ends with the last requester. One that is disposed counts as stopped.
    virtual void stopChecking(const Owner& requester) = 0;

    /// The last fix in degrees, already up to date for the listeners of that fix. NaN before the first.
    virtual double lastLatitude() const = 0;
    virtual double lastLongitude() const = 0;
};

} // namespace qm
