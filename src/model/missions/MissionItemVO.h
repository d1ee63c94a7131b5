#pragma once

#include "model/missions/MissionId.h"
#include "model/missions/MissionItemId.h"

#include <string>
#include <utility>

namespace qm {

/// One thing to catch.
struct MissionItemVO {
    static MissionItemVO create(MissionItemId id, std::string message, MissionId missionId) {
        return {id, std::move(message), missionId};
    }

    std::string toString() const { return "MissionItemVO{id=" + id.value() + "}"; }

    MissionItemId id = MissionItemId::UNDEFINED;
    /// What the character says once it is caught, as translated HTML. Empty for the tutorial's item.
    std::string message;
    MissionId missionId = MissionId::UNDEFINED;
};

} // namespace qm
