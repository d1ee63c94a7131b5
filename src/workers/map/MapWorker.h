#pragma once

#include "engine/pathfinding/PathFinder.h"
#include "workers/WorkerProgram.h"

namespace qm {

/// Finds routes on a grid for another thread, each in one go. "MapWorkerProtocol.h" tells how to talk to it.
/// The app itself has no need of it: its `MapProxy` searches between frames.
class MapWorker final : public WorkerProgram {
public:
    explicit MapWorker(Worker& worker) : WorkerProgram(worker, "MapWorker") {}

private:
    void handleRequest(const std::string& name) override;
    void reportUncaughtError(int errorId, const std::string& text) override;

    void setMap();
    void calculatePath();
    bool cancelled() const;

    std::optional<TileGrid> _grid;
    PathFinder _finder;
};

} // namespace qm
