/*
 * Puts a mission's item slots, its name and a back button on a wooden board. setMission() fills
 * the slots, and itemCollected() later finds one by its id, reveals it, starts a particle burst
 * and may call a handler after a delay. Places that depend on the menu's size are worked out in
 * arranged().
 */
#include "screens/mission/menu/TopMenu.h"

#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/ui/controls/LayoutGroup.h"
#include "engine/ui/core/TapToTrigger.h"
#include "model/missions/MissionVO.h"
#include "screens/mission/menu/MissionItemRenderer.h"
#include "services/Globals.h"
#include "services/assets/Assets.h"
#include "widgets/ItemCollectedParticleSystem.h"
#include "widgets/TextureName.h"
#include "widgets/buttons/BackButton.h"
#include "widgets/labels/SubaccuzLabel.h"

namespace qm {
namespace {

/// What the board's picture has for its shadow, on the right and below.
constexpr Point BOARD_SHADOW{10, 20};
/// Two rows of four slots.
constexpr Point ITEMS_SIZE{260, 110};
constexpr double ITEMS_GAP_BELOW = 15;
constexpr double BACK_BUTTON_LEFT = 20;
constexpr double BACK_BUTTON_BOTTOM = 40;
/// From the middle of the board, level with the back button.
constexpr Point LABEL_OFFSET{-20, 5};

} // namespace

TopMenu::TopMenu(const Signal<>& goBackSignal)
    : _background(add<Image>(Assets::getTexture(TextureName::missions_shared_WoodenBackground))),
      _itemsGroup(add<LayoutGroup>()), _backButton(add<BackButton>()), _label(add<SubaccuzLabel>(26)) {
    // The size leaves out the picture's shadow, so that centring goes by the visible board: a
    // picture of 500 by 400 makes a menu of 490 by 380.
    setSize(_background.width() - BOARD_SHADOW.x, _background.height() - BOARD_SHADOW.y);
    triggerOnTap(_background);
    listen(_background, Event::TRIGGERED, [this] { dispatchEventWith(SELECT); });

    _itemsGroup.setSize(ITEMS_SIZE.x, ITEMS_SIZE.y);
    // With slots of 50 the gaps fill the area exactly: 4 × 50 + 3 × 20 = 260 across and 2 × 50 +
    // 10 = 110 down.
    _itemsGroup.setLayout(
        TiledRowsLayout{.horizontalGap = 20, .verticalGap = 10, .verticalAlign = VerticalAlign::BOTTOM});
    // The button gets the signal's address, so the signal must outlive it.
    _backButton.goBackSignal = &goBackSignal;
    // Lets a tap on the name reach the board beneath it.
    _label.setTouchable(false);
}

void TopMenu::setMission(const MissionVO& mission) {
    _label.setText(mission.name);
    _itemsGroup.removeChildren();
    // The slots are bare pointers to children of the group, so they must be dropped together with
    // those children.
    _slots.clear();
    for (const MissionItemVO& item : mission.items()) {
        // The group owns the new renderer; the pointer only serves to find it again in
        // itemCollected().
        _slots.push_back(&_itemsGroup.add<MissionItemRenderer>(item, mission.isItemCollected(item.id)));
    }
}

void TopMenu::setItemsAlpha(double alpha) {
    _itemsGroup.setAlpha(alpha);
}

void TopMenu::itemCollected(const MissionItemVO& item, double seconds, std::function<void()> handler) {
    for (MissionItemRenderer* slot : _slots) {
        if (slot->itemId() == item.id) {
            slot->setCollected(true);
            // The burst is given a third of the time until the handler: 1 second out of 3.
            playBurst(*slot, seconds / 3);
        }
    }
    // Only the newest call may have a handler waiting. An earlier one is dropped even when the new
    // call brings none.
    _delayedCall.cancel();
    if (handler) {
        _delayedCall = Globals::animationClock().delayCall(*this, seconds, std::move(handler));
    }
}

void TopMenu::arranged() {
    // The button's height is used on the next line, so its layout must be settled first.
    _backButton.validate();
    _backButton.setPosition(BACK_BUTTON_LEFT, actualHeight() - BACK_BUTTON_BOTTOM - _backButton.height());
    // The items are stacked upwards from the button. In a menu 400 high, a button of 60 stands at
    // 400 - 40 - 60 = 300, and the items at 300 - 15 - 110 = 175.
    _itemsGroup.setPosition((actualWidth() - ITEMS_SIZE.x) / 2, _backButton.y() - ITEMS_GAP_BELOW - ITEMS_SIZE.y);

    // The pivot depends on the size of the text, so the label is validated before it is aligned.
    // Doing both on each pass keeps a new name centred.
    _label.validate();
    _label.alignPivot();
    _label.setPosition(Point{actualWidth() / 2, _backButton.bounds().center().y} + LABEL_OFFSET);
}

void TopMenu::playBurst(const MissionItemRenderer& slot, double seconds) {
    // One burst at a time: the former one is disposed of before its pointer is replaced.
    if (_particleSystem) {
        _particleSystem->dispose();
    }
    _particleSystem = add<ItemCollectedParticleSystem>();
    // The burst is a child of the menu, not of the group, so the slot's middle is taken in the
    // menu's coordinates.
    _particleSystem->setEmitterPosition(slot.boundsIn(*this).center());
    _particleSystem->start(seconds);
    // Like the other animations, the particles move only while the clock advances them.
    Globals::animationClock().add(*_particleSystem);
}

} // namespace qm
