#pragma once

#include <cstddef>

/// The most that a plain value read from a file, the store or the server may hold.
namespace qm::ValueLimits {

/// Lists and records inside one another.
inline constexpr std::size_t MAX_DEPTH = 64;
/// Keys of one record. A record finds a key by walking through them all.
inline constexpr std::size_t MAX_KEYS = 4096;
/// Values of any kind, all told.
inline constexpr std::size_t MAX_VALUES = 4'000'000;
inline constexpr std::size_t MAX_BYTES = 32 << 20;

} // namespace qm::ValueLimits
