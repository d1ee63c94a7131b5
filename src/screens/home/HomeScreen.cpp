/*
 * Sets up the home screen as a background with a nested navigator over it, and routes the back key
 * into that navigator. The table of sub-screens defines which screen can open which, and so the
 * whole flow from the mission selector to the menu and the debug tools. The screens ask by event
 * and don't refer to one another here.
 */
#include "screens/home/HomeScreen.h"

#include "engine/ui/navigation/StackScreenNavigator.h"
#include "screens/debug/logs/DebugScreen.h"
#include "screens/debug/maps/MapScreen.h"
#include "screens/debug/maps/MapsScreen.h"
#include "screens/debug/maps/NewMapScreen.h"
#include "screens/debug/tuning/SettingsScreen.h"
#include "screens/home/ForestBackground.h"
#include "screens/home/HomeScreenSubScreenName.h"
#include "screens/home/information/GameHelpScreen.h"
#include "screens/home/information/LegalMentionsScreen.h"
#include "screens/home/information/Slides2018Screen.h"
#include "screens/home/menu/MenuScreen.h"
#include "screens/home/selector/MissionSelectorScreen.h"
#include "screens/loader/LoaderScreen.h"
#include "services/navigation/IQMScreen.h"
#include "services/navigation/NavigationEvent.h"
#include "widgets/LayoutData.h"

namespace qm {

using namespace HomeScreenSubScreenName;

// The forest is placed before the navigator so that it lies behind it. The sub-screens are
// registered before the root is set, since the root is chosen by its id.
void HomeScreen::initialize() {
    setBackButtonHandler([this] { backKeyHandler(); });
    place<ForestBackground>(LayoutData::ANCHOR_FILL_PARENT);
    _navigator = &place<StackScreenNavigator>(LayoutData::ANCHOR_FILL_PARENT);
    _navigator->setTransitions(ScreenTransition::slideLeft(), ScreenTransition::slideRight());
    addSubScreens();
    _navigator->setRootScreen(MISSION_SELECTOR);
}

void HomeScreen::addSubScreens() {
    constexpr std::string_view GO_BACK = NavigationEvent::GO_BACK;
    constexpr ScreenTransition UP = ScreenTransition::slideUp();
    constexpr ScreenTransition DOWN = ScreenTransition::slideDown();
    constexpr ScreenTransition FADE = ScreenTransition::crossFade();

    // The screen, the screens it may open, the event that closes it, and how it comes and goes.
    const std::pair<std::string_view, StackScreenNavigator::Item> subScreens[] = {
        {LOADER, {makeScreen<LoaderScreen>, {LOADER}, {}, UP}},
        {MISSION_SELECTOR, {makeScreen<MissionSelectorScreen>, {MENU, SLIDES_2018, GAME_HELP}}},
        {MENU, {makeScreen<MenuScreen>, {LEGAL_MENTIONS, SETTINGS, DEBUG_MENU, MAPS}, GO_BACK, DOWN, UP}},
        {LEGAL_MENTIONS, {makeScreen<LegalMentionsScreen>, {}, GO_BACK}},
        {MAPS, {makeScreen<MapsScreen>, {NEW_MAP, MAP}, GO_BACK}},
        {NEW_MAP, {makeScreen<NewMapScreen>, {MAP}, GO_BACK}},
        {MAP, {makeScreen<MapScreen>, {}, GO_BACK}},
        {SETTINGS, {makeScreen<SettingsScreen>, {}, GO_BACK}},
        {DEBUG_MENU, {makeScreen<DebugScreen>, {}, GO_BACK}},
        {SLIDES_2018, {makeScreen<Slides2018Screen>, {}, GO_BACK, UP, DOWN}},
        {GAME_HELP, {makeScreen<GameHelpScreen>, {}, GO_BACK, FADE, FADE}},
    };
    // A new sub-screen needs its own entry in the table and its id in the list of each screen that
    // may open it; the menu, for example, lists MAPS, and MAPS lists NEW_MAP and MAP.
    for (const auto& [id, item] : subScreens) {
        _navigator->addScreen(id, item);
    }
}

// A screen that implements IQMScreen decides for itself what the back key does, and by returning
// an empty function it makes the key do nothing. For other screens the navigator pops the top one.
void HomeScreen::backKeyHandler() {
    if (auto* screen = dynamic_cast<IQMScreen*>(_navigator->activeScreen())) {
        if (const std::function<void()> goBack = screen->onBackButtonTriggered()) {
            goBack();
        }
    } else {
        _navigator->popScreen();
    }
}

} // namespace qm
