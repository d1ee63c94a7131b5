#pragma once

#include "engine/pathfinding/Tile.h"

#include <set>
#include <utility>

namespace qm {

class CompassGameSettingsVO;

/// Counts the different tiles that the player has walked on. Whoever has walked enough of them has arrived, wherever
/// they are: a closed road or a hopeless GPS must not end the game.
class WalkedTiles {
public:
    /// Draws the two goals from their ranges.
    explicit WalkedTiles(const CompassGameSettingsVO& settings);

    /// Tells whether the tile is a new one.
    bool add(Tile tile) { return _tiles.emplace(tile.x, tile.y).second; }
    int count() const { return static_cast<int>(_tiles.size()); }
    /// The count that is enough, after a poor fix or after a good one.
    int goal(bool poorFix) const { return poorFix ? _tilesToFinishWithBadGPS : _tilesToFinishWithGoodGPS; }

private:
    int _tilesToFinishWithGoodGPS;
    int _tilesToFinishWithBadGPS;
    std::set<std::pair<int, int>> _tiles;
};

} // namespace qm
