/*
 * Finds the cost of a cheapest route on a tile grid with a binary heap. Each tile reached is
 * pushed with its cost and estimate packed into one number, and a tile reached more cheaply is
 * pushed again, leaving the old entry to be skipped later.
 */
#include "benchmark/PlainAStar.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

namespace qm {

namespace {

// Three columns and one row take one diagonal and two straight steps: 7 + 5 * 2 = 17. It never
// exceeds the real cost, so the finish has its lowest cost when it is first taken out.
int estimate(Tile from, Tile to) {
    const int columns = std::abs(to.x - from.x), rows = std::abs(to.y - from.y);
    return 7 * std::min(columns, rows) + 5 * (std::max(columns, rows) - std::min(columns, rows));
}

/// Of two entries, the one with the lower cost plus estimate comes out of the heap first, and of those the one with the
/// lower estimate.
std::uint64_t order(int cost, int left) {
    return static_cast<std::uint64_t>(cost + left) << 32 | static_cast<std::uint32_t>(left);
}

} // namespace

int PlainAStar::search(const TileGrid& grid, Tile start, Tile finish) {
    // A new number makes every older stamp invalid without clearing the lists. It starts at 1
    // because resize fills new stamps with 0.
    ++_search;
    _stamps.resize(grid.tileCount());
    _costs.resize(grid.tileCount());
    _previous.resize(grid.tileCount());
    _open.clear();

    const auto reach = [&](int index, int cost, int previous, Tile tile) {
        // A stored cost means something only under the current stamp. Equal costs are turned away
        // too, or tiles would be pushed again for nothing.
        if (_stamps[index] == _search && _costs[index] <= cost) {
            return;
        }
        _stamps[index] = _search;
        _costs[index] = cost;
        _previous[index] = previous;
        _open.push_back({order(cost, estimate(tile, finish)), index});
        std::push_heap(_open.begin(), _open.end(), std::greater());
    };

    reach(grid.indexOf(start), 0, -1, start);
    const int finishIndex = grid.indexOf(finish);
    while (!_open.empty()) {
        std::pop_heap(_open.begin(), _open.end(), std::greater());
        const Entry best = _open.back();
        _open.pop_back();
        const int index = best.index;
        const Tile tile = grid.tileOf(index);
        // The order is rebuilt from the tile's present cost. If that has dropped since the push,
        // the numbers differ and the entry is out of date.
        if (best.order != order(_costs[index], estimate(tile, finish))) {
            continue;
        }
        if (index == finishIndex) {
            return _costs[index];
        }
        for (const Tile step : NEIGHBOUR_STEPS) {
            const Tile next = tile + step;
            if (grid.isWalkable(next)) {
                reach(grid.indexOf(next), _costs[index] + (step.x != 0 && step.y != 0 ? 7 : 5), index, next);
            }
        }
    }
    return NO_ROUTE;
}

} // namespace qm
