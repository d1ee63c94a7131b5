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
    const auto [shorter, longer] = std::minmax({std::abs(columns), std::abs(rows)});
    return DIAGONAL_COST * shorter + STRAIGHT_COST * (longer - shorter);
}

} // namespace

void PathFinder::start(const TileGrid& grid, Tile start, Tile finish) {
    if (!grid.contains(start)) {
        throw Refusal(NO_START_TILE);
    }
    if (!grid.contains(finish)) {
        throw Refusal(NO_FINISH_TILE);
    }
    if (!grid.isWalkable(finish)) {
        throw Refusal(FINISH_NOT_WALKABLE);
    }
    _grid = &grid;
    _finish = finish;
    ++_search;
    _nodes.resize(grid.tileCount());
    _open.clear();
    reach(start, 0, NO_TILE);
}

PathFinder::Status PathFinder::advance(int maxSteps, const std::function<bool()>& cancelled) {
    for (int step = 0; step < maxSteps; ++step) {
        if (cancelled()) {
            return Status::CANCELLED;
        }
        const std::optional<Tile> best = takeBest();
        if (!best) {
            return Status::NOT_FOUND;
        }
        if (best == _finish) {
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
        points.insert(points.end(), {tile.y, tile.x});
    }
    std::reverse(points.begin(), points.end());
    return points;
}

void PathFinder::reach(Tile tile, int cost, int previous) {
    Node& node = _nodes[_grid->indexOf(tile)];
    if (node.search == _search && node.cost <= cost) {
        return;
    }
    node = {_search, cost, previous};
    _open.emplace_back(tile, cost, freeCost(_finish.x - tile.x, _finish.y - tile.y));
    std::push_heap(_open.begin(), _open.end(), std::greater());
}

std::optional<Tile> PathFinder::takeBest() {
    while (!_open.empty()) {
        std::pop_heap(_open.begin(), _open.end(), std::greater());
        const Candidate best = _open.back();
        _open.pop_back();
        if (best.cost() == _nodes[_grid->indexOf(best.tile)].cost) {
            return best.tile;
        }
    }
    return std::nullopt;
}

void PathFinder::expand(Tile tile) {
    const int index = _grid->indexOf(tile);
    const int cost = _nodes[index].cost;
    for (const Tile step : NEIGHBOUR_STEPS) {
        if (_grid->isWalkable(tile + step)) {
            reach(tile + step, cost + (step.x != 0 && step.y != 0 ? DIAGONAL_COST : STRAIGHT_COST), index);
        }
    }
}

} // namespace qm
