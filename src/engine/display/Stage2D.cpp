/*
 * Runs one layer from the native stage's signals. A frame ticks the clock, dispatches
 * validateSignal and advancedSignal, and then asks for a redraw if the stage's revision has moved;
 * drawing and touches arrive by signals of their own. The content scale factor converts between
 * window pixels and stage points. With a shared surface only the resize signal is heard, and the
 * host calls the rest.
 */
#include "engine/display/Stage2D.h"

#include "base/loop/RunLoop.h"
#include "engine/display/StatisticsDisplay.h"
#include "engine/gpu/Renderer.h"

namespace qm {

// Members are initialised in the order of their declaration, so _stage must stay declared before
// _touchRouter, which keeps a reference to it.
Stage2D::Stage2D(NativeStage& nativeStage, Surface surface)
    : _nativeStage(nativeStage), _stage(makeOwned<Stage>(*this)), _touchRouter(*_stage) {
    updateStageSize();
    listen(nativeStage.resizeSignal, [this] { updateStageSize(); });
    if (surface == Surface::OWN) {
        listen(nativeStage.frameSignal, [this](double seconds) { nativeStage_frameHandler(seconds); });
        listen(nativeStage.drawSignal, [this](Renderer& renderer) { draw(renderer); });
        listen(nativeStage.touchSignal, [this](TouchPhase phase, Point at) { nativeStage_touchHandler(phase, at); });
    }
}

Stage2D::~Stage2D() {
    // Called here because the base destructor could no longer reach this class's onDispose().
    dispose();
}

Rectangle Stage2D::viewPort() const {
    return {0, 0, static_cast<double>(_nativeStage.stageWidth()), static_cast<double>(_nativeStage.stageHeight())};
}

void Stage2D::setContentScaleFactor(double factor) {
    _contentScaleFactor = factor;
    updateStageSize();
}

void Stage2D::setSkipUnchangedFrames(bool skip) {
    _skipUnchangedFrames = skip;
    _stage->requireRedraw();
}

void Stage2D::showStatistics() {
    _statistics = std::make_unique<StatisticsDisplay>();
}

void Stage2D::start() {
    _started = !disposed();
    _stage->requireRedraw();
}

void Stage2D::stop() {
    _started = false;
    // Later phases are dropped while the layer is stopped, so without this the touched object
    // would never hear its touch end.
    RunLoop::guarded([this] { _touchRouter.cancel(); });
}

bool Stage2D::reaches(Point position, const Sprite& sprite) const {
    const DisplayObject* const hit = _stage->hitTest(position / _contentScaleFactor);
    return hit && sprite.contains(*hit);
}

void Stage2D::advance(double seconds) {
    if (_started) {
        _animationClock.advanceTime(seconds);
        RunLoop::guarded([this] { validateSignal.dispatch(); });
        RunLoop::guarded([&] { advancedSignal.dispatch(seconds); });
    }
}

void Stage2D::draw(Renderer& renderer) {
    beforeDrawSignal.dispatch(renderer);
    drawStage(renderer);
    if (_statistics) {
        _statistics->draw(renderer, _contentScaleFactor);
    }
}

Bitmap Stage2D::drawToBitmap() {
    return _nativeStage.drawToBitmap([this](Renderer& renderer) { drawStage(renderer); });
}

void Stage2D::onDispose() {
    _started = false;
    _stage->dispose();
}

void Stage2D::updateStageSize() {
    // A window 1920 pixels wide at a factor of 2 gives a stage 960 points wide.
    _stage->setStageSize(viewPort().size() / _contentScaleFactor);
}

void Stage2D::drawStage(Renderer& renderer) {
    // Put back at the end, so that whatever draws next does not inherit the scale.
    const RenderState outer = renderer.state;
    renderer.state.matrix = {.a = _contentScaleFactor, .d = _contentScaleFactor};
    renderer.state.pixelsPerPoint = _contentScaleFactor;
    _stage->drawOn(renderer);
    renderer.state = outer;
}

void Stage2D::nativeStage_frameHandler(double seconds) {
    advance(seconds);
    // A handler run by advance() may have stopped the layer, hence the second test. The revision
    // is noted with the request, so a change made after it counts towards the next frame.
    if (_started && (!_skipUnchangedFrames || _stageRevision != _stage->revision())) {
        _stageRevision = _stage->revision();
        _nativeStage.requireRedraw();
    }
}

void Stage2D::nativeStage_touchHandler(TouchPhase phase, Point position) {
    if (_started) {
        _touchRouter.route(phase, position / _contentScaleFactor);
    }
}

} // namespace qm
