#pragma once

#include "engine/pathfinding/TileGrid.h"

#include <span>

namespace qm {

/// Finds walking routes, and sends them on `PathCalculatedSignal`. Only the newest request is answered; one that has
/// no route is logged and gets no answer.
class IMapProxy {
public:
    virtual ~IMapProxy() = default;

    /// Replaces the grid, and drops a search that is under way. See `TileGrid` for the indices and the limits.
    virtual void setMap(int width, int height, std::span<const int> walkableTilesIndices) = 0;
    void setGrid(const TileGrid& grid) { setMap(grid.width(), grid.height(), grid.walkableIndices()); }
    /// A request that comes before the first grid waits for it.
    virtual void calculatePath(int startX, int startY, int finishX, int finishY) = 0;
};

} // namespace qm
