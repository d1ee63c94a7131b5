#pragma once

#include <memory>
#include <string>

namespace qm {

class ServerRequest;

/// The app's one road to the game server.
class IServerService {
public:
    virtual ~IServerService() = default;

    /// The header goes with every request that starts from now on, in place of an earlier one of its name.
    /// False when it is refused for holding a line break.
    virtual bool addHeader(const std::string& name, const std::string& value) = 0;
    virtual void removeHeader(const std::string& name) = 0;
    virtual void removeAllHeaders() = 0;

    /// Requests run one at a time, in the order in which they were sent. Each is answered exactly once, later.
    virtual void send(std::shared_ptr<ServerRequest> request) = 0;

    /// A note that callers keep for each other; the service never looks at it.
    virtual bool loggedIn() const = 0;
    virtual void setLoggedIn(bool loggedIn) = 0;
};

} // namespace qm
