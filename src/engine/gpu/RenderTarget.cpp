/*
 * Manages a texture with a framebuffer around it, plus a depth buffer on request, and copies its
 * pixels back to memory. Both allocating and reading leave its framebuffer bound, so callers must
 * bind their own again.
 */
#include "engine/gpu/RenderTarget.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace qm {

void RenderTarget::allocate(GpuContext& context, int width, int height) {
    // A lost context fails this test even at the same size, so everything is then made anew.
    if (exists() && width == _width && height == _height) {
        return;
    }
    _width = width;
    _height = height;

    const GLuint texture = _texture.create(context);
    glBindTexture(GL_TEXTURE_2D, texture);
    // This storage cannot be resized, which is why a new size needs a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    // Blur taps beyond an edge then repeat the edge instead of reading the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    _texture.setTextureBytes(static_cast<std::size_t>(width) * height * Bitmap::BYTES_PER_PIXEL);

    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.create(context));
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    if (_depthKind == Depth::BUFFERED) {
        glBindRenderbuffer(GL_RENDERBUFFER, _depth.create(context));
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.id());
    }
}

Bitmap RenderTarget::read() const {
    Bitmap bitmap(_width, _height);
    std::uint8_t* const bytes = bitmap.pixels.data();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bytes);

    const std::size_t stride = static_cast<std::size_t>(_width) * Bitmap::BYTES_PER_PIXEL;
    // OpenGL delivers the bottom row first, so rows trade places from the outside in. With five
    // rows, 0 swaps with 4 and 1 with 3, and row 2 stays.
    for (int top = 0, bottom = _height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(bytes + top * stride, bytes + (top + 1) * stride, bytes + bottom * stride);
    }
    return bitmap;
}

} // namespace qm
