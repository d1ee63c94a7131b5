/*
 * Runs one path search at a time in timed slices and keeps at most one request waiting. A new
 * request or grid is stored first, and then `stop()` decides what happens. If a search is running,
 * `stop()` only raises the cancel flag; the next slice sees it, ends the search and calls `stop()`
 * again. That second call finds the slices idle and starts the waiting request.
 */
#include "model/map/MapProxy.h"

#include "base/log/Log.h"
#include "base/loop/RunLoop.h"
#include "base/utils/TimeUtils.h"

namespace qm {

namespace {

// With a slice every 50 ms, a search of 2500 steps ends in its third slice, about 100 ms after the
// first.
constexpr int STEPS_PER_SLICE = 1000;
constexpr double MILLISECONDS_BETWEEN_SLICES = 50;

} // namespace

MapProxy::MapProxy(EventBus& bus, CalculatePathSignal& calculatePathSignal, PathCalculatedSignal& pathCalculatedSignal)
    : Actor(bus), _pathCalculatedSignal(pathCalculatedSignal) {
    listen(calculatePathSignal, [this](int startX, int startY, int finishX, int finishY) {
        calculatePath(startX, startY, finishX, finishY);
    });
}

void MapProxy::setMap(int width, int height, std::span<const int> walkableTilesIndices) {
    _grid = TileGrid(width, height, walkableTilesIndices);
    stop();
}

void MapProxy::calculatePath(int startX, int startY, int finishX, int finishY) {
    _pending = {{startX, startY}, {finishX, finishY}};
    stop();
}

void MapProxy::stop() {
    // Also clears the flag when no slices are active; a new search would otherwise be cancelled at
    // once.
    _cancelled = _slices.active();
    if (!_cancelled && _grid && _pending) {
        // The request is taken out before the search starts, so a later call cannot run it twice.
        startSearch(*std::exchange(_pending, std::nullopt));
    }
}

void MapProxy::startSearch(Request request) {
    if (!_grid->contains(request.start) || !_grid->contains(request.finish)) {
        // When both tiles lie outside the grid, the start is the one reported.
        error(_grid->contains(request.start) ? PathFinder::NO_FINISH_TILE : PathFinder::NO_START_TILE);
        return;
    }
    try {
        _finder.start(*_grid, request.start, request.finish);
    } catch (const PathFinder::Refusal& refusal) {
        error(refusal.what(), PathFinder::Refusal::ID);
        return;
    }
    TimeUtils::checkPoint();
    // Set up before the first slice runs, so that a search which ends in that slice can cancel the
    // timer.
    _slices = RunLoop::current().every(*this, MILLISECONDS_BETWEEN_SLICES, [this] { searchSlice(); });
    searchSlice();
}

void MapProxy::searchSlice() {
    const PathFinder::Status status = _finder.advance(STEPS_PER_SLICE, [this] { return _cancelled; });
    if (status == PathFinder::Status::SEARCHING) {
        return;
    }
    // Idle before anyone hears of it, since a listener may ask for the next route at once.
    _slices.cancel();
    if (status == PathFinder::Status::FOUND) {
        echo("Path found in " + toText(TimeUtils::checkPoint()) + " ms");
        _pathCalculatedSignal.send(_finder.route());
    } else if (status == PathFinder::Status::NOT_FOUND) {
        error("Path not found");
    } else {
        stop();
    }
}

} // namespace qm
