#pragma once

#include "services/server/ServerRequest.h"

namespace qm {

/// A request whose POST or PUT body tells the server the player's "language", unless it names one already.
class ServerRequestLocalized : public ServerRequest {
public:
    explicit ServerRequestLocalized(std::string name, const std::string& method = "GET", Value data = nullptr);
};

} // namespace qm
