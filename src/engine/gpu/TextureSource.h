#pragma once

#include "base/graphics/Bitmap.h"
#include "engine/gpu/GpuObject.h"

#include <functional>

namespace qm {

/// One picture on the GPU, with premultiplied alpha. It keeps the recipe instead of the pixels: they are made when it
/// is first drawn, and again after the context is lost.
class TextureSource {
public:
    /// Fills the bound `GL_TEXTURE_2D`. If it throws, the error is logged and the texture is transparent.
    using Uploader = std::function<void()>;

    /// The size is in pixels.
    TextureSource(int width, int height, Uploader uploader);

    /// What most uploaders end with: puts a bitmap into the bound `GL_TEXTURE_2D`.
    static void upload(Bitmap bitmap);
    /// The same for a PNG or JPEG file. Throws if it is damaged.
    static void uploadFile(ByteView file);

    int width() const { return _width; }
    int height() const { return _height; }

    /// The OpenGL texture, uploaded now if it is not up to date.
    unsigned id(GpuContext& context);
    /// Has the pixels made again before they are next drawn.
    void invalidate() { _stale = true; }

private:
    int _width;
    int _height;
    Uploader _uploader;
    bool _stale = false;
    GpuObject _texture{GpuObject::Kind::TEXTURE};
};

} // namespace qm
