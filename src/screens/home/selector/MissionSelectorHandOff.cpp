/*
 * Plays the transition from choosing a mission to loading it. Both loadMission() and loadGame()
 * block touches, clear away the browsing controls and send a growing copy of the island to the
 * middle, then dispatch their load signal when the notice or the preloader has arrived.
 * setProgress() feeds whichever of the two was made, and when the first notice is full the second
 * takes its place.
 */
#include "screens/home/selector/MissionSelectorScreen.h"

#include "engine/animation/AnimationClock.h"
#include "screens/home/selector/IslandsScrollContainer.h"
#include "screens/home/selector/SafetyWarning1.h"
#include "screens/home/selector/SafetyWarning2.h"
#include "services/Globals.h"
#include "widgets/buttons/ToggleSoundButton.h"
#include "widgets/preloader/Preloader.h"

namespace qm {
namespace {

// Times are in seconds, and shares are of the screen's size.
constexpr double FLASH_TIME = 0.5;
constexpr double GROW_TIME = 1;
constexpr double NOTICE_FADE_TIME = 1;
constexpr double GROWN_ISLAND_SHARE = 0.9;
constexpr double NOTICE_DROP_SHARE = 0.1;
constexpr double PRELOADER_SHARE = 0.5;
constexpr double PRELOADER_MARGIN = 20;

} // namespace

void MissionSelectorScreen::setProgress(double progress) {
    if (_preloader) {
        _preloader->setPercent(progress);
    }
    // The first notice is hidden once the second has replaced it, so a repeated report of 1 does
    // not make another. The test is for exactly 1; 0.99 still counts as loading.
    if (_firstNotice && _firstNotice->visible()) {
        _firstNotice->setProgress(progress);
        if (progress == 1) {
            showSecondNotice();
        }
    }
}

void MissionSelectorScreen::loadMission(const Mission& mission) {
    AnimationClock& clock = Globals::animationClock();
    setTouchable(false);
    for (Control* control : browsingControls()) {
        control->setVisible(false);
    }

    // The copy fades over both stages, 1 + 1 = 2 seconds. The notice waits for the first and
    // appears during the second, so loading begins as the island vanishes.
    clock.tween(growIsland(mission), GROW_TIME + NOTICE_FADE_TIME).alpha(0);

    _firstNotice = &place<SafetyWarning1>({.horizontalCenter = 0, .verticalCenter = NOTICE_DROP_SHARE * height()});
    _firstNotice->setAlpha(0);
    clock.tween(*_firstNotice, NOTICE_FADE_TIME)
        .alpha(1)
        .transition(Transition::EASE_IN)
        .delay(GROW_TIME)
        .onComplete([this, mission] { loadCatchItemGameSignal.dispatch(mission); });
}

void MissionSelectorScreen::loadGame(const Mission& mission) {
    AnimationClock& clock = Globals::animationClock();
    setTouchable(false);
    for (Control* control : browsingControls()) {
        clock.tween(*control, GROW_TIME).alpha(0).transition(Transition::EASE_OUT);
    }

    growIsland(mission);

    _preloader = &place<Preloader>({.horizontalCenter = 0});
    _preloader->setLogoVisible(false);
    _preloader->setWidth(PRELOADER_SHARE * width());
    _preloader->setY(height());
    // Settles the height, which the tween's target needs. Until the tween ends the layout data
    // holds no vertical rule that could fight it.
    _preloader->validate();
    clock.tween(*_preloader, GROW_TIME)
        .y(height() - _preloader->height() - PRELOADER_MARGIN)
        .transition(Transition::EASE_OUT_BACK)
        .onComplete([this, mission] {
            // The same place as the tween's end, but now kept by the layout if the screen changes
            // size.
            _preloader->setLayoutData({.bottom = PRELOADER_MARGIN, .horizontalCenter = 0});
            loadRunnerGameSignal.dispatch(mission);
        });
}

std::vector<Control*> MissionSelectorScreen::browsingControls() const {
    return {_soundButton, _menuButton, _buttonsRow, _missionName, _carousel, _starsRow, _logo};
}

/// Puts a copy of the island over the one in the carousel's middle; it flashes white and grows into the screen's.
IslandItemRenderer& MissionSelectorScreen::growIsland(const Mission& mission) {
    const DisplayObject* origin = _carousel->centerIsland();
    // Inserted at the name's index, hence above the carousel and below the name and the buttons.
    auto& copy = addChildAt(makeOwned<IslandItemRenderer>(mission), childIndex(*_missionName));
    copy.setIncludeInLayout(false);
    copy.alignPivot();
    copy.setPosition((origin ? origin : _carousel)->boundsIn(*this).center());
    copy.setWhiteTint(1);

    AnimationClock& clock = Globals::animationClock();
    clock.tween(copy, FLASH_TIME)
        .property(&IslandItemRenderer::whiteTint, &IslandItemRenderer::setWhiteTint, 0)
        .transition(Transition::EASE_OUT);
    // On a screen 400 wide with slots of 240, the copy grows by 0.9 * 400 / 240 = 1.5, to 360.
    clock.tween(copy, GROW_TIME)
        .position(localBounds().center())
        .scale(GROWN_ISLAND_SHARE * width() / copy.width())
        .transition(Transition::EASE_OUT);
    return copy;
}

void MissionSelectorScreen::showSecondNotice() {
    // Undoes the block set by loadMission(), so that the second notice can be answered.
    setTouchable(true);
    _firstNotice->setVisible(false);
    auto& notice = place<SafetyWarning2>(_firstNotice->layoutData());
    notice.setHeight(_firstNotice->height());
    listen(notice, Event::COMPLETE, [this] { showMissionSignal.dispatch(); });
}

} // namespace qm
