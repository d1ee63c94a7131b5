/*
 * Keeps a second 2D layer in step with the main one, copying its content scale and advancing by
 * the same seconds.
 */
#include "app/boot/BackgroundLayer.h"

#include "app/boot/MediateViews.h"
#include "app/wiring/BackgroundStage2DConfig.h"

namespace qm {

BackgroundLayer::BackgroundLayer(Stage2D& mainLayer, Context& mainContext, IDisplayLayers::RootFactory createRoot)
    : _context(&mainContext), _layer(mainLayer.nativeStage(), Stage2D::Surface::SHARED) {
    const auto followScale = [this, &mainLayer] { _layer.setContentScaleFactor(mainLayer.contentScaleFactor()); };
    listen(mainLayer.stage().resizeSignal, followScale);
    followScale();
    listen(mainLayer.advancedSignal, [this](double seconds) { _layer.advance(seconds); });
    _layer.start();

    BackgroundStage2DConfig::configure(_context);
    // Mediation must listen before the root is added on the next line, because the added signal is
    // what gets a view its mediator.
    mediateViews(_layer, _context);
    _layer.stage().addChild(createRoot(_context.injector()));
}

void BackgroundLayer::onDispose() {
    _layer.nativeStage().requireRedraw();
    _layer.dispose();
    _context.dispose();
}

} // namespace qm
