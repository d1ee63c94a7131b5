#pragma once

#include "base/signals/Signal.h"

#include <vector>

namespace qm {

/// Asks for a route between two tiles. The answer may come before `send()` returns.
class CalculatePathSignal final : public Signal<int, int, int, int> {
public:
    void send(int startX, int startY, int finishX, int finishY) const { dispatch(startX, startY, finishX, finishY); }
};

/// Carries a route that was found, as x, y, x, y... from its start tile to its finish tile, both included.
class PathCalculatedSignal final : public Signal<const std::vector<int>&> {
public:
    void send(const std::vector<int>& points) const { dispatch(points); }
};

} // namespace qm
