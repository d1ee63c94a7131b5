#pragma once

#include "services/geolocation/GeoLocationSignals.h"

namespace qm {

/// The three signals through which a screen of the map editor follows the tester's position.
struct LocationWatch {
    /// Listens before it asks, since a back-end may answer at once with its last fix.
    void start(const Owner& requester, std::function<void(const GeoLocationUpdateData&)> handler) const {
        requester.listen(updatedSignal, std::move(handler));
        startCheckingSignal.send(requester);
    }

    void stop(const Owner& requester) const { stopCheckingSignal.send(requester); }

    const GeoLocationStartCheckingSignal& startCheckingSignal;
    const GeoLocationStopCheckingSignal& stopCheckingSignal;
    GeoLocationUpdatedSignal& updatedSignal;
};

} // namespace qm
