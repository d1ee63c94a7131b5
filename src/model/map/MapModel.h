#pragma once

#include "base/context/Actor.h"
#include "model/map/MapCheckPointVO.h"
#include "model/map/MapVO.h"

#include <memory>

namespace qm {

/// The map that is played on, and the checkpoints to which the compass leads.
class MapModel final : public Actor {
public:
    explicit MapModel(EventBus& bus) : Actor(bus) {}

    /// Whether a place lies on the map. Without a map, nowhere does.
    bool containsGeoCoordinates(double lon, double lat) const { return map && map->containsGeoCoordinates(lon, lat); }

    /// Deals a checkpoint from a shuffled stack, so that each comes up once before any comes up again: the first whose
    /// distance from `userPoint` lies in the range, or else the top one. None when there are no checkpoints.
    std::optional<MapCheckPointVO> getNextCheckPoint(Point userPoint, double minDistance, double maxDistance);

    /// The park map, or the one last opened in the map editor. Null when none could be read.
    std::shared_ptr<MapVO> map;
    /// A change shows once the stack has run out.
    std::vector<MapCheckPointVO> checkPoints;

private:
    std::vector<MapCheckPointVO> _stack;
};

} // namespace qm
