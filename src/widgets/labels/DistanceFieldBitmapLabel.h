#pragma once

#include "widgets/labels/BitmapLabel.h"

namespace qm {

/// A label in a distance-field font. Its shadow, when it is switched on, falls straight down by a tenth of its size.
class DistanceFieldBitmapLabel : public BitmapLabel {
public:
    DistanceFieldBitmapLabel(std::string font, double size, TextAlign align = TextAlign::LEFT,
                             Color color = Colors::WHITE)
        : BitmapLabel(std::move(font), align, color) {
        setFontSize(size);
        setDistanceFieldFont(true);
        setDropShadow({.offset = {0, size * 0.1}, .alpha = 0.4});
    }
};

} // namespace qm
