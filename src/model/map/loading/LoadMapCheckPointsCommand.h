#pragma once

#include "services/server/LoadServerRequestCommand.h"

namespace qm {

class MapModel;

/// Places the hotspots that belong to no mission on the park map, as its checkpoints.
class LoadMapCheckPointsCommand final : public LoadServerRequestCommand {
public:
    LoadMapCheckPointsCommand(IServerService& serverService, ProgressVO& progress, const ISystem& system,
                              MapModel& mapModel)
        : LoadServerRequestCommand(serverService, progress, system), _mapModel(mapModel) {}

private:
    void execute() override;
    void requestComplete(const Value& data) override;

    MapModel& _mapModel;
};

} // namespace qm
