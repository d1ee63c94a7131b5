#pragma once

#include "engine/physics/Body.h"

/// The labels by which the runner's world tells its bodies apart.
namespace qm::CbTypes {

constexpr CbType PLAYER{0};
/// Whatever the hero can stand on, one-way platforms included.
constexpr CbType PLATFORM{1};
/// Collectibles and obstacles.
constexpr CbType ITEM{2};
constexpr CbType ONE_WAY_PLATFORM{3};

} // namespace qm::CbTypes
