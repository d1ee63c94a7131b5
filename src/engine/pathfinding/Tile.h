#pragma once

#include "base/geometry/Point.h"

namespace qm {

/// A square of a `TileGrid`, by its column and row.
struct Tile {
    int x = 0;
    int y = 0;

    constexpr Point position() const { return {static_cast<double>(x), static_cast<double>(y)}; }

    friend constexpr bool operator==(Tile, Tile) = default;
    friend constexpr Tile operator+(Tile a, Tile b) { return {a.x + b.x, a.y + b.y}; }
};

/// The steps from a tile to its eight neighbours, column by column.
inline constexpr Tile NEIGHBOUR_STEPS[] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};

} // namespace qm
