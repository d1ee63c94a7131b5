/*
 * Plays the same clip twice, once as the bird and once, tinted and small, as its shadow. Both turn
 * by the same angle, and the shadow takes its size and horizontal place from the bird.
 */
#include "screens/mission/compass/skins/Eagle.h"

#include "engine/display/MovieClip.h"
#include "widgets/Colors.h"
#include "widgets/TextureName.h"

namespace qm {
namespace {

constexpr double FPS = 12;
/// The most that the wings take of the skin's width.
constexpr double WIDTH_SHARE = 0.6;
/// Shares of the skin's height.
constexpr double EAGLE_Y = 0.6;
constexpr double SHADOW_Y = 0.8;
// Relative to the eagle's own scale: an eagle shown at 0.6 has a shadow at 0.6 × 0.16 = 0.096.
constexpr double SHADOW_SCALE = 0.16;

} // namespace

// The shadow is declared, and so added, before the eagle, which keeps it underneath.
Eagle::Eagle()
    : CompassBase(TextureName::missions_farwest_compass_Background),
      _arrowShadow(addClip(TextureName::EAGLE_ANIMATION_PREFIX, FPS)),
      _arrow(addClip(TextureName::EAGLE_ANIMATION_PREFIX, FPS)) {
    _arrowShadow.setFilter({.colors = ColorMatrix::tint(Colors::SHADOW), .blur = 0.3});
    _arrowShadow.setAlpha(0.5);
}

void Eagle::commitArrowRotation(double angle) {
    _arrowShadow.setRotation(angle);
    _arrow.setRotation(angle);
}

void Eagle::arranged() {
    // The eagle goes first, since the shadow's scale and x are read from it below.
    _arrow.setScale(scaleWithin(_arrow.texture().width(), WIDTH_SHARE * actualWidth()));
    _arrow.setPosition(actualWidth() / 2, EAGLE_Y * actualHeight());
    _arrowShadow.setScale(_arrow.scale() * SHADOW_SCALE);
    _arrowShadow.setPosition(_arrow.x(), SHADOW_Y * actualHeight());
}

} // namespace qm
