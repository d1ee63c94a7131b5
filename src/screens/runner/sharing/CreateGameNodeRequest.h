#pragma once

#include "base/utils/Date.h"
#include "model/missions/MissionId.h"
#include "services/server/ServerRequestLocalized.h"

namespace qm {

/// Posts one game's score as a node of the game server. It needs the writer's login; the reply's "nid" names the node.
class CreateGameNodeRequest final : public ServerRequestLocalized {
public:
    CreateGameNodeRequest(MissionId gameId, int score, Date date);
};

} // namespace qm
