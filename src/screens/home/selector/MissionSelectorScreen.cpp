/*
 * Lets the player browse missions on a carousel and starts the selected one, either in the park or
 * as a runner game. Swipes and setters change fields and raise flags; draw() then turns the flags
 * into stars, locks and labels. isMissionAvailable() and isRunnerGameAvailable() decide what looks
 * open, while start() and play() check for themselves before they hand over to loadMission() or
 * loadGame(). Give the missions through setData() before selecting one.
 */
#include "screens/home/selector/MissionSelectorScreen.h"

#include "base/text/Utf8.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "model/missions/MissionVO.h"
#include "screens/home/HomeScreenSubScreenName.h"
#include "screens/home/selector/IslandsScrollContainer.h"
#include "services/Globals.h"
#include "services/PlatformUtils.h"
#include "services/alerts/Alert.h"
#include "services/locale/Translate.h"
#include "widgets/Corners.h"
#include "widgets/ItemCollectedParticleSystem.h"
#include "widgets/Logo.h"
#include "widgets/buttons/MissionSelectorScreenButton.h"
#include "widgets/buttons/ToggleSoundButton.h"
#include "widgets/labels/SubaccuzLabel.h"

#include <algorithm>

namespace qm {
namespace {

/// The logo shows only on phones that leave it more height than this.
constexpr double LEAST_LOGO_HEIGHT = 200;
/// How much lower the stars sit under a tall notch.
constexpr double NOTCH_DROP = 20;
constexpr Point BURST_GRAVITY{0, 500};

void explain(const std::string& message, const std::string& title = {}) {
    Alert::show(message, title, {AlertButtonDescriptor::OK()});
}

void explainLock(const std::string& message, const std::string& title) {
    explain(message, title);
    Assets::getSound("LOCKED").play();
}

} // namespace

void MissionSelectorScreen::setData(std::vector<Mission> missions) {
    _missions = std::move(missions);
    // The list is stored first because the factory reads it by index when the carousel needs a
    // renderer.
    _carousel->setItems(static_cast<int>(_missions.size()),
                        [this](int index) { return createIsland(_missions[index]); });
}

void MissionSelectorScreen::setSelectedMission(const Mission& mission, double animationDuration) {
    // The mission must be one of those given to setData(), as its position becomes the carousel's
    // index.
    const auto found = std::find(_missions.begin(), _missions.end(), mission);
    _carousel->selectIndex(static_cast<int>(found - _missions.begin()), animationDuration);
    change(_selectedMission, mission, SELECTED_MISSION_FLAG);
}

bool MissionSelectorScreen::soundEnabled() const {
    return _soundButton->soundEnabled();
}

void MissionSelectorScreen::setSoundEnabled(bool enabled) {
    _soundButton->setSoundEnabled(enabled);
}

void MissionSelectorScreen::showLastStarAppearanceAnimation(double animationDuration,
                                                            std::function<void()> completeHandler) {
    // Brings the stars row up to the present count first, or lastStar() would return the star
    // before the new one.
    validate();
    AnimationClock& clock = Globals::animationClock();
    if (DisplayObject* star = lastStar()) {
        star->setAlpha(0);
        clock.tween(*star, animationDuration).alpha(1);

        if (_burst) {
            _burst->dispose();
        }
        _burst = add<ItemCollectedParticleSystem>();
        _burst->setGravity(BURST_GRAVITY);
        moveBurstToLastStar();
        clock.add(*_burst);
        _burst->start(animationDuration);
    }
    // Cancels a handler still waiting from an earlier call, even if this call brings none. Without
    // stars there is nothing to animate, yet the handler still runs after the same time.
    _starRevealed.cancel();
    if (completeHandler) {
        _starRevealed = clock.delayCall(*this, animationDuration, std::move(completeHandler));
    }
}

void MissionSelectorScreen::initialize() {
    _carousel = &add<IslandsScrollContainer>();
    _missionName = &add<SubaccuzLabel>(36);
    _missionName->setTouchable(false);
    addButtonsRow();
    // Laid out from the bottom up: the name rests on the buttons and the carousel on the name, so
    // the row must exist before this point. The logo in addTopControls() in turn needs the
    // carousel.
    _missionName->setLayoutData({.bottom = {30, _buttonsRow}, .horizontalCenter = 0});
    _carousel->setLayoutData({.right = 0, .bottom = {0, _missionName}, .left = 0});
    addTopControls();

    listen(*_carousel, Event::CHANGE,
           [this] { change(_selectedMission, _missions.at(_carousel->selectedIndex()), SELECTED_MISSION_FLAG); });
}

void MissionSelectorScreen::addButtonsRow() {
    constexpr Placement SPRING{.percentWidth = 100};

    _buttonsRow = &place<LayoutGroup>({.right = 0, .bottom = 36, .left = 0});
    _buttonsRow->setLayout(HorizontalLayout{.gap = 2});
    _buttonsRow->place<LayoutGroup>(SPRING);
    // An empty place as wide as the help button keeps the two large buttons centred.
    auto& counterweight = _buttonsRow->add<LayoutGroup>();
    counterweight.setWidth(Assets::getTexture(TextureName::INFO_BUTTON).width());
    _startButton = &_buttonsRow->add<MissionSelectorScreenButtonGreen>();
    auto& spacer = _buttonsRow->place<LayoutGroup>({.percentWidth = 3});
    _playButton = &_buttonsRow->add<MissionSelectorScreenButtonOrange>();
    auto& helpButton = _buttonsRow->add<QMButton>(TextureName::INFO_BUTTON);
    _buttonsRow->place<LayoutGroup>(SPRING);
    // What the tutorial does without. With the counterweight gone as well, the start button stands
    // centred between the two springs.
    _runnerGameControls = {&counterweight, &spacer, _playButton, &helpButton};

    _playButton->setLabel(Utf8::toUpperCase(_("Play")));
    listen(*_startButton, Event::TRIGGERED, [this] { start(); });
    listen(*_playButton, Event::TRIGGERED, [this] { play(); });
    listen(helpButton, Event::TRIGGERED, [this] { dispatchEventWith(HomeScreenSubScreenName::GAME_HELP); });
}

void MissionSelectorScreen::addTopControls() {
    _menuButton = &place<QMButton>(Corners::TOP_LEFT, TextureName::MENU_BUTTON);
    listen(*_menuButton, Event::TRIGGERED, [this] { dispatchEventWith(HomeScreenSubScreenName::MENU); });

    _soundButton = &place<ToggleSoundButton>(Corners::TOP_RIGHT);
    // The signal is sent from here and not from setSoundEnabled(), so code that sets the state
    // does not hear its own change.
    listen(*_soundButton, Event::TRIGGERED, [this] {
        setSoundEnabled(!soundEnabled());
        soundEnabledChangedSignal.dispatch(soundEnabled());
    });

    const double drop = PlatformUtils::isIPhoneX() ? NOTCH_DROP : 0;
    _starsRow = &place<LayoutGroup>({.horizontalCenter = 0, .verticalCenter = {drop, _menuButton}});
    _starsRow->setLayout(HorizontalLayout{.gap = 10});

    // Stretched between stars and carousel, so its height is whatever they leave; arranged()
    // judges by that height.
    _logo = &place<Logo>({.top = {10, _starsRow}, .bottom = {0, _carousel}, .horizontalCenter = 0, .percentWidth = 80});
    _logo->setTouchable(false);
}

Owned<Control> MissionSelectorScreen::createIsland(const Mission& mission) {
    auto island = makeOwned<IslandItemRenderer>(mission);
    // Renderers come and go with the view, so a new one takes its lock state here and draw()
    // updates those already in view.
    updateLock(*island);
    listen(*island, Event::TRIGGERED, [this, mission] {
        // A tap starts the selected island at rest; on a neighbour or during a scroll it does
        // nothing here.
        if (mission == _selectedMission && !_carousel->isScrolling()) {
            start();
        }
    });
    return island;
}

void MissionSelectorScreen::draw() {
    if (isInvalid(STARS_COUNT_FLAG)) {
        showStars();
    }
    // Stars count too, since a single one opens every runner game.
    const bool locksChanged = isInvalid(STARS_COUNT_FLAG) || isInvalid(IS_IN_PARK_FLAG);
    if (locksChanged) {
        _carousel->iterateIslands([this](IslandItemRenderer& island) { updateLock(island); });
    }
    if (_selectedMission && (locksChanged || isInvalid(SELECTED_MISSION_FLAG))) {
        showSelectedMission();
    }
}

void MissionSelectorScreen::arranged() {
    moveBurstToLastStar();
    // The carousel is tested so that a layout during loadMission() does not bring back the logo
    // hidden there.
    _logo->setVisible(_carousel->visible() && _logo->height() > LEAST_LOGO_HEIGHT);
}

void MissionSelectorScreen::showStars() {
    _starsRow->removeChildren();
    const Texture star = Assets::getTexture(TextureName::homeScreen_AllMissionsCompleteStar);
    for (int count = 0; count < _starsCount; ++count) {
        _starsRow->add<Image>(star);
    }
}

void MissionSelectorScreen::showSelectedMission() {
    const bool isTutorial = _selectedMission->id == MissionId::TUTORIAL;
    _missionName->setText(_selectedMission->name);
    _startButton->setLabel(Utf8::toUpperCase(isTutorial ? _("Discover") : _("Start")));
    _startButton->setLocked(!isMissionAvailable(*_selectedMission));
    _playButton->setLocked(!isRunnerGameAvailable(*_selectedMission));
    for (Control* control : _runnerGameControls) {
        // Hiding alone would leave gaps, so the controls leave the layout too.
        control->setVisible(!isTutorial);
        control->setIncludeInLayout(!isTutorial);
    }
}

DisplayObject* MissionSelectorScreen::lastStar() const {
    return _starsRow->children().empty() ? nullptr : _starsRow->children().back().get();
}

void MissionSelectorScreen::moveBurstToLastStar() {
    if (_burst && lastStar()) {
        _burst->setPosition(lastStar()->boundsIn(*this).center());
    }
}

bool MissionSelectorScreen::isMissionAvailable(const MissionVO& mission) const {
    // The tutorial needs neither the park nor an unfinished state; other missions need both.
    return mission.id == MissionId::TUTORIAL || (_isInPark && !mission.isComplete());
}

bool MissionSelectorScreen::isRunnerGameAvailable(const MissionVO& mission) const {
    // With no star, Farwest and finished missions are open; from one star on, all are.
    return mission.id == MissionId::FARWEST || mission.isComplete() || _starsCount > 0;
}

void MissionSelectorScreen::updateLock(IslandItemRenderer& island) const {
    // Locked when neither way in is open. An unfinished Sequoia with no stars is locked outside
    // the park and opens inside it; Farwest stays open anywhere because of its runner game.
    island.setLocked(!isMissionAvailable(*island.mission()) && !isRunnerGameAvailable(*island.mission()));
}

// Reached from the button and from a tap on the island, so it checks the state itself. The order
// sets the message: a finished mission outside the park gets the one about the park, and inside it
// the reply depends on whether the others are finished too.
void MissionSelectorScreen::start() {
    const auto isComplete = [](const Mission& mission) { return mission->isComplete(); };
    if (_selectedMission->id == MissionId::TUTORIAL) {
        showTutorialSignal.dispatch();
    } else if (!_isInPark) {
        explainLock(_("To start this mission, you must be at Quillmont City AND activate your geolocation"),
                    _("This mission is locked"));
    } else if (_selectedMission->getNextNotCollectedItem()) {
        loadMission(_selectedMission);
    } else if (std::all_of(_missions.begin(), _missions.end(), isComplete)) {
        explain(_("All of the missions have been completed. To play again, use your prize at the game of skill stand "
                  "to the left of the Jedrow's Show stage."));
    } else {
        explain(_("You have completed this mission. Finish all of the other ones and you can do this one again!"));
    }
}

void MissionSelectorScreen::play() {
    // Asked here again, so that a closed game explains itself instead of loading.
    if (isRunnerGameAvailable(*_selectedMission)) {
        loadGame(_selectedMission);
    } else {
        explainLock(_("To unlock it, please complete mission by tapping on 'Start' button"), _("This game is locked"));
    }
}

} // namespace qm
