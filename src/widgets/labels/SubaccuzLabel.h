#pragma once

#include "widgets/Fonts.h"
#include "widgets/labels/DistanceFieldBitmapLabel.h"

namespace qm {

/// The app's headings and captions, with a soft shadow beneath.
class SubaccuzLabel final : public DistanceFieldBitmapLabel {
public:
    explicit SubaccuzLabel(double size, TextAlign align = TextAlign::LEFT, Color color = Colors::WHITE)
        : DistanceFieldBitmapLabel(Fonts::SUBACCUZ_REGULAR, size, align, color) {
        setDropShadowEnabled(true);
    }
};

} // namespace qm
