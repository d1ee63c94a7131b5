#pragma once

#include "app/boot/AppStatics.h"
#include "app/boot/BackgroundLayer.h"
#include "engine/audio/SoundMixer.h"
#include "engine/scene3d/MeshLibrary.h"
#include "engine/text/FontLibrary.h"
#include "services/Globals.h"

namespace qm {

/// The app proper: the display's layers on one GPU surface, and the context that brings the screens to life. From back
/// to front it draws the background layer and the 3D view, when they are shown, and the main layer.
class QuillmontMission final : public Owner, public IDisplayLayers {
public:
    /// `completeHandler` takes away whatever covers the app while it has nothing to show.
    QuillmontMission(NativeStage& stage, const Device& device, const BuildSettings& settings,
                     std::function<void()> completeHandler);
    ~QuillmontMission() override;

    /// Builds the root view and the context, which runs the start-up sequence.
    void launch();
    /// Calls the completion handler, the first time only.
    void complete();

    Injector& injector() { return _context->injector(); }

    using IDisplayLayers::showBackgroundStage2D;
    void showBackgroundStage2D(RootFactory createRoot) override;
    void hideBackgroundStage2D() override;
    void showScene3D(Owned<View3D> view) override;
    void hideScene3D() override;
    View3D* scene3D() const override { return _scene3D.get(); }
    MeshLibrary& meshLibrary() override { return _meshLibrary; }

private:
    void start();
    void stop();
    void stage2D_advancedHandler();
    void stage2D_beforeDrawHandler(Renderer& renderer);
    void stage_activateHandler();

    const BuildSettings& _settings;
    std::function<void()> _completeHandler;
    AppStatics _statics;
    SoundMixer _mixer;
    Stage2D _stage2D;
    FontLibrary _fonts;
    Globals _globals;
    std::unique_ptr<Context> _context = std::make_unique<Context>();
    Owned<BackgroundLayer> _background;
    MeshLibrary _meshLibrary;
    Owned<View3D> _scene3D;
};

} // namespace qm
