/*
 * Builds the root view: a theme, and a navigator that knows the root screens by name. Each screen
 * is registered as a factory rather than as a finished object. `initScreens()` must run before
 * `showHomeScreen()`, which names a screen that is registered there.
 */
#include "app/Application.h"

#include "screens/debug/logs/DebugScreen.h"
#include "screens/debug/tuning/SettingsScreen.h"
#include "screens/home/HomeScreen.h"
#include "screens/loader/LoaderScreen.h"
#include "screens/mission/MissionScreen.h"
#include "screens/prize/AllMissionsCompleteCharacterScreen.h"
#include "screens/prize/PrizeCharacterScreen.h"
#include "screens/prize/PrizeScreen.h"
#include "screens/runner/RunnerGameScreen.h"
#include "services/navigation/ScreenName.h"
#include "widgets/LayoutData.h"
#include "widgets/Transitions.h"

namespace qm {

// The theme is declared first and so is made before the navigator. `place` creates the navigator,
// and this class keeps only a reference to it.
Application::Application(Stage& stage)
    : _theme(stage), _navigator(place<StackScreenNavigator>(LayoutData::ANCHOR_FILL_PARENT)) {}

void Application::initScreens() {
    _navigator.addScreen(ScreenName::LOADER.value(), {.create = makeScreen<LoaderScreen>});
    _navigator.addScreen(ScreenName::HOME.value(),
                         {.create = makeScreen<HomeScreen>, .popTransition = Transitions::FADE_THROUGH_BLACK});

    _navigator.addScreen(ScreenName::MISSION.value(), {.create = makeScreen<MissionScreen>});
    _navigator.addScreen(ScreenName::SETTINGS.value(), {.create = makeScreen<SettingsScreen>});
    _navigator.addScreen(ScreenName::ALL_MISSIONS_COMPLETE.value(),
                         {.create = makeScreen<AllMissionsCompleteCharacterScreen>});
    _navigator.addScreen(ScreenName::PRIZE.value(), {.create = makeScreen<PrizeScreen>});
    _navigator.addScreen(ScreenName::PRIZE_CHARACTER.value(), {.create = makeScreen<PrizeCharacterScreen>});
    _navigator.addScreen(ScreenName::DEBUG.value(), {.create = makeScreen<DebugScreen>});
    _navigator.addScreen(ScreenName::RUNNER_GAME.value(), {.create = makeScreen<RunnerGameScreen>});
    // Has to follow the registrations, since the loader's name must be known before it can become
    // the root.
    _navigator.setRootScreen(ScreenName::LOADER.value());
}

void Application::showHomeScreen() {
    _navigator.replaceScreen(ScreenName::HOME.value(), Transitions::FADE_THROUGH_BLACK);
}

} // namespace qm
