/*
 * Runs a mission as a set of sub-screens in a navigator, under a dark overlay and a menu that
 * slides down from the top. A single openness from 0 to 1 drives the menu's position, its slots
 * and the overlay, while _topMenuOpened says which end it is heading for. A caught item opens the
 * menu, shines in its slot, and then leads to the collected screen.
 */
#include "screens/mission/MissionScreen.h"

#include "engine/animation/AnimationClock.h"
#include "engine/display/Quad.h"
#include "engine/display/TouchEvent.h"
#include "engine/ui/navigation/ScreenNavigator.h"
#include "screens/mission/MissionSubScreenName.h"
#include "screens/mission/catch/CatchItemScreen.h"
#include "screens/mission/compass/CompassScreen.h"
#include "screens/mission/menu/TopMenu.h"
#include "screens/mission/story/MissionBeforeCatchItemScreen.h"
#include "screens/mission/story/MissionIntroScreen.h"
#include "screens/mission/story/MissionItemCollectedScreen.h"
#include "services/Globals.h"
#include "services/PlatformUtils.h"
#include "services/navigation/NavigationEvent.h"
#include "widgets/Colors.h"

namespace qm {
namespace {

constexpr double MENU_CLOSED_Y = -277;
constexpr double MENU_OPEN_Y = -155;
/// How much lower the menu hangs under a notch.
constexpr double NOTCH_PADDING = 30;
constexpr double OVERLAY_ALPHA = 0.5;

// The seconds that a caught item takes to bring the menu down, and then to shine in its slot.
constexpr double COLLECTED_OPENING_DURATION = 1;
constexpr double COLLECTED_SLOT_DURATION = 3;

} // namespace

void MissionScreen::setData(std::shared_ptr<MissionVO> mission) {
    _mission = std::move(mission);
    invalidate(DATA_FLAG);
}

void MissionScreen::itemCollected(const MissionItemVO& item) {
    // The item is captured by copy, because the handler may run long after the caller's reference
    // is gone. From a closed menu the collected screen follows after 1 + 3 seconds, from an open
    // one after 3.
    openTopMenu(COLLECTED_OPENING_DURATION, [this, item] {
        _topMenu->itemCollected(item, COLLECTED_SLOT_DURATION, [this] { showItemCollectedScreen(); });
    });
}

void MissionScreen::initialize() {
    _navigator = &place<ScreenNavigator>(FILL_PARENT);
    addSubScreens();
    _overlay = &add<Quad>(0, 0, Colors::BLACK);
    _topMenu = &place<TopMenu>({.horizontalCenter = 0}, goBackSignal);
    // Puts the menu and the overlay in their closed state. Both must exist by now, as
    // setOpenness() uses them without a check.
    setOpenness(0);

    listen(*_navigator, NavigationEvent::GO_BACK, [this] { goBackSignal.dispatch(); });
    listen(*_topMenu, TopMenu::SELECT, [this] { _topMenuOpened ? closeTopMenu() : openTopMenu(); });
    listen<TouchEvent>(*this, TouchEvent::TOUCH, [this](const TouchEvent& touch) { touchHandler(touch); });
}

void MissionScreen::draw() {
    // Without a mission nothing is shown. A new one starts again from the intro.
    if (isInvalid(DATA_FLAG) && _mission) {
        _navigator->showScreen(MissionSubScreenName::INTRO);
        _topMenu->setMission(*_mission);
    }
    if (isInvalid(SIZE_FLAG)) {
        _overlay->setSize(actualWidth(), actualHeight());
    }
}

void MissionScreen::addSubScreens() {
    using namespace MissionSubScreenName;
    // The names in the inner braces chain the screens: intro, compass, before the catch, catch,
    // collected, and from there back to the compass for the next item.
    _navigator->addScreen(INTRO, {makeScreen<MissionIntroScreen>, {COMPASS}});
    _navigator->addScreen(COMPASS, {makeScreen<CompassScreen>, {BEFORE_CATCH_ITEM}});
    _navigator->addScreen(BEFORE_CATCH_ITEM, {makeScreen<MissionBeforeCatchItemScreen>, {CATCH_ITEM}});
    _navigator->addScreen(CATCH_ITEM, {makeScreen<CatchItemScreen>, {ITEM_COLLECTED}});
    _navigator->addScreen(ITEM_COLLECTED, {makeScreen<MissionItemCollectedScreen>, {COMPASS}});
}

void MissionScreen::openTopMenu(double seconds, std::function<void()> handler) {
    // The flag is switched before moveTopMenu(), which reads it to choose its target.
    const bool wasOpen = std::exchange(_topMenuOpened, true);
    if (!wasOpen) {
        moveTopMenu(seconds);
    }
    // With the menu already marked as open there is no movement to wait for, so the handler runs
    // at once. Otherwise it is delayed by the same time as the slide.
    if (handler && wasOpen) {
        handler();
    } else if (handler) {
        Globals::animationClock().delayCall(*this, seconds, std::move(handler));
    }
}

void MissionScreen::closeTopMenu() {
    if (std::exchange(_topMenuOpened, false)) {
        moveTopMenu(MENU_DURATION);
    }
}

void MissionScreen::moveTopMenu(double seconds) {
    _overlay->setVisible(true);
    // Only one tween may drive the openness. Without the cancel, closing during the opening would
    // leave two of them pulling in opposite directions.
    _menuTween.cancel();
    _menuTween = Globals::animationClock()
                     .tween(*this, seconds)
                     .property(&MissionScreen::openness, &MissionScreen::setOpenness, _topMenuOpened ? 1 : 0)
                     .transition(Transition::EASE_OUT);
}

void MissionScreen::setOpenness(double openness) {
    _openness = openness;
    const bool hasNotch = PlatformUtils::isIPhoneX();
    // Half open, the menu is at -216, midway between -277 and -155, or at -186 with a notch. The
    // overlay's alpha is then 0.25.
    _topMenu->setY(std::lerp(MENU_CLOSED_Y, MENU_OPEN_Y, openness) + (hasNotch ? NOTCH_PADDING : 0));
    // Hanging lower, the closed menu would show a row of slots beside the notch.
    _topMenu->setItemsAlpha(hasNotch ? openness : 1);
    _overlay->setAlpha(OVERLAY_ALPHA * openness);
    // The overlay stays visible during the closing slide and is hidden only when the openness is
    // back at 0.
    _overlay->setVisible(_topMenuOpened || openness > 0);
}

void MissionScreen::showItemCollectedScreen() {
    // Closing only starts the slide, so the new screen comes in beneath a menu that is still
    // moving up.
    closeTopMenu();
    _navigator->showScreen(MissionSubScreenName::ITEM_COLLECTED);
}

void MissionScreen::touchHandler(const TouchEvent& touch) {
    // The touch is converted to the menu's own coordinates for the test. Touches on the menu are
    // left to its SELECT event, and with the menu closed closeTopMenu() does nothing.
    if (touch.phase == TouchPhase::ENDED && !_topMenu->hitTest(touch.locationIn(*_topMenu))) {
        closeTopMenu();
    }
}

} // namespace qm
