#pragma once

#include "widgets/Fonts.h"
#include "widgets/labels/BitmapLabel.h"

namespace qm {

/// The runner game's numbers and cheers, outlined in red.
class HelsinkiLabel final : public BitmapLabel {
public:
    explicit HelsinkiLabel(double size, TextAlign align = TextAlign::LEFT, Color color = Colors::WHITE)
        : BitmapLabel(Fonts::HELSINKI, align, color) {
        setFontSize(size);
        setDistanceFieldFont(true);
        setOutline({.width = size * 0.1, .color = Colors::RED});
        setOutlineEnabled(true);
    }
};

} // namespace qm
