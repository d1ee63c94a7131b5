/*
 * Compares the path finder with a plain Dijkstra search on random grids and checks the limits of
 * the tile grid. The search is started once and then advanced until it has an answer; its route is
 * walked and priced by separate code, so a broken route cannot pass for a cheap one. Infinite cost
 * stands for having no route on both sides of the comparison.
 */
#include "engine/pathfinding/PathFinder.h"

#include "base/math/Numbers.h"
#include "support/LogRecorder.h"

#include <gmock/gmock.h>

#include <queue>
#include <random>

namespace qm {
namespace {

// Holds for neighbouring tiles; the callers see to that.
double moveCost(Tile from, Tile to) {
    return from.x != to.x && from.y != to.y ? 1.4 : 1;
}

/// The cost of the cheapest route by Dijkstra's method; infinite when there is none.
double cheapestCost(const TileGrid& grid, Tile start, Tile finish) {
    std::vector<double> costs(grid.tileCount(), INFINITE);
    using Entry = std::pair<double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
    for (open.emplace(0, grid.indexOf(start)); !open.empty();) {
        const auto [cost, index] = open.top();
        open.pop();
        // A tile may wait in the queue several times. The cheapest entry comes out first and
        // settles it, and later ones are dropped here.
        if (cost >= costs[index]) {
            continue;
        }
        costs[index] = cost;
        const Tile tile = grid.tileOf(index);
        for (int x = tile.x - 1; x <= tile.x + 1; ++x) {
            for (int y = tile.y - 1; y <= tile.y + 1; ++y) {
                // Neighbours can lie outside the grid, which must then answer that they are not
                // walkable. The tile itself is visited too, but its higher cost is dropped later.
                // A diagonal needs just its target to be free, whatever the corners hold.
                if (grid.isWalkable({x, y})) {
                    open.emplace(cost + moveCost(tile, {x, y}), grid.indexOf({x, y}));
                }
            }
        }
    }
    return costs[grid.indexOf(finish)];
}

/// Infinite when the points are not a walk from `start` to `finish`.
double costOf(const std::vector<int>& route, const TileGrid& grid, Tile start, Tile finish) {
    // The route is a flat list of x and y in turn. On an empty one, at() throws and the test
    // fails.
    Tile tile{route.at(0), route.at(1)};
    double cost = tile == start ? 0 : INFINITE;
    for (std::size_t at = 2; at < route.size(); at += 2) {
        const Tile next{route[at], route[at + 1]};
        const bool adjacent = std::max(std::abs(next.x - tile.x), std::abs(next.y - tile.y)) == 1;
        // Infinity stays in the sum, so one bad step spoils the whole route.
        cost += adjacent && grid.isWalkable(next) ? moveCost(tile, next) : INFINITE;
        tile = next;
    }
    return tile == finish ? cost : INFINITE;
}

TEST(PathFinder, CostsWhatDijkstraCostsOnRandomGrids) {
    // A fixed seed gives the same grids in each run, so the round shown in a failure can be
    // repeated.
    std::mt19937 random(7);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    PathFinder finder;
    int found = 0, notFound = 0;

    for (int round = 0; round < 300; ++round) {
        TileGrid grid(1 + below(40), 1 + below(40));
        const int roadPercent = 35 + below(60);
        for (int index = 0; index < grid.tileCount(); ++index) {
            grid.setWalkable(grid.tileOf(index), below(100) < roadPercent);
        }
        const Tile start = grid.tileOf(below(grid.tileCount())), finish = grid.tileOf(below(grid.tileCount()));
        // The start may stay blocked, and both searches must still agree on it.
        grid.setWalkable(finish, true);

        finder.start(grid, start, finish);
        auto status = PathFinder::Status::SEARCHING;
        while (status == PathFinder::Status::SEARCHING) {
            // The search gives up control again and again, so it must keep its state from one call
            // to the next.
            status = finder.advance(7, [] { return false; });
        }

        if (status == PathFinder::Status::FOUND) {
            ++found;
            ASSERT_NEAR(costOf(finder.route(), grid, start, finish), cheapestCost(grid, start, finish), 1e-9) << round;
        } else {
            ++notFound;
            ASSERT_EQ(cheapestCost(grid, start, finish), INFINITE) << round;
        }
    }
    // Guards the test itself: without enough rounds of both kinds, one branch would hardly be
    // tried.
    EXPECT_GT(found, 150);
    EXPECT_GT(notFound, 20);
}

TEST(TileGrid, RefusesAbsurdSizesAndSkipsStrayIndices) {
    // A product alone does not reveal these sizes: -2 times -2 is 4, 65536 squared wraps to 0 in
    // 32 bits, and 0 times the largest integer is 0.
    for (const Tile size : {Tile{-1, 5}, {-2, -2}, {4001, 4000}, {65536, 65536}, {0, INT32_MAX}}) {
        EXPECT_THROW(TileGrid(size.x, size.y), std::invalid_argument) << size.x;
    }
    const LogRecorder log;
    // Six tiles have the indices 0 to 5, so -1 and 6 are left out with a single warning for both.
    // The repeated 5 counts once, and the result is in ascending order.
    EXPECT_THAT(TileGrid(3, 2, std::vector{5, -1, 6, 0, 5}).walkableIndices(), testing::ElementsAre(0, 5));
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST(TileGrid, FindsTheNearestWalkableTileRingByRing) {
    TileGrid grid(9, 9);
    EXPECT_EQ(grid.findNearestWalkable({4, 4}), std::nullopt);

    // Each tile is preferred to those made walkable before it.
    for (const Tile tile : {Tile{4, 8}, {7, 7}, {5, 3}, {3, 5}, {4, 4}}) {
        grid.setWalkable(tile, true);
        EXPECT_EQ(grid.findNearestWalkable({3.5, 4.49}), tile) << tile.x << ", " << tile.y;
    }
    // Points count as inside from 0 to 8. The last two cannot be converted to an integer, so the
    // range must be checked first, and in a way that also turns away a value that is not a number.
    for (const Point outside : {Point{-0.1, 0}, {8.5, 0}, {0, 1e300}, {NOT_A_NUMBER, 0}}) {
        EXPECT_EQ(grid.findNearestWalkable(outside), std::nullopt) << outside.x;
    }
}

} // namespace
} // namespace qm
