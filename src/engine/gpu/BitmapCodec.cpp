/*
 * Turns PNG and JPEG bytes into pixels and pixels into PNG bytes, with stb doing the coding and
 * zlib the checksums. Both forms of decoding pass through `measure`, so the limits are applied to
 * the header before stb makes room for the pixels. `verify` stands apart: it looks only at how the
 * file is put together, and decoding does not call it. Failures leave as `std::runtime_error`.
 */
#include "engine/gpu/BitmapCodec.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <zlib.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>

namespace qm::BitmapCodec {

namespace {

/// A header of a few bytes must not be able to ask for gigabytes.
constexpr long long MAX_PIXELS = 8192LL * 8192;

// A null reason gets a text of its own, because a string cannot be joined with a null pointer.
[[noreturn]] void throwUnreadable(const char* reason) {
    throw std::runtime_error(std::string("Unreadable picture: ") + (reason ? reason : "unknown format"));
}

// The caller makes sure that four bytes follow the offset. The first byte is widened before its
// shift, since 0x80 or more shifted by 24 would not fit an int. The bytes 0, 0, 1, 2 give 258.
std::uint32_t bigEndianAt(ByteView bytes, std::size_t offset) {
    return std::uint32_t{bytes[offset]} << 24 | bytes[offset + 1] << 16 | bytes[offset + 2] << 8 | bytes[offset + 3];
}

/// Each chunk is a length, a type, that many bytes, and the checksum of the type and the bytes.
bool areWholeChunks(ByteView chunks) {
    constexpr std::size_t FIELD = 4;
    // An empty chunk takes 12 bytes, and testing for them first keeps the subtraction from
    // wrapping around. With 20 bytes left, a length of up to 8 passes; a longer one ends the loop
    // as a cut file.
    while (chunks.size() >= 3 * FIELD && bigEndianAt(chunks, 0) <= chunks.size() - 3 * FIELD) {
        // For a length of 5 this is the 9 bytes of type and data after the length. The checksum
        // then lies at offset 13, and the next chunk starts at 17.
        const ByteView checked = chunks.subspan(FIELD, FIELD + bigEndianAt(chunks, 0));
        if (crc32_z(0, checked.data(), checked.size()) != bigEndianAt(chunks, FIELD + checked.size())) {
            return false;
        }
        // The end chunk counts only once its checksum has matched. Bytes after it are not looked
        // at.
        if (asText(checked).starts_with("IEND")) {
            return true;
        }
        chunks = chunks.subspan(2 * FIELD + checked.size());
    }
    // The bytes ran out before an end chunk.
    return false;
}

} // namespace

Size measure(ByteView file) {
    // stb takes the length as an int, so a longer file would not survive the casts here and in
    // `decode`.
    if (file.empty() || file.size() > INT_MAX) {
        throwUnreadable("wrong file size");
    }
    Size size;
    if (!stbi_info_from_memory(file.data(), static_cast<int>(file.size()), &size.width, &size.height, nullptr)) {
        throwUnreadable(stbi_failure_reason());
    }
    // Widened first, as the product of two ints could overflow. 8192 by 8192 still passes.
    if (size.width <= 0 || size.height <= 0 || static_cast<long long>(size.width) * size.height > MAX_PIXELS) {
        throwUnreadable("too large");
    }
    return size;
}

void verify(ByteView file) {
    constexpr std::string_view PNG_START = "\x89PNG\r\n\x1A\n";
    constexpr std::string_view JPEG_END = "\xFF\xD9";
    const bool isPng = asText(file).starts_with(PNG_START);
    // A file without the PNG signature is judged by its last two bytes alone, which must be the
    // JPEG end marker.
    if (isPng ? !areWholeChunks(file.subspan(PNG_START.size())) : !asText(file).ends_with(JPEG_END)) {
        throwUnreadable("damaged or cut short");
    }
}

Bitmap decode(ByteView file) {
    Bitmap bitmap;
    // The lent pixels are freed when the inner call returns, hence the copy.
    decode(file, [&](Size size, std::span<std::uint8_t> pixels) {
        bitmap.width = size.width;
        bitmap.height = size.height;
        bitmap.pixels.assign(pixels.begin(), pixels.end());
    });
    return bitmap;
}

void decode(ByteView file, const std::function<void(Size, std::span<std::uint8_t>)>& handler) {
    Size size = measure(file);
    // The pointer frees stb's pixels on every way out, also when the handler throws. stb converts
    // whatever channels the file has to the bitmap's layout.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
        stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &size.width, &size.height, nullptr,
                              Bitmap::BYTES_PER_PIXEL),
        &stbi_image_free);
    if (!pixels) {
        throwUnreadable(stbi_failure_reason());
    }
    handler(size, {pixels.get(), static_cast<std::size_t>(size.width) * size.height * Bitmap::BYTES_PER_PIXEL});
}

Bytes encodePng(const Bitmap& bitmap, Compression compression) {
    // Left to itself, the encoder tries all five filters on each row.
    constexpr int BEST_FILTER = -1;
    constexpr int LEFT_NEIGHBOUR_FILTER = 1;
    // This is a global of the encoder, so each call sets it, or a fast call would leave its filter
    // to the next one.
    stbi_write_force_png_filter = compression == Compression::FAST ? LEFT_NEIGHBOUR_FILTER : BEST_FILTER;

    Bytes file;
    const auto append = [](void* target, void* data, int size) {
        auto& bytes = *static_cast<Bytes*>(target);
        const auto* first = static_cast<const std::uint8_t*>(data);
        bytes.insert(bytes.end(), first, first + size);
    };
    // Emptiness is tested before the encoder is called. The final 0 tells it that the rows follow
    // each other without gaps.
    if (bitmap.empty() || !stbi_write_png_to_func(append, &file, bitmap.width, bitmap.height, Bitmap::BYTES_PER_PIXEL,
                                                  bitmap.pixels.data(), 0)) {
        throw std::runtime_error("The picture cannot be encoded");
    }
    return file;
}

} // namespace qm::BitmapCodec
