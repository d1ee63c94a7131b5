#pragma once

#include "base/graphics/Color.h"

/// The colours that the screens share.
namespace qm::Colors {

constexpr Color YELLOW = 0xFDCE1E;
constexpr Color WHITE = 0xFFFFFF;
constexpr Color BLACK = 0x000000;
constexpr Color RED_DARK = 0xBE1622;
constexpr Color RED = 0x932E0F;
constexpr Color BLUE_DARK = 0x062B38;
constexpr Color GRAY = 0x575756;
constexpr Color BLUE = 0x295F77;
constexpr Color GREEN = 0x006633;
constexpr Color ORANGE = 0x892709;
/// The line round everything in the pictures.
constexpr Color INK = 0x3B2016;
/// What an item or an animal casts on the ground.
constexpr Color SHADOW = 0x1D1D1B;

} // namespace qm::Colors
