#pragma once

#include "base/geometry/Point.h"
#include "base/utils/ScaleMode.h"

namespace qm::ScaleModeUtils {

/// The width and height that content takes in an area. An intrinsic side of 0 or NaN stands for the available one.
Point getScaledSize(ScaleMode scaleMode, double availableWidth, double availableHeight, double intrinsicWidth,
                    double intrinsicHeight);

} // namespace qm::ScaleModeUtils
