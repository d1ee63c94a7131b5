#pragma once

#include "base/Bytes.h"

/// Whole buffers as zlib streams (RFC 1950).
namespace qm::Zlib {

Bytes deflate(ByteView bytes);

/// Throws `std::runtime_error` when `stream` is damaged, cut short, or holds more than `maxSize` bytes.
Bytes inflate(ByteView stream, std::size_t maxSize);

} // namespace qm::Zlib
