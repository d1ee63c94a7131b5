#include "engine/gpu/BitmapCodec.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace qm::BitmapCodec {

namespace {

/// A header of a few bytes must not be able to ask for gigabytes.
constexpr long long MAX_PIXELS = 8192LL * 8192;

[[noreturn]] void throwUnreadable(const char* reason) {
    throw std::runtime_error(std::string("Unreadable picture: ") + (reason ? reason : "unknown format"));
}

} // namespace

Size measure(ByteView file) {
    if (file.empty() || file.size() > INT_MAX) {
        throwUnreadable("wrong file size");
    }
    Size size;
    if (!stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &size.width, &size.height, nullptr)) {
        throwUnreadable(stbi_failure_reason());
    }
    if (size.width <= 0 || size.height <= 0 || static_cast<long long>(size.width) * size.height > MAX_PIXELS) {
        throwUnreadable("too large");
    }
    return size;
}

Bitmap decode(ByteView file) {
    Size size = measure(file);
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &size.width, &size.height, nullptr,
                              Bitmap::BYTES_PER_PIXEL),
        &stbi_image_free);
    if (!pixels) {
        throwUnreadable(stbi_failure_reason());
    }
    Bitmap bitmap(size.width, size.height);
    std::memcpy(bitmap.pixels.data(), pixels.get(), bitmap.pixels.size());
    return bitmap;
}

Bytes encodePng(const Bitmap& bitmap) {
    Bytes file;
    const auto append = [](void* target, void* data, int size) {
        auto& bytes = *static_cast<Bytes*>(target);
        const auto* first = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + size);
    };
    if (bitmap.empty() || !stbi_write_png_to_func(append, &file, bitmap.width, bitmap.height, Bitmap::BYTES_PER_PIXEL,
                                                  bitmap.pixels.data(), 0)) {
        throw std::runtime_error("The picture cannot be encoded");
    }
    return file;
}

} // namespace qm::BitmapCodec
