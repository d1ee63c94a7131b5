#pragma once

#include "engine/pathfinding/Tile.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qm {

/// A rectangle of tiles, each walkable or not. Tiles are numbered column by column: x times the height, plus y.
class TileGrid {
public:
    static constexpr int MAX_TILES = 16'000'000;

    /// A grid without tiles.
    TileGrid() = default;
    /// Throws `std::invalid_argument` for a negative side or more than `MAX_TILES`.
    /// Indices outside the grid are skipped, with one warning for them all.
    TileGrid(int width, int height, std::span<const int> walkableIndices = {});

    int width() const { return _width; }
    int height() const { return _height; }
    int tileCount() const { return _width * _height; }

    bool contains(Tile tile) const { return tile.x >= 0 && tile.x < _width && tile.y >= 0 && tile.y < _height; }
    int indexOf(Tile tile) const { return tile.x * _height + tile.y; }
    Tile tileOf(int index) const { return {index / _height, index % _height}; }
    /// The tile at a position rounded to whole numbers. None when either number is negative or rounds beyond the grid.
    std::optional<Tile> tileAt(Point position) const;

    /// False outside the grid.
    bool isWalkable(Tile tile) const { return contains(tile) && _walkable[indexOf(tile)]; }
    /// The tile must lie in the grid.
    void setWalkable(Tile tile, bool walkable) { _walkable[indexOf(tile)] = walkable; }
    /// In increasing order.
    std::vector<int> walkableIndices() const;

    /// The first walkable tile met in widening rings around the tile at `position`. None when there is no such tile,
    /// or nothing is walkable. Its working memory is kept from call to call, so it may run on every frame.
    std::optional<Tile> findNearestWalkable(Point position) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _walkable;

    mutable std::vector<Tile> _queue;
    /// All false between two searches.
    mutable std::vector<std::uint8_t> _queued;
};

} // namespace qm
