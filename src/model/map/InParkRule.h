#pragma once

namespace qm {

class CompassGameSettingsVO;
class IGeoLocationService;
class MapModel;

/// Whether missions may be played where the player is: the last fix lies on the map and location is still on, or a
/// tester has taken the lock off. Before the first fix the player is outside.
bool isPlayerInPark(const CompassGameSettingsVO& settings, const IGeoLocationService& location, const MapModel& map);

} // namespace qm
