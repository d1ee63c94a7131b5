#include "app/startup/LoadAssetsCommand.h"

#include "base/log/Log.h"
#include "services/assets/Assets.h"

namespace qm {

void LoadAssetsCommand::execute() {
    log("LoadAssetsCommand");
    _progress.startNextPart();

    AssetManager& assets = *Assets::getManager(Assets::MAIN);
    assets.enqueue(_assetsDir.path / Assets::scaledFolder("app"));
    assets.enqueue(_assetsDir.path / "shared/app/sounds");
    assets.enqueue(_assetsDir.path / "shared/app/fonts");
    // A damaged file has been logged; the app does without it.
    assets.loadQueue(
        *this, [this](double ratio) { _progress.setCurrentPartProgress(ratio); },
        [this](bool) { dispatchComplete(true); });
}

} // namespace qm
