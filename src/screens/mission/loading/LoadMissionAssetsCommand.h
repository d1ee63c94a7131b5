#pragma once

#include "screens/mission/loading/LoadCatchAssetsCommand.h"

#include <memory>

namespace qm {

class LoadMissionEvent;
class MissionsModel;
class MissionVO;

/// Loads a mission's atlases and the meshes of its items, and selects the first item that is still to be found.
class LoadMissionAssetsCommand final : public LoadCatchAssetsCommand {
public:
    LoadMissionAssetsCommand(const LoadMissionEvent& event, MissionsModel& missions, ProgressVO& progress,
                             const AssetsDir& assetsDir);

private:
    void execute() override;
    void loaded() override;

    std::shared_ptr<const MissionVO> _mission;
    MissionsModel& _missions;
};

} // namespace qm
