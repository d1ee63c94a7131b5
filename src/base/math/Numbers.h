#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace qm {

constexpr double PI = 3.141592653589793;
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
constexpr double INFINITE = std::numeric_limits<double>::infinity();

/// The one way from a real to an integer: toward zero, wrapped to 32 bits, 0 for NaN and the infinities. A plain cast
/// of a value that does not fit is undefined.
inline std::int32_t toInt32(double value) {
    constexpr double HALF_RANGE = 2147483648.0;
    if (std::abs(value) < HALF_RANGE) {
        return static_cast<std::int32_t>(value);
    }
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<std::int32_t>(static_cast<std::int64_t>(std::fmod(value, 2 * HALF_RANGE)));
}

/// The nearest whole number, halves upward: 2.5 gives 3 and -2.5 gives -2.
inline double roundHalfUp(double value) {
    const double below = std::floor(value);
    return value - below >= 0.5 ? below + 1 : below;
}

} // namespace qm
