#pragma once

#include "base/value/Value.h"

#include <optional>
#include <string>

namespace qm {

class ServerRequest;

struct ServerError {
    std::string message;
    int id = 0;

    std::string toString() const { return "Error: " + message; }
};

/// The answer to a request. It lasts as long as its dispatch, so listeners copy what they keep.
struct ServerResponse {
    const ServerRequest& request;
    /// The reply; null when there is an error.
    const Value& data;
    std::optional<ServerError> error = {};
};

} // namespace qm
