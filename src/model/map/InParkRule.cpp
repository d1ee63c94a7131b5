/*
 * Combines the tester's lock setting, the location switch and the map's bounds; with the lock off,
 * neither location nor map is consulted.
 */
#include "model/map/InParkRule.h"

#include "model/map/MapModel.h"
#include "model/settings/CompassGameSettingsVO.h"
#include "services/geolocation/IGeoLocationService.h"

namespace qm {

bool isPlayerInPark(const CompassGameSettingsVO& settings, const IGeoLocationService& location, const MapModel& map) {
    return !settings.lockMissions ||
           (location.isEnabled() && map.containsGeoCoordinates(location.lastLongitude(), location.lastLatitude()));
}

} // namespace qm
