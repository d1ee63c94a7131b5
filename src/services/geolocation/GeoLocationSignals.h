#pragma once

#include "base/math/Numbers.h"
#include "base/signals/Signal.h"
#include "services/geolocation/GeoLocationUpdateData.h"

namespace qm {

/// A requester wants fixes.
class GeoLocationStartCheckingSignal final : public Signal<const Owner&> {
public:
    void send(const Owner& requester) const { dispatch(requester); }
};

/// A requester wants no more fixes.
class GeoLocationStopCheckingSignal final : public Signal<const Owner&> {
public:
    void send(const Owner& requester) const { dispatch(requester); }
};

/// A fix has come. The next one overwrites the record, so listeners copy what they keep.
class GeoLocationUpdatedSignal final : public Signal<const GeoLocationUpdateData&> {
public:
    void send(double longitude, double latitude, double hAccuracy, double vAccuracy) {
        const bool unknown = std::isnan(hAccuracy) || std::isnan(vAccuracy);
        _data = {longitude, latitude, unknown ? NOT_A_NUMBER : std::fmax(hAccuracy, vAccuracy)};
        dispatch(_data);
    }

private:
    GeoLocationUpdateData _data;
};

/// Location has been switched, allowed or refused; carries whether it is enabled now. Only the runtime back-end sends
/// it.
class GeoLocationStatusChangedSignal final : public Signal<bool> {
public:
    void send(bool enabled) const { dispatch(enabled); }
};

} // namespace qm
