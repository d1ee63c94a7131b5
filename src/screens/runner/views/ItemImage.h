#pragma once

#include "engine/display/Image.h"

namespace qm {

/// A picture scattered over a background line.
class ItemImage final : public Image {
public:
    /// The tile that it belongs to, and how far left of that tile's right edge it lies.
    int index = 0;
    double localX = 0;
};

} // namespace qm
