#pragma once

#include "engine/pathfinding/Tile.h"

#include <span>
#include <vector>

namespace qm {

/// A walking route: the tiles from its start to its finish, both included.
class Route {
public:
    /// Where a tile stands in relation to the route.
    struct Nearest {
        /// Of the route's nearest point; the earlier of two that are equally near.
        int index = 0;
        /// In tiles. Infinite on a route without points.
        double distance = 0;
    };

    /// From x, y, x, y..., as the path finder sends it.
    explicit Route(std::span<const int> coordinates);

    int size() const { return static_cast<int>(_points.size()); }
    Nearest nearestTo(Tile tile) const;
    /// The point so many steps after another, or the end of the route that comes first. The route must have points.
    Tile pointAhead(int index, double steps) const;

private:
    std::vector<Tile> _points;
};

} // namespace qm
