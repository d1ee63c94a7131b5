/*
 * Plain value arithmetic on a pair of reals, done for x and y separately.
 */
#pragma once

#include <cmath>

namespace qm {

/// A position, an offset or a size.
struct Point {
    double x = 0;
    double y = 0;

    // `hypot` avoids the overflow that squaring large values could cause; (3, 4) gives 5.
    double length() const { return std::hypot(x, y); }

    // Compares exactly, so results that differ by rounding are unequal.
    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Point operator/(Point a, double divisor) { return {a.x / divisor, a.y / divisor}; }
};

} // namespace qm
