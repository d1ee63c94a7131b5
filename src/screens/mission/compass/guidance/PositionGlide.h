#pragma once

#include "base/geometry/Point.h"

#include <optional>

namespace qm {

/// Calms a position that arrives in jumps: it glides in a straight line from where it stands to each new target.
class PositionGlide {
public:
    /// None before the first target.
    const std::optional<Point>& position() const { return _position; }

    /// The first target is taken at once; a later one is reached in so many seconds.
    void glideTo(Point target, double seconds);
    /// Tells whether the position has moved.
    bool advance(double seconds);

private:
    std::optional<Point> _position;
    Point _origin;
    Point _target;
    double _duration = 0;
    double _elapsed = 0;
};

} // namespace qm
