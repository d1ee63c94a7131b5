#pragma once

#include "base/value/ValueObject.h"

namespace qm {

struct BuildSettings;

/// The values of the configuration file. Those that the file lacks keep the defaults given here.
class ConfigVO final : public ValueObject {
public:
    explicit ConfigVO(const BuildSettings& build);

    /// The address of a request to the game server, where "${name}" stands for the request's path.
    /// By default on the server that the build names.
    std::optional<std::string> serverURL;
    std::optional<std::string> serverCommunicationWorkerURL = "app:/workers/ServerCommunicationWorker.wkm";
    std::optional<std::string> mapWorkerURL = "app:/workers/MapWorker.wkm";
    /// The picture of the park.
    std::optional<std::string> mapImageURL;
};

} // namespace qm
