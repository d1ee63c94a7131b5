#pragma once

#include "base/context/AsyncCommand.h"
#include "base/files/NamedPaths.h"
#include "base/progress/ProgressVO.h"
#include "engine/assets/AssetManager.h"

namespace qm {

class Application;
class ISystem;
class QuillmontMission;

/// Chooses the scale of the textures, loads the few that the loader screen needs, and shows it in place of the logo.
class InitUICommand final : public AsyncCommand {
public:
    InitUICommand(const ISystem& system, const AssetsDir& assetsDir, ProgressVO& progress, Application& application,
                  QuillmontMission& document)
        : _system(system), _assetsDir(assetsDir), _progress(progress), _application(application), _document(document) {}

private:
    void execute() override;
    void chooseAssetScale() const;
    void assets_finishHandler();

    const ISystem& _system;
    const AssetsDir& _assetsDir;
    ProgressVO& _progress;
    Application& _application;
    QuillmontMission& _document;
    Owned<AssetManager> _assets;
};

} // namespace qm
