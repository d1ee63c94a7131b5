#pragma once

#include "base/geometry/Rectangle.h"

#include <string>

namespace qm {

/// One picture of a level item.
struct TextureInfoVO {
    /// The texture's name without its frame number.
    std::string name;
    /// Measured from the item's origin.
    Rectangle bounds;
};

} // namespace qm
