#pragma once

#include <cstdint>

namespace qm {

/// A colour written 0xRRGGBB. Opacity always travels beside it, as a real from 0 to 1.
using Color = std::uint32_t;

} // namespace qm
