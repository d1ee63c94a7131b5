/*
 * Builds the skin from three pictures stacked on one common point, of which only the arrow follows
 * the angle. The base class decides the angle and hands it to commitArrowRotation().
 */
#include "screens/mission/compass/skins/AztecArrow.h"

#include "engine/display/Image.h"
#include "widgets/TextureName.h"

namespace qm {
namespace {

constexpr Point ARROW_PIVOT{64, 196};
constexpr Point HEAD_PIVOT{124, 101.5};
/// From the skin's bottom edge up to the middle of the disk.
constexpr double AXIS_HEIGHT = 222;

} // namespace

// The members are initialised in the order of their declaration, so the disk, the arrow and the
// head are added from back to front. The leaves come after them.
AztecArrow::AztecArrow()
    : CompassBase(TextureName::missions_mexican_compass_Background),
      _disk(addImage(TextureName::missions_mexican_compass_Disk)),
      _arrow(addImage(TextureName::missions_mexican_compass_Arrow)),
      _head(addImage(TextureName::missions_mexican_compass_Head)) {
    _disk.alignPivot();
    _arrow.setPivot(ARROW_PIVOT);
    _head.setPivot(HEAD_PIVOT);
    addCover(TextureName::missions_mexican_compass_Leaves);
}

void AztecArrow::commitArrowRotation(double angle) {
    _arrow.setRotation(angle);
}

void AztecArrow::arranged() {
    // Each part is placed by its pivot, so one position lines up all three, and the arrow turns
    // about that same point.
    for (Image* part : {&_disk, &_arrow, &_head}) {
        part->setPosition(actualWidth() / 2, actualHeight() - AXIS_HEIGHT);
    }
}

} // namespace qm
