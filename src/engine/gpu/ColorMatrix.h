#pragma once

#include "base/graphics/Color.h"

#include <array>

namespace qm {

/// Makes each pixel's new red, green and blue from the old ones. Alpha stays as it is.
struct ColorMatrix {
    /// A row for each new channel: the weights of the old red, green and blue, then a constant.
    std::array<float, 12> rows{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};

    /// -1 is black, 0 unchanged and 1 white.
    static ColorMatrix brightness(double amount);
    /// Each pixel becomes this colour.
    static ColorMatrix solid(Color color);
    /// Each pixel becomes this colour, scaled by its own luminance.
    static ColorMatrix tint(Color color);

    /// This change followed by another.
    ColorMatrix then(const ColorMatrix& next) const;

    bool operator==(const ColorMatrix&) const = default;
};

} // namespace qm
