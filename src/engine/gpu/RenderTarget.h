#pragma once

#include "base/graphics/Bitmap.h"
#include "engine/gpu/GpuObject.h"

namespace qm {

/// A texture that can be drawn into. Like the window, it has its bottom row first.
class RenderTarget {
public:
    enum class Depth { NONE, BUFFERED };

    explicit RenderTarget(Depth depth = Depth::NONE) : _depthKind(depth) {}

    /// Gives it a size in pixels. What it held is lost unless it had that size already.
    void allocate(GpuContext& context, int width, int height);
    /// False before it is allocated and after the context is lost.
    bool exists() const { return _texture.exists(); }

    int width() const { return _width; }
    int height() const { return _height; }
    unsigned texture() const { return _texture.id(); }
    unsigned framebuffer() const { return _framebuffer.id(); }

    /// Reads an opaque picture back.
    Bitmap read() const;

private:
    Depth _depthKind;
    int _width = 0;
    int _height = 0;
    GpuObject _texture{GpuObject::Kind::TEXTURE};
    GpuObject _depth{GpuObject::Kind::RENDERBUFFER};
    GpuObject _framebuffer{GpuObject::Kind::FRAMEBUFFER};
};

} // namespace qm
