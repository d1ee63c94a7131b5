#pragma once

#include "base/signals/Signal.h"

namespace qm {

class ServerRequest;

/// Sending a request here is the same as handing it to `IServerService::send()`.
class SendServerRequestSignal final : public Signal<const std::shared_ptr<ServerRequest>&> {
public:
    void send(const std::shared_ptr<ServerRequest>& request) const { dispatch(request); }
};

} // namespace qm
