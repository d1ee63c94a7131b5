#pragma once

#include "base/geometry/Matrix.h"
#include "engine/gpu/Batcher.h"
#include "engine/gpu/Blur.h"
#include "engine/gpu/RenderTarget.h"
#include "engine/gpu/TextureSource.h"

#include <functional>

namespace qm {

/// What a display object inherits from its parents while it is drawn.
struct RenderState {
    /// From the object's own coordinates to pixels.
    Matrix matrix{};
    double alpha = 1;
    BlendMode blendMode = BlendMode::NORMAL;
    const ColorMatrix* colorMatrix = nullptr;
    /// In whole pixels.
    Rectangle clip{};
    /// The pixels that one point of the stage spans.
    double pixelsPerPoint = 1;
};

/// How one quad is coloured.
struct Paint {
    /// Multiplies the texture.
    Rgba color{};
    bool smoothing = true;
    /// See `Batcher::Material`.
    float edge = 0;
    float sharpness = 0;
};

/// Draws 2D shapes onto the window or into a render target.
class Renderer {
public:
    explicit Renderer(GpuContext& context);

    GpuContext& context() const { return _context; }
    /// Whoever changes it puts it back.
    RenderState state;

    /// Starts a frame of this size in pixels on a framebuffer (0 is the window), cleared to a colour.
    void beginFrame(unsigned framebuffer, int width, int height, Color color);
    /// Sends what is pending to the GPU: at the end of a frame, and before drawing with OpenGL directly.
    void flush() { _batcher.flush(); }
    int surfaceWidth() const { return _surface.width; }
    int surfaceHeight() const { return _surface.height; }

    /// Draws a part of a texture (`uv`, from 0 to 1) over `area`.
    void drawTexture(TextureSource& source, const Rectangle& area, const Rectangle& uv, const Paint& paint);
    void drawTarget(const RenderTarget& target, const Rectangle& area, const Paint& paint = {});
    /// Fills a quad with a colour. A triangle repeats its last corner.
    void fillQuad(const Batcher::Corners& corners, const Rgba& color);
    void fillRectangle(const Rectangle& area, const Rgba& color);

    /// Cuts what is drawn from now on to the upright bounds of an area, as well as to the present clip.
    void clipTo(const Rectangle& area);

    /// Has `draw` paint a cleared target of this size, starting from a fresh state, and blurs the result by a
    /// deviation in pixels of at most `Blur::MAX_DEVIATION`.
    void drawInto(RenderTarget& target, int width, int height, double deviation, const std::function<void()>& draw);

private:
    struct Surface {
        unsigned framebuffer = 0;
        int width = 0;
        int height = 0;
    };

    void bind(const Surface& surface);
    void bind(const RenderTarget& target) { bind({target.framebuffer(), target.width(), target.height()}); }
    void blur(RenderTarget& target, double deviation);
    void add(Batcher::Corners corners, unsigned texture, const Rectangle& uv, const Paint& paint);

    GpuContext& _context;
    Surface _surface;
    Batcher _batcher;
    Blur _blur;
    RenderTarget _halfBlurred;
    TextureSource _white;
};

} // namespace qm
