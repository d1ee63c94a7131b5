#pragma once

#include "base/geometry/Point.h"

#include <algorithm>

namespace qm {

/// An upright rectangle; y grows downward.
struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rectangle fromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point topLeft() const { return {x, y}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr Point size() const { return {width, height}; }
    constexpr bool empty() const { return !(width > 0 && height > 0); }

    /// The left and top edges belong to the rectangle; the right and bottom ones do not.
    constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }

    /// What the two have in common; empty when they do not meet.
    constexpr Rectangle intersection(Rectangle other) const {
        const Rectangle common = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                           std::min(bottom(), other.bottom()));
        return common.empty() ? Rectangle{} : common;
    }

    /// The smallest rectangle around both.
    constexpr Rectangle united(Rectangle other) const {
        return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                         std::max(bottom(), other.bottom()));
    }

    /// Grown by a margin on every side.
    constexpr Rectangle inflated(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    friend constexpr bool operator==(Rectangle, Rectangle) = default;
};

} // namespace qm
