/*
 * Lays out a dial, a needle and an axis cap once, at fixed places, in the constructor. After that
 * only the needle changes, when the base class hands over a new angle.
 */
#include "screens/mission/compass/skins/Compass.h"

#include "engine/display/Image.h"
#include "widgets/TextureName.h"

namespace qm {
namespace {

constexpr double SIZE = 251;
constexpr Rectangle DIAL{0, 0, 339.85, 483};
/// The needle is placed by its picture's pivot, which so lies under the middle of the axis.
constexpr Rectangle NEEDLE{124.9, 201.5, 105, 183.75};
// Its middle is at 114.6 + 10.45 = 125.05 and 187 + 13.625 = 200.625, about a unit from the
// needle's position. Move the two together, or the needle will seem to turn beside its axis.
constexpr Rectangle AXIS{114.6, 187, 20.9, 27.25};

void put(Image& image, const Rectangle& area) {
    image.setSize(area.width, area.height);
    image.setPosition(area.topLeft());
}

} // namespace

Compass::Compass()
    : _dial(addImage(TextureName::missions_pirate_compass_CompassSkin)),
      _arrow(addImage(TextureName::missions_pirate_compass_Arrow)) {
    setSize(SIZE, SIZE);
    put(_dial, DIAL);
    _dial.setFilter({.shadow = DropShadow{.distance = 10, .blur = 2}});
    put(_arrow, NEEDLE);
    _arrow.setFilter({.shadow = DropShadow{.distance = 3, .angle = PI / 2, .alpha = 0.3, .blur = 0.2}});
    // Added after the needle, to cover the point about which it turns. No reference is kept, as it
    // stays put.
    put(addImage(TextureName::missions_pirate_compass_Axis), AXIS);
}

void Compass::commitArrowRotation(double angle) {
    _arrow.setRotation(angle);
}

} // namespace qm
