/*
 * Describes a round body shape by its radius and centre; without arguments the radius is 1.
 */
#pragma once

#include "base/geometry/Point.h"
#include "engine/physics/BodyShape.h"

namespace qm {

struct Circle final : BodyShape {
    explicit Circle(double radius = 1, Point center = {}) : radius(radius), center(center) {}

    double radius;
    Point center;
};

} // namespace qm
