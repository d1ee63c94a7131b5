#pragma once

#include "engine/ui/controls/ToggleButton.h"
#include "engine/ui/theme/StockTheme.h"

namespace qm {

/// A box in the stock look that is ticked while it is selected.
class Check final : public ToggleButton {
public:
    explicit Check(bool selected = false) {
        setDefaultSkin(StockTheme::checkSkin(false));
        setDownSkin(StockTheme::checkSkin(true));
        setSelected(selected);
    }

private:
    bool looksDown() const override { return isSelected(); }
};

} // namespace qm
