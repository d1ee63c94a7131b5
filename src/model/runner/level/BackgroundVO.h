#pragma once

#include "base/graphics/Color.h"
#include "model/runner/level/BackgroundLineVO.h"

namespace qm {

/// The scenery of a level: parallax lines between two plain fills.
class BackgroundVO final : public ValueObject {
public:
    BackgroundVO();

    /// Throws `std::runtime_error` when the lines are missing, or one of them cannot be read.
    void fromObject(const Value& source) override;

    double playerY = NOT_A_NUMBER;
    /// The fill below the lowest line.
    Color foregroundColor = 0;
    /// The fill above the highest line.
    Color backgroundColor = 0;
    /// Whether the upper fill is a ceiling that hides the hero.
    bool isCave = false;
    /// Back to front.
    std::vector<BackgroundLineVO> lines;
};

} // namespace qm
