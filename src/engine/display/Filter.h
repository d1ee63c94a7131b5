#pragma once

#include "base/math/Numbers.h"
#include "engine/gpu/ColorMatrix.h"

#include <optional>

namespace qm {

/// Lengths are points of the stage, and the light stays where it is however the object turns.
struct DropShadow {
    double distance = 4;
    /// Radians, clockwise from the right.
    double angle = PI / 4;
    Color color = 0x000000;
    double alpha = 0.5;
    double blur = 1;

    bool operator==(const DropShadow&) const = default;
};

/// Changes the look of an object together with its children: `setFilter({.colors = ColorMatrix::brightness(-1)})`,
/// `setFilter({.shadow = DropShadow{.distance = 8}})`; `setFilter({})` for none.
struct Filter {
    /// Costs next to nothing.
    std::optional<ColorMatrix> colors{};
    /// The deviation of a Gaussian blur, in points of the stage. Blurs and shadows are drawn off the screen and kept
    /// until the object's content changes: moving, turning and fading it are free.
    double blur = 0;
    std::optional<DropShadow> shadow{};
    /// Fades the object as one picture, so that its children do not show through one another.
    bool flatten = false;

    bool operator==(const Filter&) const = default;
};

} // namespace qm
