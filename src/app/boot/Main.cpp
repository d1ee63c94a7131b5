/*
 * Shows the logo, then leaves the building of the app proper to a posted task, so `document()`
 * stays null until that task runs.
 */
#include "app/boot/Main.h"

#include "base/files/FileUtils.h"
#include "base/loop/RunLoop.h"
#include "device/ISystem.h"

namespace qm {

namespace {

constexpr double LOGO_SHARE_OF_WIDTH = 0.8;

} // namespace

Main::Main(NativeStage& stage, const Device& device, const BuildSettings& settings) : _stage(stage) {
    RunLoop::guarded([&] { showLogo(device.system.directories().application / "assets/shared/app/Logo.png"); });

    RunLoop::current().post(*this, [this, &device, &settings] {
        _document = std::make_unique<QuillmontMission>(_stage, device, settings, [this] {
            if (_logo) {
                _logo->dispose();
            }
        });
        // Launched as a separate step, when `_document` is already set, so that `document()`
        // answers during the launch.
        _document->launch();
    });
}

void Main::showLogo(const std::filesystem::path& file) {
    _logo = _stage.pictures().add<Image>(Texture::fromFile(FileUtils::readByteArrayFromFile(file), 1, "Logo"));
    _logo->alignPivot();
    _logo->listen(_stage.resizeSignal, [this] { placeLogo(); });
    placeLogo();
}

void Main::placeLogo() {
    // A texture 400 wide on a stage 1000 wide is scaled by 0.8 * 1000 / 400 = 2, and so covers
    // 800.
    _logo->setScale(LOGO_SHARE_OF_WIDTH * _stage.stageWidth() / _logo->texture().width());
    _logo->setPosition(_stage.stageWidth() / 2.0, _stage.stageHeight() / 2.0);
}

} // namespace qm
