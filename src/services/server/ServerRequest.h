#pragma once

#include "base/signals/Signal.h"
#include "services/server/ServerResponse.h"

#include <nlohmann/json.hpp>

#include <any>

namespace qm {

/// Something to ask of the game server. Listen to `completeSignal`, then hand the request to `IServerService`, once.
class ServerRequest {
public:
    /// `name` is the path below the server's address. Null `data` sends no body.
    explicit ServerRequest(std::string name, std::string method = "GET", Value data = nullptr);
    virtual ~ServerRequest() = default;

    /// No two requests have the same.
    int getID() const { return _id; }
    const std::string& getName() const { return _name; }
    const std::string& getMethod() const { return _method; }
    const Value& getData() const { return _data; }
    bool isCachingDisabled() const { return _disableCaching; }
    bool containsSensitiveData() const { return _containsSensitiveData; }

    /// Drops the listeners, `userData` and both marks. The service does this once it has answered.
    void reset();
    /// Safe for the log: it tells nothing of the body.
    std::string toString() const;

    /// How much of the reply has come, from 0 to 1.
    Signal<double> progressSignal;
    /// Sent exactly once.
    Signal<const ServerResponse&> completeSignal;
    /// Free for the sender's use.
    std::any userData;

protected:
    /// Keeps the body and the reply out of the log.
    bool _containsSensitiveData = false;
    /// Only a note for the log.
    bool _disableCaching = false;

private:
    int _id;
    std::string _name;
    std::string _method;
    Value _data;
};

} // namespace qm
