#pragma once

#include "engine/ui/theme/StockTheme.h"
#include "widgets/Colors.h"

namespace qm {

/// The stock dark theme, on a black stage.
class Theme final : public StockTheme {
public:
    explicit Theme(Stage& stage) : StockTheme(stage, Colors::BLACK) {}
};

} // namespace qm
