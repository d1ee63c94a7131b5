/*
 * Deals checkpoints from a shuffled copy of `checkPoints`, which is refilled only when it has run
 * empty.
 */
#include "model/map/MapModel.h"

#include "base/utils/ArrayUtils.h"
#include "base/utils/GeometryUtils.h"

namespace qm {

std::optional<MapCheckPointVO> MapModel::getNextCheckPoint(Point userPoint, double minDistance, double maxDistance) {
    if (_stack.empty()) {
        _stack = checkPoints;
        ArrayUtils::randomize(_stack);
    }
    if (_stack.empty()) {
        return std::nullopt;
    }

    const auto inRange = std::find_if(_stack.begin(), _stack.end(), [&](const MapCheckPointVO& checkPoint) {
        const double distance = GeometryUtils::getDistance(userPoint.x, userPoint.y, checkPoint.x, checkPoint.y);
        return distance >= minDistance && distance <= maxDistance;
    });
    // With distances 5 and 40 and a range of 10 to 30, neither fits, so the front one is dealt.
    const auto chosen = inRange == _stack.end() ? _stack.begin() : inRange;
    // Copied before the erase, which destroys the element and invalidates the iterator.
    const MapCheckPointVO checkPoint = *chosen;
    _stack.erase(chosen);
    return checkPoint;
}

} // namespace qm
