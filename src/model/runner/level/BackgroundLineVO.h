#pragma once

#include "base/math/Numbers.h"
#include "base/value/ValueObject.h"

namespace qm {

/// One strip of the parallax background: a picture repeated side by side, and others scattered over each tile.
/// Pictures are named without their frame number.
class BackgroundLineVO final : public ValueObject {
public:
    BackgroundLineVO();

    /// Throws `std::runtime_error` when the list of pictures is missing, or they are too many to draw.
    void fromObject(const Value& source) override;

    double y = NOT_A_NUMBER;
    std::string textureName;
    /// At 1 the line moves with the level, at 0 it stands still.
    double ratio = NOT_A_NUMBER;
    /// Whether it is drawn in front of the level.
    bool foreground = false;

    // The scattered pictures.
    std::vector<std::string> items;
    int maxItemsPerTile = 0;
    bool allowOverlap = false;
    double itemMinY = NOT_A_NUMBER;
    double itemMaxY = NOT_A_NUMBER;
    double itemMinScale = NOT_A_NUMBER;
    double itemMaxScale = NOT_A_NUMBER;
    /// Whether a lower picture is a larger one, instead of having a random size.
    bool scaleDependsOnY = false;
};

} // namespace qm
