#pragma once

#include "engine/ui/controls/ToggleButton.h"
#include "engine/ui/theme/StockTheme.h"

namespace qm {

/// A labelled button of some kind, in the stock look.
template <class ButtonClass>
class Stock : public ButtonClass {
public:
    explicit Stock(const std::string& label, StockTheme::Tone tone = StockTheme::Tone::PLAIN) {
        StockTheme::style(*this, tone);
        this->setLabel(label);
    }
};

using StockButton = Stock<Button>;
using StockToggleButton = Stock<ToggleButton>;

} // namespace qm
