/*
 * Runs A* in slices: `start` checks the tiles and queues the first, `advance` takes the best
 * waiting tile and expands it, and `route` follows the links back once the status is `FOUND`.
 * `reach` is where tiles enter the buckets and `takeBest` where they leave, and both rely on
 * `_bound` naming the bucket being emptied. The grid is held by pointer, so it has to outlive the
 * search and the call to `route`.
 */
#include "engine/pathfinding/PathFinder.h"

#include <algorithm>
#include <cstdlib>

namespace qm {

namespace {

// 1 and 1.4 in whole numbers, so that equal routes cost exactly the same.
constexpr int STRAIGHT_COST = 5;
constexpr int DIAGONAL_COST = 7;

constexpr int NO_TILE = -1;

/// What a move of so many columns and rows costs with nothing in the way.
int freeCost(int columns, int rows) {
    // As many diagonal moves as the shorter side allows, then straight ones: 5 columns and 2 rows
    // cost 7 * 2 + 5 * 3 = 29.
    const auto [shorter, longer] = std::minmax({std::abs(columns), std::abs(rows)});
    return DIAGONAL_COST * shorter + STRAIGHT_COST * (longer - shorter);
}

} // namespace

void PathFinder::start(const TileGrid& grid, Tile start, Tile finish) {
    // Sums in use run from `_bound` to `_bound` + 14. With more than 14 buckets no two of them
    // share one.
    static_assert(BUCKETS > 2 * DIAGONAL_COST);
    if (!grid.contains(start)) {
        throw Refusal(NO_START_TILE);
    }
    if (!grid.contains(finish)) {
        throw Refusal(NO_FINISH_TILE);
    }
    if (!grid.isWalkable(finish)) {
        throw Refusal(FINISH_NOT_WALKABLE);
    }
    // Nothing is changed before this point, so a refused start leaves the earlier search as it
    // was.
    _grid = &grid;
    _finish = finish;
    ++_search;
    _nodes.resize(grid.tileCount());
    for (std::vector<Candidate>& bucket : _open) {
        bucket.clear();
    }
    _waiting = 0;
    _bound = freeCost(finish.x - start.x, finish.y - start.y);
    reach(start, grid.indexOf(start), 0, NO_TILE);
}

PathFinder::Status PathFinder::advance(int maxSteps, const std::function<bool()>& cancelled) {
    const int finish = _grid->indexOf(_finish);
    for (int step = 0; step < maxSteps; ++step) {
        if (cancelled()) {
            return Status::CANCELLED;
        }
        const std::optional<int> best = takeBest();
        if (!best) {
            return Status::NOT_FOUND;
        }
        // The search ends when the finish is taken, not when it is first reached, because a
        // cheaper way to it may still be waiting.
        if (best == finish) {
            return Status::FOUND;
        }
        expand(*best);
    }
    return Status::SEARCHING;
}

std::vector<int> PathFinder::route() const {
    std::vector<int> points;
    for (int index = _grid->indexOf(_finish); index != NO_TILE; index = _nodes[index].previous) {
        const Tile tile = _grid->tileOf(index);
        // Added as y, x because the whole list is reversed afterwards, which turns each pair into
        // x, y.
        points.insert(points.end(), {tile.y, tile.x});
    }
    std::reverse(points.begin(), points.end());
    return points;
}

void PathFinder::reach(Tile tile, int index, int cost, int previous) {
    Node& node = _nodes[index];
    if (node.search == _search && node.cost <= cost) {
        return;
    }
    node = {_search, cost, previous};
    const int estimate = freeCost(_finish.x - tile.x, _finish.y - tile.y);
    std::vector<Candidate>& bucket = _open[static_cast<unsigned>(cost + estimate) % BUCKETS];
    bucket.push_back(static_cast<Candidate>(estimate) << 32 | static_cast<std::uint32_t>(index));
    ++_waiting;
    if (cost + estimate == _bound) {
        // It is nearer the finish than the tile being settled, and so than all that wait here but the others of this
        // step.
        for (auto at = bucket.end() - 1; at != bucket.begin() && *(at - 1) < *at; --at) {
            std::iter_swap(at - 1, at);
        }
    }
}

std::optional<int> PathFinder::takeBest() {
    while (_waiting > 0) {
        std::vector<Candidate>& bucket = _open[static_cast<unsigned>(_bound) % BUCKETS];
        if (bucket.empty()) {
            // The tiles of the next bucket up were added in no particular order.
            ++_bound;
            std::vector<Candidate>& next = _open[static_cast<unsigned>(_bound) % BUCKETS];
            std::sort(next.begin(), next.end(), std::greater());
            continue;
        }
        const Candidate best = bucket.back();
        bucket.pop_back();
        --_waiting;
        const int index = static_cast<int>(static_cast<std::uint32_t>(best));
        // The sum less the estimate is the cost at which the entry was added. With a sum of 29 and
        // an estimate of 15 that is 14; if the tile has since been reached for 12, the entry is
        // outdated and dropped.
        if (_bound - static_cast<int>(best >> 32) == _nodes[index].cost) {
            return index;
        }
    }
    return std::nullopt;
}

void PathFinder::expand(int index) {
    const Tile tile = _grid->tileOf(index);
    const int cost = _nodes[index].cost;
    const int height = _grid->height();
    for (const Tile step : NEIGHBOUR_STEPS) {
        if (_grid->isWalkable(tile + step)) {
            // Indices run down the columns, so at height 10 the step (1, -1) adds 10 - 1 = 9. The
            // check above keeps a step off the top or bottom from landing in the neighbouring
            // column.
            reach(tile + step, index + step.x * height + step.y,
                  cost + (step.x != 0 && step.y != 0 ? DIAGONAL_COST : STRAIGHT_COST), index);
        }
    }
}

} // namespace qm
