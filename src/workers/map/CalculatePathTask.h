#pragma once

#include "base/tasks/IWorkerTask.h"
#include "base/tasks/Task.h"
#include "engine/pathfinding/PathFinder.h"

namespace qm {

/// One search for a route, which runs to its end inside `execute()`.
class CalculatePathTask final : public Task, public IWorkerTask {
public:
    /// `cancelled` is asked before every step of the search.
    CalculatePathTask(int id, PathFinder& finder, const TileGrid& grid, Tile start, Tile finish,
                      std::function<bool()> cancelled)
        : _id(id), _finder(finder), _grid(grid), _start(start), _finish(finish), _cancelled(std::move(cancelled)) {}

    void execute() override;

    int id() const override { return _id; }
    std::string name() const override;
    /// In the form that `MapWorkerProperty::data()` describes.
    SharedBytes result() const override { return _result; }

private:
    int _id;
    PathFinder& _finder;
    const TileGrid& _grid;
    Tile _start;
    Tile _finish;
    std::function<bool()> _cancelled;
    SharedBytes _result;
};

} // namespace qm
