#pragma once

#include "base/context/SequenceCommand.h"
#include "base/progress/ProgressVO.h"
#include "screens/mission/loading/AskForCameraPermissionCommand.h"
#include "screens/prize/LoadPrizeAssetsCommand.h"
#include "screens/prize/ShowPreloaderCommand.h"
#include "screens/prize/ShowPrizeScreenCommand.h"

namespace qm {

/// Leads from the menu, by way of the loader screen, to the prize.
class LoadPrizeCommand final : public SequenceCommand {
public:
    explicit LoadPrizeCommand(ProgressVO& progress) {
        progress.reset();
        progress.partsCount = LoadCatchAssetsCommand::PARTS_COUNT;
        add<ShowPreloaderCommand>();
        add<AskForCameraPermissionCommand>();
        add<LoadPrizeAssetsCommand>();
        add<ShowPrizeScreenCommand>();
    }
};

} // namespace qm
