/*
 * Works out the size of content in an area by comparing their shapes, width divided by height.
 * Missing intrinsic sides are filled in first, since the shape depends on them.
 */
#include "base/utils/ScaleModeUtils.h"

#include <cmath>

namespace qm::ScaleModeUtils {

Point getScaledSize(ScaleMode scaleMode, double availableWidth, double availableHeight, double intrinsicWidth,
                    double intrinsicHeight) {
    if (scaleMode == ScaleMode::STRETCH) {
        return {availableWidth, availableHeight};
    }

    // The comparison is false for 0 and for NaN alike.
    const double width = std::abs(intrinsicWidth) > 0 ? intrinsicWidth : availableWidth;
    const double height = std::abs(intrinsicHeight) > 0 ? intrinsicHeight : availableHeight;
    if (scaleMode == ScaleMode::NONE) {
        return {width, height};
    }

    const double aspect = width / height, availableAspect = availableWidth / availableHeight;
    // Content of 200 x 100 in an area of 100 x 100 has the shapes 2 and 1: LETTERBOX takes the
    // full width and gives 100 x 50, ZOOM the full height and gives 200 x 100.
    const bool takesFullWidth = scaleMode == ScaleMode::ZOOM ? aspect < availableAspect : aspect > availableAspect;
    if (takesFullWidth) {
        return {availableWidth, availableWidth / aspect};
    }
    return {availableHeight * aspect, availableHeight};
}

} // namespace qm::ScaleModeUtils
