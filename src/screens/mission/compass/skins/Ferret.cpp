/*
 * Shows one running clip that turns with the angle, sized by the skin's height and standing on its
 * bottom edge.
 */
#include "screens/mission/compass/skins/Ferret.h"

#include "engine/display/MovieClip.h"
#include "widgets/TextureName.h"

namespace qm {
namespace {

constexpr double FPS = 24;
/// The most that the ferret takes of the skin's height.
constexpr double HEIGHT_SHARE = 0.6;

} // namespace

Ferret::Ferret()
    : CompassBase(TextureName::missions_timber_compass_Background),
      _arrow(addClip(TextureName::FERRET_ANIMATION_PREFIX, FPS)) {}

void Ferret::commitArrowRotation(double angle) {
    _arrow.setRotation(angle);
}

void Ferret::arranged() {
    const double length = _arrow.texture().height();
    _arrow.setScale(scaleWithin(length, HEIGHT_SHARE * actualHeight()));
    // The pivot is in the clip's middle, hence the half. A clip 800 high in a skin of 1000 gets
    // the scale 600 / 800 = 0.75 and y = 1000 - 300 = 700.
    _arrow.setPosition(actualWidth() / 2, actualHeight() - length * _arrow.scale() / 2);
}

} // namespace qm
