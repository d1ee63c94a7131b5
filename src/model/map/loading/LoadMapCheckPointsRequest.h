#pragma once

#include "services/server/ServerRequest.h"

namespace qm {

/// Fetches the game server's list of hotspots.
class LoadMapCheckPointsRequest final : public ServerRequest {
public:
    LoadMapCheckPointsRequest() : ServerRequest("hotspot.json") { _disableCaching = true; }
};

} // namespace qm
