#pragma once

#include "base/geometry/Point.h"
#include "engine/physics/BodyShape.h"

#include <vector>

namespace qm {

/// A convex shape of three to eight corners.
struct Polygon final : BodyShape {
    /// A box turned clockwise about its centre, by radians.
    static Polygon box(Point size, Point center = {}, double rotation = 0);

    std::vector<Point> vertices;
};

} // namespace qm
