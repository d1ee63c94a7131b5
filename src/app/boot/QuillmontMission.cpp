/*
 * Owns the display's layers and the context, and ties them to the stage's signals. `launch()`
 * configures the context, adds the root view and finally sends the event that sets the start-up
 * sequence going. In each frame the main layer leads: once it has advanced, the 3D view renders,
 * and before it draws, the other layers are drawn beneath it. Deactivation stops the main and
 * background layers, and activation starts them again.
 */
#include "app/boot/QuillmontMission.h"

#include "app/Application.h"
#include "app/boot/LaunchImage.h"
#include "app/boot/MediateViews.h"
#include "app/wiring/Stage2DConfig.h"
#include "base/DebugSettings.h"
#include "base/context/WiringEvent.h"
#include "base/log/Log.h"
#include "base/loop/RunLoop.h"
#include "engine/scene3d/View3D.h"
#include "engine/ui/core/ScreenDensityScaleManager.h"

namespace qm {

namespace {

double contentScaleFactorOf(const NativeStage& stage) {
    return ScreenDensityScaleManager::contentScaleFactor(stage.stageWidth(), stage.stageHeight(), stage.density());
}

} // namespace

// `_settings` is a reference that `launch()` reads, so the caller's settings must outlive this
// object.
QuillmontMission::QuillmontMission(NativeStage& stage, const Device& device, const BuildSettings& settings,
                                   std::function<void()> completeHandler)
    : _settings(settings), _completeHandler(std::move(completeHandler)),
      _statics(settings, device.system.directories().storage), _mixer(device.speaker), _stage2D(stage),
      _fonts(device.system.directories().application / "fonts", contentScaleFactorOf(stage)),
      _globals(device, _stage2D, this) {
    _stage2D.setContentScaleFactor(contentScaleFactorOf(stage));
    listen(stage.resizeSignal, [this, &stage] { _stage2D.setContentScaleFactor(contentScaleFactorOf(stage)); });
    listen(_stage2D.advancedSignal, [this] { stage2D_advancedHandler(); });
    listen(_stage2D.beforeDrawSignal, [this](Renderer& renderer) { stage2D_beforeDrawHandler(renderer); });
    listen(stage.deactivateSignal, [this] { stop(); });
    listen(stage.activateSignal, [this] { stage_activateHandler(); });
}

QuillmontMission::~QuillmontMission() {
    // Views, mediators and commands go first, while the models and services that they refer to are still there.
    hideScene3D();
    hideBackgroundStage2D();
    _stage2D.dispose();
    _context->dispose();
    // Runs once while the disposed context still exists and again after it is gone, so that work
    // which either step leaves for the end of the frame is done before the other members are
    // destroyed.
    RunLoop::current().endFrame();
    _context.reset();
    RunLoop::current().endFrame();
}

void QuillmontMission::launch() {
    NativeStage& stage = _stage2D.nativeStage();
    LaunchImage* launchImage = LaunchImage::show(stage, Globals::device().system);

    if (DebugSettings::DEBUG_ENABLED) {
        _stage2D.showStatistics();
    }
    log("Stage", _stage2D.stage().stageWidth(), _stage2D.stage().stageHeight(), "view port", stage.stageWidth(),
        stage.stageHeight(), "content scale factor", _stage2D.contentScaleFactor());

    _context->injector().mapReference(*this);
    Stage2DConfig::configure(*_context, Globals::device(), _settings);
    // Mediation must listen before the root view is added, or the view would join the stage
    // unnoticed and get no mediator.
    mediateViews(_stage2D, *_context);
    // Mapped before the start-up event goes out, because start-up commands take the root view by
    // reference.
    _context->injector().mapReference(_stage2D.stage().add<Application>(_stage2D.stage()));
    if (launchImage) {
        launchImage->dispose();
    }

    // When the app is launched in the background nothing starts here; the activate signal starts
    // the layers later.
    if (stage.isActive()) {
        start();
    }
    _context->bus().dispatchEvent(WiringEvent::startingUp());
}

void QuillmontMission::complete() {
    // The handler is taken out before it is called, so a repeated call, even from within the
    // handler, finds null and does nothing.
    if (const auto handler = std::exchange(_completeHandler, nullptr)) {
        handler();
    }
}

void QuillmontMission::showBackgroundStage2D(RootFactory createRoot) {
    hideBackgroundStage2D();
    _background = makeOwned<BackgroundLayer>(_stage2D, *_context, createRoot);
    _globals.setBackgroundStage2D(&_background->layer());
}

void QuillmontMission::hideBackgroundStage2D() {
    // The global pointer is cleared first, so that it never names a layer that has been destroyed.
    _globals.setBackgroundStage2D(nullptr);
    _background.reset();
}

void QuillmontMission::showScene3D(Owned<View3D> view) {
    _scene3D = std::move(view);
}

void QuillmontMission::hideScene3D() {
    _scene3D.reset();
}

void QuillmontMission::start() {
    _stage2D.start();
    if (_background) {
        _background->layer().start();
    }
}

void QuillmontMission::stop() {
    _stage2D.stop();
    if (_background) {
        _background->layer().stop();
    }
}

void QuillmontMission::stage2D_advancedHandler() {
    if (_scene3D) {
        _scene3D->render();
    }
}

void QuillmontMission::stage2D_beforeDrawHandler(Renderer& renderer) {
    if (_background) {
        _background->layer().draw(renderer);
    }
    if (_scene3D) {
        _scene3D->draw(renderer);
    }
}

void QuillmontMission::stage_activateHandler() {
    start();
    NativeStage& stage = _stage2D.nativeStage();
    stage.setQuality(stage.quality());
}

} // namespace qm
