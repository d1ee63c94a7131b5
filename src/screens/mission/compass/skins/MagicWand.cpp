/*
 * Turns a wand and its separate shadow picture by the same angle, each about its own middle.
 */
#include "screens/mission/compass/skins/MagicWand.h"

#include "engine/display/Image.h"
#include "widgets/TextureName.h"

namespace qm {
namespace {

constexpr Point SHADOW_OFFSET{-20, 20};

} // namespace

MagicWand::MagicWand()
    : CompassBase(TextureName::missions_driller_compass_Background),
      _arrowShadow(addImage(TextureName::missions_driller_compass_WandShadow)),
      _arrow(addImage(TextureName::missions_driller_compass_Wand)) {
    _arrowShadow.alignPivot();
    // Multiplying lets the background show through, darkened.
    _arrowShadow.setBlendMode(BlendMode::MULTIPLY);
    _arrow.alignPivot();
}

void MagicWand::commitArrowRotation(double angle) {
    _arrowShadow.setRotation(angle);
    _arrow.setRotation(angle);
}

void MagicWand::arranged() {
    _arrow.setPosition(localBounds().center());
    // The offset is added in the skin's coordinates and does not turn with the wand, so the shadow
    // falls to the lower left at every angle.
    _arrowShadow.setPosition(_arrow.position() + SHADOW_OFFSET);
}

} // namespace qm
