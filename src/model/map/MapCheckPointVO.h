#pragma once

#include "base/math/Numbers.h"
#include "base/value/ValueObject.h"
#include "model/missions/MissionId.h"

namespace qm {

/// A place in the park to which the compass may lead the player.
class MapCheckPointVO final : public ValueObject {
public:
    MapCheckPointVO();

    /// Reads one hotspot of the server's list, all but `x` and `y`. Throws when it has no position.
    void fromNode(const Value& node);

    /// The hotspot's number on the server.
    int nodeId = 0;
    /// Degrees.
    double lon = NOT_A_NUMBER;
    double lat = NOT_A_NUMBER;
    /// Its column and row on the park map. The tile there need not be walkable.
    int x = 0;
    int y = 0;
    /// The mission that the hotspot is set aside for, if any.
    MissionId gameId = MissionId::UNDEFINED;
};

} // namespace qm
