#pragma once

#include "base/DebugSettings.h"
#include "services/server/LoginRequest.h"

namespace qm {

/// Logs in with the account that may upload scores. A debug build has an account of its own.
class WriterLoginRequest final : public LoginRequest {
public:
    explicit WriterLoginRequest(const BuildSettings& build)
        : WriterLoginRequest(DebugSettings::DEBUG_ENABLED ? build.debugWriter : build.writer) {}

private:
    explicit WriterLoginRequest(const BuildSettings::Login& login) : LoginRequest(login.name, login.password) {}
};

} // namespace qm
