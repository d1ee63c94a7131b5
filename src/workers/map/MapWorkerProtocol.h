#pragma once

#include "workers/WorkerProtocol.h"

#include <string>

namespace qm {

struct MapWorkerProperty : WorkerProperty {
    /// The controller sets it to true to cancel the running search. Each new request for a route clears it.
    static constexpr const char* PATH_CALCULATION_IN_PROGRESS = "pathCalculationInProgress";

    /// Holds the route found for a request, until the controller removes it: big-endian 32-bit integers, first how many
    /// follow, then x, y of each tile.
    static std::string data(int id) { return "data_" + std::to_string(id); }
};

struct MapWorkerRequest : WorkerRequest {
    /// Items: width, height, the list of walkable indices. No reply.
    static constexpr const char* SET_MAP = "setMap";
    /// Items: an id, then x and y of the start and of the finish.
    static constexpr const char* CALCULATE_PATH = "calculatePath";
};

/// The replies:
///
///     "complete", the request's name, its id
///     "error", the request's name, its id, an error id, a text
///     "progress", the request's name, its id, loaded, total    (a search sends none)
///     "error", 0, an error id, a text                          (an error outside any search)
using MapWorkerEvent = WorkerEvent;

} // namespace qm
