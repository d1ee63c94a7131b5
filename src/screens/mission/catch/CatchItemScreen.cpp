/*
 * Turns the phone's orientation into the game's camera, and the item's reported place into a hint
 * and two arrows. The setters only store a value and set its flag, and `draw()` then hands it to
 * the game. In the other direction the scene's reports reach `itemMoved()`, which corrects the
 * game's guess about the edges and has the hints redrawn. A touch near the item starts the
 * collection, after which the hints disappear.
 */
#include "screens/mission/catch/CatchItemScreen.h"

#include "engine/ui/controls/ImageLoader.h"
#include "screens/mission/BottomBar.h"
#include "screens/mission/catch/CatchItemGame.h"
#include "services/PlatformUtils.h"
#include "services/assets/Assets.h"
#include "services/locale/Translate.h"
#include "widgets/TextureName.h"

namespace qm {

namespace {

using Horizontal = ItemPosition::Horizontal;
using Vertical = ItemPosition::Vertical;

struct ArrowPose {
    Placement placement;
    double rotation;
};

// The arrow's picture points up when it is not turned, so each pose pairs an edge with the turn
// that faces it: -π/2 is a quarter turn to the left.
constexpr ArrowPose POINTING_LEFT{{.left = 10, .verticalCenter = 0}, -PI / 2};
constexpr ArrowPose POINTING_RIGHT{{.right = 10, .verticalCenter = 0}, PI / 2};
constexpr ArrowPose POINTING_DOWN{{.bottom = 50, .horizontalCenter = 0}, PI};

/// Just clear of the mission's top menu, which hangs lower on a phone with a notch.
ArrowPose pointingUp() {
    return {{.top = PlatformUtils::isIPhoneX() ? 130 : 100, .horizontalCenter = 0}, 0};
}

void pose(Control& arrow, bool visible, const ArrowPose& pose) {
    arrow.setVisible(visible);
    arrow.setLayoutData(pose.placement);
    arrow.setRotation(pose.rotation);
}

} // namespace

void CatchItemScreen::setItem(const MissionItemVO& item) {
    _item = item;
    invalidate(ITEM_FLAG);
}

void CatchItemScreen::setItemAnimationSettings(const ItemAnimationSettingsVO& settings) {
    _itemAnimationSettings.emplace(settings);
    invalidate(ITEM_ANIMATION_SETTINGS_FLAG);
}

void CatchItemScreen::setQuaternion(const Orientation& quaternion) {
    _quaternion = quaternion;
    invalidate(QUATERNION_FLAG);
}

void CatchItemScreen::initialize() {
    auto game = makeOwned<CatchItemGame>();
    // Taken before the move, which leaves `game` empty.
    _game = *game;
    showScene(std::move(game));

    _bottomBar = &place<BottomBar>({.bottom = 15, .horizontalCenter = 0});
    _horizontalArrow = &addArrow();
    _verticalArrow = &addArrow();
}

Control& CatchItemScreen::addArrow() {
    auto& arrow = add<ImageLoader>(Assets::getTexture(TextureName::missions_shared_CatchItemScreenArrow));
    // Validating first settles the size from which the pivot is worked out. The arrow then stays
    // hidden until `drawHints()` knows a position.
    arrow.validate();
    arrow.alignPivot();
    arrow.setVisible(false);
    return arrow;
}

void CatchItemScreen::draw() {
    ItemSceneScreen::draw();
    // The scene is owned by the main layer and not by this screen, so it may be gone already.
    if (!_game) {
        return;
    }
    if (isInvalid(ITEM_ANIMATION_SETTINGS_FLAG) && _itemAnimationSettings) {
        _game->setAnimationSettings(*_itemAnimationSettings);
    }
    if (isInvalid(ITEM_FLAG) && _item) {
        _game->setItem(*_item);
    }
    if (isInvalid(ITEM_POSITION_FLAG)) {
        drawHints();
    }
    if (isInvalid(QUATERNION_FLAG) && _quaternion) {
        _game->setCameraTransform(Camera3D::transformFor(*_quaternion));
    }
}

void CatchItemScreen::drawHints() {
    // Before the first report the default, right and bottom, stands in. It counts as not found, so
    // the bar says to look around, while `guiding` keeps the arrows hidden.
    const ItemPosition position = _itemPosition.value_or(ItemPosition{});
    const bool found = position.isOnScreen();
    _bottomBar->setVisible(!isCollected());
    _bottomBar->setLabel(found ? _("Super, catch it!") : _("Look around you"));
    _bottomBar->setIconTexture(found ? TextureName::missions_shared_HandIcon : TextureName::missions_shared_ArrowsIcon);

    const bool guiding = _itemPosition && !isCollected();
    pose(*_horizontalArrow, guiding && position.horizontal != Horizontal::CENTER,
         position.horizontal == Horizontal::LEFT ? POINTING_LEFT : POINTING_RIGHT);
    pose(*_verticalArrow, guiding && position.vertical != Vertical::MIDDLE,
         position.vertical == Vertical::TOP ? pointingUp() : POINTING_DOWN);
}

// Judges each axis by itself and writes into the game's own position, which has just been reset to
// the nearest edges. On a screen 320 wide, an x of 100 gives CENTER; if y is -20 and the top is
// nearer, only the upward arrow remains. Without a positive depth both edges stand, even if x and
// y fall inside the screen.
void CatchItemScreen::itemMoved(Point place, double depth) {
    ItemPosition& position = _game->itemPosition;
    if (depth > 0 && place.x > 0 && place.x < actualWidth()) {
        position.horizontal = Horizontal::CENTER;
    }
    if (depth > 0 && place.y > 0 && place.y < actualHeight()) {
        position.vertical = Vertical::MIDDLE;
    }
    change(_itemPosition, std::optional(position), ITEM_POSITION_FLAG);
}

void CatchItemScreen::itemTouched() {
    collectItem();
    // The item's position may be the same as before, but the hints must be drawn again now that
    // `isCollected()` is true.
    invalidate(ITEM_POSITION_FLAG);
}

} // namespace qm
