/*
 * Stores which tiles can be walked on as one flag per tile, and turns positions into tiles. The
 * search for the nearest walkable tile goes breadth first through a queue and a set of marks that
 * belong to the grid. Although that search is const, it writes to both, so two threads must not
 * run it on the same grid at once.
 */
#include "engine/pathfinding/TileGrid.h"

#include "base/log/Log.h"
#include "base/math/Numbers.h"

#include <algorithm>
#include <stdexcept>

namespace qm {

TileGrid::TileGrid(int width, int height, std::span<const int> walkableIndices) : _width(width), _height(height) {
    // The product is taken in 64 bits because two sides that each pass the limit can overflow an
    // `int`.
    if (std::min(width, height) < 0 || std::max(width, height) > MAX_TILES ||
        std::int64_t{width} * height > MAX_TILES) {
        throw std::invalid_argument("A grid cannot have " + toText(width) + " by " + toText(height) + " tiles");
    }
    _walkable.resize(tileCount());

    int skipped = 0;
    for (const int index : walkableIndices) {
        if (index >= 0 && index < tileCount()) {
            _walkable[index] = true;
        } else {
            ++skipped;
        }
    }
    if (skipped > 0) {
        warning("Walkable tiles outside the grid were skipped", skipped);
    }
}

std::optional<Tile> TileGrid::tileAt(Point position) const {
    const double x = roundHalfUp(position.x), y = roundHalfUp(position.y);
    // The sign is tested before rounding, since -0.3 would round to 0 and count as inside. NaN
    // fails the comparisons and gives no tile.
    if (position.x >= 0 && position.y >= 0 && x < _width && y < _height) {
        return Tile{toInt32(x), toInt32(y)};
    }
    return std::nullopt;
}

std::vector<int> TileGrid::walkableIndices() const {
    std::vector<int> indices;
    for (int index = 0; index < tileCount(); ++index) {
        if (_walkable[index]) {
            indices.push_back(index);
        }
    }
    return indices;
}

std::optional<Tile> TileGrid::findNearestWalkable(Point position) const {
    const std::optional<Tile> start = tileAt(position);
    if (!start) {
        return std::nullopt;
    }
    _queued.resize(tileCount());
    _queue.clear();

    // Tiles leave the queue in the order in which they join it, so the first walkable one to join is the answer.
    std::optional<Tile> nearest;
    const auto meet = [&](Tile tile) {
        if (nearest || !contains(tile) || _queued[indexOf(tile)]) {
            return;
        }
        _queue.push_back(tile);
        _queued[indexOf(tile)] = true;
        if (_walkable[indexOf(tile)]) {
            nearest = tile;
        }
    };
    meet(*start);
    for (std::size_t next = 0; !nearest && next < _queue.size(); ++next) {
        // A copy, because `meet` may grow the queue and move its contents.
        const Tile tile = _queue[next];
        for (const Tile step : NEIGHBOUR_STEPS) {
            meet(tile + step);
        }
    }

    // Unmarks just the tiles that were queued, so a search that ends nearby stays cheap on a large
    // grid.
    for (const Tile tile : _queue) {
        _queued[indexOf(tile)] = false;
    }
    return nearest;
}

} // namespace qm
