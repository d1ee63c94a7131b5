/*
 * Passes what a host reports on to listeners through signals, and draws the window with the
 * renderer. Handlers run inside the run loop's guard, including those that draw. Changes only
 * raise a flag, which advanceFrame hands to the host once and lowers; the host then decides when
 * to draw.
 */
#include "engine/display/NativeStage.h"

#include "base/loop/FramePacer.h"
#include "base/loop/RunLoop.h"
#include "engine/gpu/Renderer.h"

namespace qm {

namespace {

template <class Source, class... Arguments>
void report(const Source& signal, Arguments... arguments) {
    RunLoop::guarded([&] { signal.dispatch(arguments...); });
}

} // namespace

NativeStage::NativeStage(int width, int height, double density, std::function<void()> openLazily)
    : _width(width), _height(height), _density(density), _gpu(std::move(openLazily)),
      _renderer(std::make_unique<Renderer>(_gpu)), _pictures(makeOwned<Sprite>()) {}

// Defined here, where Renderer is a complete type, because unique_ptr needs that to delete it.
NativeStage::~NativeStage() = default;

void NativeStage::setColor(Color color) {
    _color = color;
    requireRedraw();
}

void NativeStage::setQuality(StageQuality quality) {
    _quality = quality;
    requireRedraw();
}

bool NativeStage::advanceFrame() {
    report(frameSignal, FRAME_SECONDS);
    // Compared after the frame's handlers have run, so a picture they changed counts for this very
    // frame. The exchange stores the new revision and yields the old one.
    if (std::exchange(_picturesRevision, _pictures->revision()) != _pictures->revision()) {
        requireRedraw();
    }
    // While the stage is inactive the exchange is not reached, so the request stays pending.
    return _active && std::exchange(_redrawRequired, false);
}

void NativeStage::draw(unsigned framebuffer) {
    drawFrame(framebuffer, [this](Renderer& renderer) { drawLayers(renderer); });
}

Bitmap NativeStage::drawToBitmap() {
    return drawToBitmap([this](Renderer& renderer) { drawLayers(renderer); });
}

Bitmap NativeStage::drawToBitmap(const std::function<void(Renderer&)>& drawContent) {
    RenderTarget target(RenderTarget::Depth::BUFFERED);
    target.allocate(_gpu, _width, _height);
    drawFrame(target.framebuffer(), drawContent);
    return target.read();
}

void NativeStage::drawFrame(unsigned framebuffer, const std::function<void(Renderer&)>& drawContent) {
    _renderer->beginFrame(framebuffer, _width, _height, _color);
    // Only the content is guarded, so the flush still completes the frame when a handler throws.
    RunLoop::guarded([&] { drawContent(*_renderer); });
    _renderer->flush();
}

void NativeStage::drawLayers(Renderer& renderer) {
    drawSignal.dispatch(renderer);
    _pictures->drawOn(renderer);
}

void NativeStage::resize(int width, int height) {
    // An empty size is ignored, and an unchanged one causes no signal. The new size is stored
    // before the signal, so handlers read it from the stage.
    if (width > 0 && height > 0 && (width != _width || height != _height)) {
        _width = width;
        _height = height;
        requireRedraw();
        report(resizeSignal);
    }
}

void NativeStage::activate() {
    _active = true;
    requireRedraw();
    report(activateSignal);
}

void NativeStage::deactivate() {
    // Lowered first, so that handlers already see the stage as inactive.
    _active = false;
    report(deactivateSignal);
}

void NativeStage::touch(TouchPhase phase, Point position) {
    report(touchSignal, phase, position);
}

void NativeStage::pressBack() {
    report(backKeySignal);
}

void NativeStage::turnWheel(Point position, double notches) {
    report(wheelSignal, position, notches);
}

void NativeStage::pinch(Point position, double factor) {
    report(pinchSignal, position, factor);
}

void NativeStage::typeText(std::string_view text) {
    report(textSignal, text);
}

void NativeStage::pressKey(EditKey key) {
    report(editKeySignal, key);
}

void NativeStage::handleContextRecreated() {
    _gpu.handleLoss();
    requireRedraw();
}

} // namespace qm
