#pragma once

#include "engine/ui/layout/Placement.h"

/// Where the round buttons sit on a screen.
namespace qm::Corners {

constexpr Placement TOP_LEFT{.top = 20, .left = 20};
constexpr Placement TOP_RIGHT{.top = 20, .right = 20};

} // namespace qm::Corners
