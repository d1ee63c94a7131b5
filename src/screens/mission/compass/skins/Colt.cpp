#include "screens/mission/compass/skins/Colt.h"

#include "engine/display/Image.h"
#include "widgets/TextureName.h"

namespace qm {
namespace {

/// The most that the shadow and the revolver each take of the skin's width.
constexpr double WIDTH_SHARE = 0.8;
/// A share of the skin's height.
constexpr double COLT_Y = 0.6;

} // namespace

Colt::Colt()
    : CompassBase(TextureName::missions_holdUp_compass_Background, VerticalAlign::BOTTOM),
      _characterShadow(addImage(TextureName::missions_holdUp_compass_CharacterShadow)),
      _colt(addImage(TextureName::missions_holdUp_compass_Colt)) {
    _characterShadow.setAlpha(0.4);
    _characterShadow.alignPivot(0.5, 1);
}

void Colt::commitArrowRotation(double angle) {
    _colt.setRotation(angle);
}

void Colt::arranged() {
    for (Image* part : {&_characterShadow, &_colt}) {
        part->setScale(scaleWithin(part->texture().width(), WIDTH_SHARE * actualWidth()));
    }
    _characterShadow.setPosition(actualWidth() / 2, actualHeight());
    _colt.setPosition(actualWidth() / 2, COLT_Y * actualHeight());
}

} // namespace qm
