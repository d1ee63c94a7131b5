/*
 * Rounds the exact density scale to the nearest usual one, then bends it on phones to keep their
 * width in points within bounds.
 */
#include "engine/ui/core/ScreenDensityScaleManager.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qm::ScreenDensityScaleManager {
namespace {

constexpr double POINTS_PER_INCH = 160;
constexpr std::array USUAL_SCALES{0.75, 1.0, 1.5, 2.0, 3.0, 4.0};

constexpr double NARROWEST_PHONE = 320; // points
constexpr double USUAL_PHONE = 375;
constexpr double WIDEST_PHONE = 430;
constexpr double NARROWEST_TABLET = 4; // inches

} // namespace

double contentScaleFactor(int width, int height, double density) {
    const double shortSide = std::max(1, std::min(width, height));
    if (!(density > 0)) {
        return shortSide / USUAL_PHONE;
    }
    const double exact = density / POINTS_PER_INCH;
    // At 560 pixels an inch the exact 3.5 lies midway between 3 and 4, and the first, 3, wins. On
    // a phone 1440 pixels wide the clamp below then raises it to about 3.35.
    const double scale = *std::min_element(USUAL_SCALES.begin(), USUAL_SCALES.end(), [exact](double a, double b) {
        return std::abs(a - exact) < std::abs(b - exact);
    });
    if (shortSide / density >= NARROWEST_TABLET) {
        return scale;
    }
    return std::clamp(scale, shortSide / WIDEST_PHONE, shortSide / NARROWEST_PHONE);
}

} // namespace qm::ScreenDensityScaleManager
