#include "base/value/Zlib.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace qm::Zlib {
namespace {

/// Room for any of the app's own records, in bytes.
constexpr std::size_t FIRST_BUFFER_SIZE = 16 << 10;

Bytes finish(int status, Bytes bytes, uLongf size) {
    if (status != Z_OK) {
        throw std::runtime_error(std::string("zlib: ") + (status == Z_BUF_ERROR ? "too much data" : zError(status)));
    }
    bytes.resize(size);
    return bytes;
}

} // namespace

Bytes deflate(ByteView bytes) {
    uLongf size = compressBound(bytes.size());
    Bytes stream(size);
    const int status = compress(stream.data(), &size, bytes.data(), bytes.size());
    return finish(status, std::move(stream), size);
}

Bytes inflate(ByteView stream, std::size_t maxSize) {
    // A stream does not tell how much it holds.
    for (std::size_t room = FIRST_BUFFER_SIZE;; room *= 4) {
        uLongf size = std::min(room, maxSize);
        Bytes bytes(size);
        const int status = uncompress(bytes.data(), &size, stream.data(), stream.size());
        if (status != Z_BUF_ERROR || room >= maxSize) {
            return finish(status, std::move(bytes), size);
        }
    }
}

} // namespace qm::Zlib
