#pragma once

#include "base/graphics/Color.h"
#include "engine/display/Image.h"

namespace qm {

/// A skin drawn in code: a box with round corners, shaded from top to bottom, that stretches to any size.
class RoundedBox final : public Image {
public:
    /// Lengths are in points.
    struct Look {
        double radius = 0;
        Color topColor = 0;
        Color bottomColor = 0;
        double borderWidth = 0;
        Color borderColor = 0;
        /// Extra border along the bottom edge, which makes the box stand out like a key.
        double lip = 0;
    };

    explicit RoundedBox(const Look& look);
};

} // namespace qm
