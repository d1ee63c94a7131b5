/*
 * Makes a texture on demand by binding it and running the stored uploader, which fills whatever is
 * bound to `GL_TEXTURE_2D`. Bitmaps and decoded files both pass through `uploadPixels`, which
 * premultiplies them in place before they go to OpenGL. `id` leaves a texture bound only when it
 * had to upload.
 */
#include "engine/gpu/TextureSource.h"

#include "base/log/Log.h"
#include "engine/gpu/BitmapCodec.h"

#include <GLES3/gl3.h>

#include <exception>
#include <utility>

namespace qm {

namespace {

void premultiply(std::span<std::uint8_t> bytes) {
    constexpr unsigned OPAQUE = 255;
    std::uint8_t* const end = bytes.data() + bytes.size();
    for (std::uint8_t* rgba = bytes.data(); rgba != end; rgba += Bitmap::BYTES_PER_PIXEL) {
        const unsigned alpha = rgba[3];
        if (alpha == OPAQUE) {
            continue;
        }
        for (int channel = 0; channel < 3; ++channel) {
            // Half the divisor is added to round to the nearest: 3 at alpha 128 gives (384 + 127)
            // / 255 = 2, where plain division would give 1.
            rgba[channel] = static_cast<std::uint8_t>((rgba[channel] * alpha + OPAQUE / 2) / OPAQUE);
        }
    }
}

void uploadPixels(BitmapCodec::Size size, std::span<std::uint8_t> pixels) {
    premultiply(pixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

} // namespace

TextureSource::TextureSource(int width, int height, Uploader uploader)
    : _width(width), _height(height), _uploader(std::move(uploader)) {}

void TextureSource::upload(Bitmap bitmap) {
    uploadPixels({bitmap.width, bitmap.height}, bitmap.pixels);
}

void TextureSource::uploadFile(ByteView file) {
    BitmapCodec::decode(file, uploadPixels);
}

unsigned TextureSource::id(GpuContext& context) {
    if (_texture.exists() && !_stale) {
        return _texture.id();
    }

    // Cleared before the uploader runs, so an `invalidate` made during the upload still counts. A
    // failed upload is not tried again until the next one.
    _stale = false;
    if (!_texture.exists()) {
        _texture.create(context);
    }
    glBindTexture(GL_TEXTURE_2D, _texture.id());
    try {
        _uploader();
    } catch (const std::exception& failure) {
        error("A texture cannot be made", failure.what());
        upload(Bitmap(1, 1));
    }
    _texture.setTextureBytes(static_cast<std::size_t>(_width) * _height * Bitmap::BYTES_PER_PIXEL);
    return _texture.id();
}

} // namespace qm
