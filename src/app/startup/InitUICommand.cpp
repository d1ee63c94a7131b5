/*
 * Loads the preloader's textures at a scale that suits the device, then puts the loader screen in
 * place of the logo. `execute()` only begins the load, and the progress follows its ratio.
 * `assets_finishHandler()` does the rest, whether or not the load succeeded.
 */
#include "app/startup/InitUICommand.h"

#include "app/Application.h"
#include "app/boot/QuillmontMission.h"
#include "base/DebugSettings.h"
#include "base/log/Log.h"
#include "device/ISystem.h"
#include "model/analytics/FacebookService.h"
#include "screens/home/selector/IslandData.h"
#include "services/assets/Assets.h"

namespace qm {

void InitUICommand::execute() {
    _progress.startNextPart();
    IslandData::init();
    // Has to come before the manager is made, since both the manager and the folder name depend on
    // the scale.
    chooseAssetScale();

    _assets = makeOwned<AssetManager>(Assets::scale(), DebugSettings::DEBUG_ENABLED);
    _assets->enqueue(_assetsDir.path / Assets::scaledFolder("preloader"));
    // A damaged picture has been logged, and is no reason to keep a visitor from the park.
    _assets->loadQueue(
        *this, [this](double ratio) { _progress.setCurrentPartProgress(ratio); },
        [this](bool) { assets_finishHandler(); });
}

void InitUICommand::chooseAssetScale() const {
    const DeviceInfo& device = _system.info();
    const double contentScaleFactor = Globals::stage2D().contentScaleFactor();
    Assets::setScale(Assets::scaleFor(device.maxTextureSize));
    FacebookService::contentScaleFactor(contentScaleFactor, Assets::scale());
    log("Content scale factor", contentScaleFactor, "asset scale", Assets::scale(), "largest texture",
        device.maxTextureSize);
    log(device.os);
}

void InitUICommand::assets_finishHandler() {
    // Hands the assets over before the loader screen that needs them is shown; only then is the
    // logo taken away.
    Assets::addManager(std::move(_assets), Assets::MAIN);
    _application.initScreens();
    _document.complete();
    dispatchComplete(true);
}

} // namespace qm
