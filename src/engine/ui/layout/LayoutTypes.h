#pragma once

#include "base/math/Numbers.h"

#include <optional>

namespace qm {

/// `JUSTIFY` stretches the children across a column; along a row it counts as `LEFT`.
enum class HorizontalAlign { LEFT, CENTER, RIGHT, JUSTIFY };
/// `JUSTIFY` stretches the children across a row; along a column it counts as `TOP`.
enum class VerticalAlign { TOP, MIDDLE, BOTTOM, JUSTIFY };

/// The share of the spare room that lies before something so aligned.
constexpr double leadingShare(HorizontalAlign align) {
    return align == HorizontalAlign::CENTER ? 0.5 : align == HorizontalAlign::RIGHT ? 1 : 0;
}
constexpr double leadingShare(VerticalAlign align) {
    return align == VerticalAlign::MIDDLE ? 0.5 : align == VerticalAlign::BOTTOM ? 1 : 0;
}

enum class Axis { X, Y };

constexpr Axis across(Axis axis) {
    return axis == Axis::X ? Axis::Y : Axis::X;
}

/// A width and a height that code written for either axis can index.
template <typename T>
struct Dimensions {
    T width{};
    T height{};

    constexpr T& operator[](Axis axis) { return axis == Axis::X ? width : height; }
    constexpr const T& operator[](Axis axis) const { return axis == Axis::X ? width : height; }
    bool operator==(const Dimensions&) const = default;
};

using Extent = Dimensions<double>;
/// A size of which either side may be left open.
using PartialExtent = Dimensions<std::optional<double>>;

/// The smallest size that holds either of two.
constexpr Extent covering(Extent a, Extent b) {
    return {a.width > b.width ? a.width : b.width, a.height > b.height ? a.height : b.height};
}

/// Room kept free inside a control's edges.
struct Padding {
    double top = 0;
    double right = 0;
    double bottom = 0;
    double left = 0;

    static constexpr Padding all(double length) { return {length, length, length, length}; }
    constexpr double leading(Axis axis) const { return axis == Axis::X ? left : top; }
    constexpr double total(Axis axis) const { return axis == Axis::X ? left + right : top + bottom; }
    constexpr Extent around(Extent content) const {
        return {content.width + total(Axis::X), content.height + total(Axis::Y)};
    }
    bool operator==(const Padding&) const = default;
};

/// What is settled about a control's size before it looks at its content.
struct SizeLimits {
    PartialExtent fixed{};
    Extent minimum{};
    Extent maximum{INFINITE, INFINITE};

    /// The length along an axis, given what the content would like.
    constexpr double resolve(Axis axis, double wanted) const {
        const double capped = wanted < maximum[axis] ? wanted : maximum[axis];
        return fixed[axis].value_or(capped > minimum[axis] ? capped : minimum[axis]);
    }
    constexpr Extent resolve(Extent wanted) const {
        return {resolve(Axis::X, wanted.width), resolve(Axis::Y, wanted.height)};
    }
};

} // namespace qm
