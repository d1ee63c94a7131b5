/*
 * Builds all the pictures of a slot once and then only switches their visibility. The shadow is
 * the item's own picture, flattened, skewed and tinted, and it shares its texture with the icon.
 */
#include "screens/mission/menu/MissionItemRenderer.h"

#include "base/utils/GeometryUtils.h"
#include "engine/display/Image.h"
#include "model/missions/MissionItemVO.h"
#include "services/assets/Assets.h"
#include "widgets/Colors.h"
#include "widgets/TextureName.h"

namespace qm {
namespace {

constexpr Point SLOT_SIZE{50, 50};
constexpr double SHADOW_SKEW = GeometryUtils::degreesToRadians(25);
/// From the middle of the picture's left edge.
constexpr Point SHADOW_OFFSET{8, 2};
constexpr Point PARROT_SHADOW_OFFSET{8, -2};

} // namespace

// The shadow is added first, so it lies behind the icon.
MissionItemRenderer::MissionItemRenderer(const MissionItemVO& item, bool collected)
    : _itemId(item.id), _shadow(add<Image>(Assets::getTexture(TextureName::getMissionItem(item)))),
      _icon(add<Image>(_shadow.texture())),
      _outline(add<Image>(Assets::getTexture(TextureName::getMissionItemOutline(item)))) {
    setSize(SLOT_SIZE.x, SLOT_SIZE.y);
    for (Image* picture : {&_icon, &_outline}) {
        // Centres each picture by its own size: one of 40 by 30 in the slot of 50 by 50 goes to 5,
        // 10.
        picture->setPosition((SLOT_SIZE - picture->texture().size()) / 2);
    }

    const Point offset = _itemId == MissionItemId::PARROT ? PARROT_SHADOW_OFFSET : SHADOW_OFFSET;
    // Needs the icon's x, so the icon must be placed before. With the icon at x = 5 the shadow
    // starts at 13, 27, or at 13, 23 for the parrot.
    _shadow.setPosition(Point{_icon.x(), SLOT_SIZE.y / 2} + offset);
    // Half the height, starting from about the slot's middle, brings the shadow's foot near the
    // icon's.
    _shadow.setScaleY(0.5);
    _shadow.setSkewX(SHADOW_SKEW);
    _shadow.setAlpha(0.5);
    _shadow.setFilter({.colors = ColorMatrix::tint(Colors::SHADOW)});

    setCollected(collected);
}

// The outline and the pair of icon and shadow exclude each other, so a slot never shows both
// states.
void MissionItemRenderer::setCollected(bool collected) {
    _shadow.setVisible(collected);
    _icon.setVisible(collected);
    _outline.setVisible(!collected);
}

} // namespace qm
