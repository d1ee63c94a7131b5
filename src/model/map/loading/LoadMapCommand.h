#pragma once

#include "services/server/LoadServerRequestCommand.h"

namespace qm {

class ConfigVO;
class IMapProxy;
class MapModel;

/// Gives the park map to the map model, and its grid to the path finder.
class LoadMapCommand final : public LoadServerRequestCommand {
public:
    LoadMapCommand(IServerService& serverService, ProgressVO& progress, const ISystem& system, MapModel& mapModel,
                   const ConfigVO& config, IMapProxy& mapProxy)
        : LoadServerRequestCommand(serverService, progress, system), _mapModel(mapModel), _config(config),
          _mapProxy(mapProxy) {}

private:
    void execute() override;
    void requestComplete(const Value& data) override;

    MapModel& _mapModel;
    const ConfigVO& _config;
    IMapProxy& _mapProxy;
};

} // namespace qm
