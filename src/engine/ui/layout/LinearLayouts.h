#pragma once

#include "engine/ui/layout/LayoutItem.h"

#include <span>

namespace qm {

/// Stacks the children from top to bottom.
struct VerticalLayout {
    double gap = 0;
    HorizontalAlign horizontalAlign = HorizontalAlign::LEFT;
    VerticalAlign verticalAlign = VerticalAlign::TOP;
    Padding padding{};

    /// Answers the size that the children ask for.
    Extent arrange(std::span<LayoutItem> items, const SizeLimits& limits) const;
};

/// Lines the children up from left to right.
struct HorizontalLayout {
    double gap = 0;
    HorizontalAlign horizontalAlign = HorizontalAlign::LEFT;
    VerticalAlign verticalAlign = VerticalAlign::TOP;
    Padding padding{};

    /// Answers the size that the children ask for.
    Extent arrange(std::span<LayoutItem> items, const SizeLimits& limits) const;
};

} // namespace qm
