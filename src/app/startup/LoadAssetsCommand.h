#pragma once

#include "base/context/AsyncCommand.h"
#include "base/files/NamedPaths.h"
#include "base/progress/ProgressVO.h"

namespace qm {

/// Loads the textures, sounds and fonts that stay for as long as the app runs.
class LoadAssetsCommand final : public AsyncCommand {
public:
    LoadAssetsCommand(const AssetsDir& assetsDir, ProgressVO& progress) : _assetsDir(assetsDir), _progress(progress) {}

private:
    void execute() override;

    const AssetsDir& _assetsDir;
    ProgressVO& _progress;
};

} // namespace qm
