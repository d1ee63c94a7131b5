/*
 * Adds a logo and a banner to the results for the length of one call, draws the whole stage and
 * cuts out the rows from the banner to below the caption.
 */
#include "screens/runner/sharing/ScorePicture.h"

#include "base/math/Numbers.h"
#include "engine/display/Stage2D.h"
#include "screens/runner/sharing/ShareBanner.h"
#include "services/Globals.h"
#include "widgets/Logo.h"

namespace qm::ScorePicture {

namespace {

constexpr double BANNER_GAP = 5;
constexpr double BOTTOM_MARGIN = 10;

} // namespace

Bitmap take(LayoutGroup& results, const Rectangle& logoArea, const DisplayObject& caption) {
    auto& logo = results.place<Logo>({.top = logoArea.y, .left = logoArea.x});
    logo.setSize(logoArea.width, logoArea.height);
    auto& banner = results.place<ShareBanner>({.right = 0, .bottom = {BANNER_GAP, &logo}, .left = 0});
    // The new children get their places here; the bounds read below depend on it.
    results.validate();

    Stage2D& layer = Globals::stage2D();
    // Bounds are scaled to the bitmap's pixels. At a factor of 2, a banner at 10.2 gives 20.4, and
    // the cut begins at row 21.
    const double top = banner.globalBounds().y * layer.contentScaleFactor();
    const double bottom = (caption.globalBounds().bottom() + BOTTOM_MARGIN) * layer.contentScaleFactor();
    const Bitmap whole = layer.drawToBitmap();
    logo.dispose();
    banner.dispose();
    // From the first row that is all banner.
    return whole.cropped(0, toInt32(std::ceil(top)), whole.width, toInt32(bottom - top));
}

} // namespace qm::ScorePicture
