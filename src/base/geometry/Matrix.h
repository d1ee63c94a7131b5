#pragma once

#include "base/geometry/Rectangle.h"

namespace qm {

/// A 2D affine transform: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    constexpr Point transform(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }

    /// The upright rectangle around the transformed one.
    constexpr Rectangle transformBounds(Rectangle area) const {
        const Point center = transform(area.center());
        const double width = magnitude(a * area.width) + magnitude(c * area.height);
        const double height = magnitude(b * area.width) + magnitude(d * area.height);
        return {center.x - width / 2, center.y - height / 2, width, height};
    }

    /// This transform, followed by another.
    constexpr Matrix then(const Matrix& next) const {
        const Point origin = next.transform({tx, ty});
        return {next.a * a + next.c * b,
                next.b * a + next.d * b,
                next.a * c + next.c * d,
                next.b * c + next.d * d,
                origin.x,
                origin.y};
    }

    /// The way back. A transform that flattens the plane has none: its result sends every point to NaN or infinity.
    Matrix inverted() const {
        const double factor = 1 / (a * d - b * c);
        return {
            d * factor, -b * factor, -c * factor, a * factor, (c * ty - d * tx) * factor, (b * tx - a * ty) * factor};
    }

    /// How much it enlarges lengths, on average.
    double scale() const { return std::sqrt(std::abs(a * d - b * c)); }

    friend constexpr bool operator==(const Matrix&, const Matrix&) = default;

private:
    static constexpr double magnitude(double value) { return value < 0 ? -value : value; }
};

} // namespace qm
