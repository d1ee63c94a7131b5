#pragma once

#include "base/context/SequenceCommand.h"
#include "base/progress/ProgressVO.h"
#include "screens/mission/loading/AskForCameraPermissionCommand.h"
#include "screens/mission/loading/LoadMissionAssetsCommand.h"
#include "screens/mission/loading/StartCatchItemGameBackgroundCommand.h"

namespace qm {

/// Prepares a mission while the safety notice shows. The mission selector learns of its end from the shared progress.
class LoadMissionCommand final : public SequenceCommand {
public:
    explicit LoadMissionCommand(ProgressVO& progress) {
        progress.reset();
        progress.partsCount = LoadCatchAssetsCommand::PARTS_COUNT;
        add<AskForCameraPermissionCommand>();
        add<LoadMissionAssetsCommand>();
        add<StartCatchItemGameBackgroundCommand>();
    }
};

} // namespace qm
