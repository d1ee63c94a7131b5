#pragma once

#include "engine/pathfinding/TileGrid.h"

namespace qm {

/// The textbook A* that `PathFinder` is held against: the same moves and costs, a binary heap that gives the lowest
/// cost plus estimate first and, of those, the lowest estimate, working memory stamped with the search's number, and
/// entries that have been bettered passed over when they come up. It searches to the end in one go, and keeps no route.
class PlainAStar {
public:
    static constexpr int NO_ROUTE = -1;

    /// The cost of a cheapest route, a straight step costing 5 and a diagonal one 7; `NO_ROUTE` when there is none.
    int search(const TileGrid& grid, Tile start, Tile finish);

private:
    struct Entry {
        /// The cost so far plus the estimate, above the estimate.
        std::uint64_t order;
        int index;

        bool operator>(const Entry& other) const { return order > other.order; }
    };

    std::uint32_t _search = 0;
    std::vector<std::uint32_t> _stamps;
    std::vector<int> _costs;
    std::vector<int> _previous;
    std::vector<Entry> _open;
};

} // namespace qm
