#pragma once

#include "base/graphics/Color.h"

namespace qm {

/// A colour as the GPU computes with it: each channel from 0 to 1, not premultiplied.
struct Rgba {
    float red = 1;
    float green = 1;
    float blue = 1;
    float alpha = 1;

    static constexpr Rgba from(Color color, double alpha = 1) {
        return {channel(color >> 16), channel(color >> 8), channel(color), static_cast<float>(alpha)};
    }

private:
    static constexpr float channel(Color bits) { return static_cast<float>(bits & 0xFF) / 255; }
};

} // namespace qm
