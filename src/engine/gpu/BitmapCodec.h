#pragma once

#include "base/graphics/Bitmap.h"

#include <functional>

/// Reads PNG and JPEG files, and writes PNG files.
namespace qm::BitmapCodec {

struct Size {
    int width = 0;
    int height = 0;
};

/// `FAST` gives up some smallness of the file for speed.
enum class Compression { NORMAL, FAST };

/// Reads the size from the file's header. Throws if the file is not a picture, or the size is absurd.
Size measure(ByteView file);
/// Throws if the file is cut short, or a PNG's checksums are wrong. It takes a small fraction of the time of decoding.
void verify(ByteView file);
/// Throws if the file is damaged.
Bitmap decode(ByteView file);
/// The same without a copy: the pixels, laid out as a bitmap's, are only lent to the handler, which may change them.
void decode(ByteView file, const std::function<void(Size, std::span<std::uint8_t>)>& handler);
/// Throws if the picture has no pixels.
Bytes encodePng(const Bitmap& bitmap, Compression compression = Compression::NORMAL);

} // namespace qm::BitmapCodec
