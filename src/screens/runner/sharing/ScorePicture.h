#pragma once

#include "base/geometry/Rectangle.h"
#include "base/graphics/Bitmap.h"

namespace qm {

class DisplayObject;
class LayoutGroup;

namespace ScorePicture {

/// Dresses the results with the park's logo and the banner above it, and photographs the stage over its full width,
/// from the banner down to the caption, which is a child of the results. The logo and the banner are gone afterwards.
Bitmap take(LayoutGroup& results, const Rectangle& logoArea, const DisplayObject& caption);

} // namespace ScorePicture
} // namespace qm
