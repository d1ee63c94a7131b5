#pragma once

#include "engine/ui/layout/LayoutItem.h"

#include <span>

namespace qm {

/// Places each child by the anchors of its `Placement`. A child without anchors stays where it was put.
struct AnchorLayout {
    /// Answers the size that the children ask for.
    Extent arrange(std::span<LayoutItem> items, const SizeLimits& limits) const;
};

} // namespace qm
