/*
 * Computes a turned box's four corners, going round from the top left.
 */
#include "engine/physics/Polygon.h"

namespace qm {

Polygon Polygon::box(Point size, Point center, double rotation) {
    // A size of (4, 2) without rotation gives right (2, 0) and down (0, 1).
    const Point right = Point{std::cos(rotation), std::sin(rotation)} * (size.x / 2);
    const Point down = Point{-std::sin(rotation), std::cos(rotation)} * (size.y / 2);
    Polygon box;
    box.vertices = {center - right - down, center + right - down, center + right + down, center - right + down};
    return box;
}

} // namespace qm
