#pragma once

#include "screens/mission/loading/LoadCatchAssetsCommand.h"
#include "screens/prize/PrizeGame.h"

namespace qm {

/// Loads the atlases that the missions share, and the cup.
class LoadPrizeAssetsCommand final : public LoadCatchAssetsCommand {
public:
    LoadPrizeAssetsCommand(ProgressVO& progress, const AssetsDir& assetsDir)
        : LoadCatchAssetsCommand(progress, assetsDir) {}

private:
    void execute() override { load({}, {{.file = "cup", .meshName = std::string(PrizeGame::CUP_MESH)}}); }
};

} // namespace qm
