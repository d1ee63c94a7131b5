#pragma once

#include "base/Bytes.h"
#include "base/value/Value.h"

/// Plain values in Action Message Format 3, the binary form of stored records.
namespace qm::Amf3 {

/// Writes records as anonymous dynamic objects, and repeated texts and traits as references.
/// Throws `std::runtime_error` for an empty key, which the format cannot hold, and for nesting too deep to read back.
Bytes encode(const Value& value);

/// Reads one value. Throws `std::runtime_error` when the bytes are damaged, hold something that is no
/// plain value (a date, a record that contains itself), or go beyond the `ValueLimits`.
Value decode(ByteView bytes);

} // namespace qm::Amf3
