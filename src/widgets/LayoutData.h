#pragma once

#include "engine/ui/layout/Placement.h"

/// The two places that many controls take in an anchor layout.
namespace qm::LayoutData {

constexpr Placement ANCHOR_CENTER_MIDDLE{.horizontalCenter = 0, .verticalCenter = 0};
constexpr Placement ANCHOR_FILL_PARENT = FILL_PARENT;

} // namespace qm::LayoutData
