#pragma once

#include "services/server/ServerRequest.h"

namespace qm {

/// Fetches the node of the game server that holds the park map.
class LoadMapRequest final : public ServerRequest {
public:
    LoadMapRequest() : ServerRequest("connect/node/109343") {}
};

} // namespace qm
