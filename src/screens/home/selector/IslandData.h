#pragma once

#include "model/missions/MissionId.h"

#include <string_view>

namespace qm {

/// How a mission's island is pictured, and the size that all islands share.
struct IslandData {
    /// The size of a slot in the carousel, in points.
    static inline double WIDTH = 267;
    static inline double HEIGHT = 267;

    /// Sizes the slots for the present stage. They do not follow it afterwards.
    static void init();
    /// Null for a mission without an island.
    static const IslandData* getDataByGameId(MissionId gameId);

    MissionId gameId;
    std::string_view imageTextureName;
    /// How far the picture lies below the slot's middle, in device pixels.
    double imageY;
};

} // namespace qm
