/*
 * Keeps the latest map on the worker's thread and answers each path request with a search of it. A
 * search fills its whole turn, so the map cannot be replaced under it, and cancelling has to go
 * through a shared property instead of a message.
 */
#include "workers/map/MapWorker.h"

#include "base/value/Conversions.h"
#include "workers/map/CalculatePathTask.h"
#include "workers/map/MapWorkerProtocol.h"

namespace qm {

void MapWorker::handleRequest(const std::string& name) {
    if (name == MapWorkerRequest::SET_MAP) {
        setMap();
    } else if (name == MapWorkerRequest::CALCULATE_PATH) {
        calculatePath();
    }
}

void MapWorker::reportUncaughtError(int errorId, const std::string& text) {
    reply(MapWorkerEvent::ERROR, 0, errorId, text);
}

void MapWorker::setMap() {
    // Each call takes the next message, so these lines must keep the order in which the items are
    // sent.
    const int width = intOf(receive());
    const int height = intOf(receive());
    const std::vector<int> walkableIndices = intsOf(receive());
    _grid = TileGrid(width, height, walkableIndices);
}

void MapWorker::calculatePath() {
    const int id = intOf(receive());
    // What stands between braces is evaluated from left to right.
    const Tile start{intOf(receive()), intOf(receive())};
    const Tile finish{intOf(receive()), intOf(receive())};
    // While this is true, cancelled() stops the search, so a value left from earlier is cleared
    // first.
    worker().setSharedProperty(MapWorkerProperty::PATH_CALCULATION_IN_PROGRESS, false);
    // Checked only after all items are taken, or the rest would be read as the next request's
    // name.
    if (!_grid) {
        throw std::logic_error("There is no map to search");
    }

    CalculatePathTask task(id, _finder, *_grid, start, finish, [this] { return cancelled(); });
    listen(task, Event::COMPLETE, [&] {
        // The bytes are in place before the reply that tells the controller to fetch them.
        worker().setSharedProperty(MapWorkerProperty::data(id), task.result());
        reply(MapWorkerEvent::COMPLETE, task.name(), id);
    });
    listen<TaskProgressEvent>(task, TaskProgressEvent::PROGRESS, [&](const TaskProgressEvent& event) {
        reply(MapWorkerEvent::PROGRESS, task.name(), id, event.bytesLoaded, event.bytesTotal);
    });
    listen<TaskErrorEvent>(task, TaskErrorEvent::ERROR, [&](const TaskErrorEvent& event) {
        reply(MapWorkerEvent::ERROR, task.name(), id, event.errorId, event.text);
    });
    task.execute();
}

bool MapWorker::cancelled() const {
    return worker().isTerminating() ||
           worker().getSharedProperty<bool>(MapWorkerProperty::PATH_CALCULATION_IN_PROGRESS);
}

} // namespace qm
