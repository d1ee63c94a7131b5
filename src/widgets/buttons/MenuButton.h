#pragma once

#include "widgets/Fonts.h"
#include "widgets/buttons/QMButton.h"
#include "widgets/labels/BitmapLabel.h"

namespace qm {

/// An entry of the menu: nothing but its label.
class MenuButton final : public QMButton {
public:
    MenuButton() {
        setLabelFactory(bitmapTextFactory({.font = Fonts::SUBACCUZ_REGULAR, .size = 25},
                                          {.shadow = {{.offset = {2, 2}, .alpha = 0.5}}}));
    }
};

} // namespace qm
