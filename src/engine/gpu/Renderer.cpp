/*
 * Turns shapes in local coordinates into quads in pixels for the batcher, applying the current
 * matrix, alpha, blend mode, colour matrix and clip. Quads may stay pending there, so a change of
 * surface must come after a flush. Drawing into a target nests: each call keeps the outer surface
 * and state on its own stack and puts them back.
 */
#include "engine/gpu/Renderer.h"

#include "base/math/Numbers.h"
#include "engine/gpu/GpuContext.h"

#include <GLES3/gl3.h>

#include <cmath>

namespace qm {

namespace {

constexpr Rectangle WHOLE_TEXTURE{0, 0, 1, 1};
// A target has its bottom row first, so v runs from 1 at the top edge to 0 at the bottom.
constexpr Rectangle UPSIDE_DOWN{0, 1, 1, -1};

Batcher::Corners cornersOf(const Rectangle& area) {
    return {{{area.x, area.y}, {area.right(), area.y}, {area.x, area.bottom()}, {area.right(), area.bottom()}}};
}

RenderState freshState(int width, int height) {
    return {.clip = {0, 0, static_cast<double>(width), static_cast<double>(height)}};
}

} // namespace

Renderer::Renderer(GpuContext& context)
    : _context(context), _batcher(context), _white(1, 1, [] { TextureSource::upload(Bitmap(1, 1, 0xFFFFFF)); }) {}

void Renderer::beginFrame(unsigned framebuffer, int width, int height, Color color) {
    _context.open();
    _context.countFrame();
    bind({framebuffer, width, height});
    state = freshState(width, height);
    const Rgba background = Rgba::from(color);
    glClearColor(background.red, background.green, background.blue, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::drawTexture(TextureSource& source, const Rectangle& area, const Rectangle& uv, const Paint& paint) {
    add(cornersOf(area), source.id(_context), uv, paint);
}

void Renderer::drawTarget(const RenderTarget& target, const Rectangle& area, const Paint& paint) {
    add(cornersOf(area), target.texture(), UPSIDE_DOWN, paint);
}

void Renderer::fillQuad(const Batcher::Corners& corners, const Rgba& color) {
    // A white texel times the colour is the colour, so plain fills share the textured path and its
    // batches.
    add(corners, _white.id(_context), WHOLE_TEXTURE, {.color = color, .smoothing = false});
}

void Renderer::fillRectangle(const Rectangle& area, const Rgba& color) {
    fillQuad(cornersOf(area), color);
}

void Renderer::clipTo(const Rectangle& area) {
    // A rotated area is clipped to the upright box around it. Each edge is rounded by itself, so
    // areas that share an edge also share its pixel.
    const Rectangle bounds = state.matrix.transformBounds(area);
    const Rectangle pixels = Rectangle::fromEdges(roundHalfUp(bounds.x), roundHalfUp(bounds.y),
                                                  roundHalfUp(bounds.right()), roundHalfUp(bounds.bottom()));
    // An infinite or undefined size leaves an empty clip, which hides whatever follows.
    state.clip = std::isfinite(pixels.width + pixels.height) ? state.clip.intersection(pixels) : Rectangle{};
}

void Renderer::drawInto(RenderTarget& target, int width, int height, double deviation,
                        const std::function<void()>& draw) {
    // Pending quads belong to the outer surface and must reach it before another is bound.
    flush();
    const Surface outerSurface = _surface;
    const RenderState outerState = state;

    target.allocate(_context, width, height);
    // Binding follows allocation, which may replace the framebuffer. The clear then hits the
    // target and not the outer surface.
    bind(target);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    state = freshState(width, height);
    draw();
    // The blur reads the target's texture, so all that was painted must be in it by now.
    flush();
    if (deviation > 0) {
        blur(target, deviation);
    }

    bind(outerSurface);
    state = outerState;
}

void Renderer::bind(const Surface& surface) {
    _surface = surface;
    _batcher.setSurfaceSize(surface.width, surface.height);
    glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
    glViewport(0, 0, surface.width, surface.height);
}

void Renderer::blur(RenderTarget& target, double deviation) {
    // A pass cannot read the texture it writes, so the horizontal one goes into a second target
    // and the vertical one comes back. One such target serves nested calls too, since it is used
    // only after `draw` has returned.
    _halfBlurred.allocate(_context, target.width(), target.height());
    bind(_halfBlurred);
    // The step is one texel: 0.005 for a width of 200.
    _blur.draw(_context, target.texture(), 1.0F / static_cast<float>(target.width()), 0, deviation);
    bind(target);
    _blur.draw(_context, _halfBlurred.texture(), 0, 1.0F / static_cast<float>(target.height()), deviation);
}

void Renderer::add(Batcher::Corners corners, unsigned texture, const Rectangle& uv, const Paint& paint) {
    for (Point& corner : corners) {
        corner = state.matrix.transform(corner);
    }
    Batcher::Material material{texture,           paint.smoothing, paint.color,    state.blendMode,
                               state.colorMatrix, paint.edge,      paint.sharpness};
    // Opacities multiply: a paint of 0.5 under a state of 0.5 gives 0.25.
    material.color.alpha *= static_cast<float>(state.alpha);
    _batcher.add(corners, uv, material, state.clip);
}

} // namespace qm
