/*
 * Runs the path finder to its end in one call and reports the outcome as a single event, either
 * completion with the route as bytes or an error with its text.
 */
#include "workers/map/CalculatePathTask.h"

#include "base/log/Log.h"
#include "workers/map/MapWorkerProtocol.h"

#include <limits>

namespace qm {

namespace {

constexpr std::string_view NOT_FOUND_TEXT = "Path not found";
constexpr std::string_view CANCELLED_TEXT = "Path finding cancelled";

// Writes the count of coordinates and then each one, as four bytes with the highest first. The
// points 3, 258 become 0 0 0 2, 0 0 0 3, 0 0 1 2.
SharedBytes encodeRoute(const std::vector<int>& points) {
    const auto bytes = std::make_shared<Bytes>();
    const auto append = [&](std::size_t number) {
        for (const int shift : {24, 16, 8, 0}) {
            bytes->push_back(static_cast<std::uint8_t>(number >> shift));
        }
    };
    append(points.size());
    for (const int coordinate : points) {
        append(coordinate);
    }
    return bytes;
}

} // namespace

std::string CalculatePathTask::name() const {
    return MapWorkerRequest::CALCULATE_PATH;
}

void CalculatePathTask::execute() {
    try {
        _finder.start(_grid, _start, _finish);
    } catch (const PathFinder::Refusal& refusal) {
        dispatchError(refusal.what(), PathFinder::Refusal::ID);
        return;
    }

    // With no practical limit on steps, only a result or the callback ends the search.
    const PathFinder::Status status = _finder.advance(std::numeric_limits<int>::max(), _cancelled);
    if (status == PathFinder::Status::FOUND) {
        // Set before the event, whose listener reads it.
        _result = encodeRoute(_finder.route());
        dispatchComplete();
    } else if (status == PathFinder::Status::CANCELLED) {
        log(CANCELLED_TEXT);
        dispatchError(CANCELLED_TEXT);
    } else {
        warning(NOT_FOUND_TEXT);
        dispatchError(NOT_FOUND_TEXT);
    }
}

} // namespace qm
