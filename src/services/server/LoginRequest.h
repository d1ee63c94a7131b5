#pragma once

#include "services/server/ServerRequestLocalized.h"

namespace qm {

/// Logs in to the game server. The reply holds "session_name", "sessid" and "token".
class LoginRequest : public ServerRequestLocalized {
public:
    LoginRequest(const std::string& login, const std::string& password)
        : ServerRequestLocalized("connect/user/login", "POST", {{"username", login}, {"password", password}}) {
        _disableCaching = true;
        _containsSensitiveData = true;
    }
};

} // namespace qm
