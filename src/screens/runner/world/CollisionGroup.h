#pragma once

#include <cstdint>

/// The bits of the runner's interaction filters. The hero stands on the level and passes through the items, which he
/// senses; items that can fall land on the level.
namespace qm::CollisionGroup {

/// The group of a shape that was given no other: a decoration's.
constexpr std::int32_t DEFAULT = 1;
constexpr std::int32_t PLAYER = 2;
constexpr std::int32_t LEVEL = 4;
constexpr std::int32_t ITEMS = 8;

} // namespace qm::CollisionGroup
