#pragma once

#include "engine/ui/layout/LayoutItem.h"

#include <span>

namespace qm {

/// Fills rows of equal tiles, each as large as the largest child, with one child in the middle of each.
struct TiledRowsLayout {
    double horizontalGap = 0;
    double verticalGap = 0;
    /// Aligns each row.
    HorizontalAlign horizontalAlign = HorizontalAlign::CENTER;
    /// Aligns the rows as a block.
    VerticalAlign verticalAlign = VerticalAlign::TOP;

    /// Answers the size that the children ask for.
    Extent arrange(std::span<LayoutItem> items, const SizeLimits& limits) const;
};

} // namespace qm
