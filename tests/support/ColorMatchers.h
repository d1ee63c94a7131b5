#pragma once

#include "base/graphics/Color.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace qm {

/// Matches a colour whose channels are each within a tolerance, since GPUs round in their own ways.
MATCHER_P2(IsColorNear, expected, tolerance, fmt::format("is near {:06X}", expected)) {
    *result_listener << fmt::format("which is {:06X}", arg);
    for (const int shift : {16, 8, 0}) {
        if (std::abs(static_cast<int>(arg >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > tolerance) {
            return false;
        }
    }
    return true;
}

inline auto IsColor(Color expected) {
    return IsColorNear(expected, 2);
}

} // namespace qm
