/*
 * Takes one run of the game from the first tap to the results. `startGame` keeps the level, the
 * next draw creates the world from it, and a tap on the background sets the world, the music and
 * the display going together. On each tick `advanceTime` passes the music's progress to the
 * display and the world. When the music is over the world is told to end the game, and the star
 * collected after that opens the results; a death before then leaves the screen instead.
 */
#include "screens/runner/RunnerGameScreen.h"

#include "base/DebugSettings.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage2D.h"
#include "engine/ui/theme/StockButton.h"
#include "model/runner/RunnerGameEvent.h"
#include "model/runner/RunnerGameSettingsVO.h"
#include "model/runner/level/RunnerGameVO.h"
#include "model/runner/statistics/GameStatisticsVO.h"
#include "screens/runner/results/ResultsPanel.h"
#include "screens/runner/world/RunnerGame.h"
#include "services/Globals.h"
#include "widgets/buttons/BackButton.h"
#include "widgets/buttons/ToggleSoundButton.h"
#include "widgets/labels/SubaccuzLabel.h"

namespace qm {

namespace {

constexpr double MARGIN = 20;
constexpr double BACK_BUTTON_FADE_SECONDS = 0.3;
constexpr double DEBUG_FONT_SIZE = 8;

// The stretch of the music in which a rare pattern may come.
constexpr double RARE_WINDOW_START = 0.3;
constexpr double RARE_WINDOW_END = 0.7;

} // namespace

RunnerGameScreen::RunnerGameScreen()
    : _backButton(place<BackButton>({.top = MARGIN, .left = MARGIN})),
      _soundButton(place<ToggleSoundButton>({.top = MARGIN, .right = MARGIN})),
      _display(place<PlayDisplay>(FILL_PARENT)) {
    // The plain pointer is taken before the move, because touches and the level's colour still go
    // through the quad once the skin has been handed over.
    auto background = makeOwned<Quad>(1, 1, Colors::BLACK);
    _background = background.get();
    setBackgroundSkin(std::move(background));
}

void RunnerGameScreen::startGame(std::shared_ptr<RunnerGameVO> level, const RunnerGameSettingsVO& settings) {
    // Once the world exists a further call is ignored. The settings are kept by address, so they
    // must live until `createWorld` has used them.
    if (!_world) {
        _level = std::move(level);
        _settings = &settings;
        invalidate(DATA_FLAG);
    }
}

std::shared_ptr<GameStatisticsVO> RunnerGameScreen::statistics() const {
    // Null until `draw` has created the world.
    return _world ? _world->statistics() : nullptr;
}

void RunnerGameScreen::setTopGame(std::shared_ptr<const GameStatisticsVO> topGame) {
    _topGame = std::move(topGame);
    _display.setTopGame(_topGame.get());
}

bool RunnerGameScreen::soundEnabled() const {
    return _soundButton.soundEnabled();
}

void RunnerGameScreen::setSoundEnabled(bool enabled) {
    _soundButton.setSoundEnabled(enabled);
}

void RunnerGameScreen::showContinueButton() {
    if (_results) {
        _results->showContinueButton();
    }
}

void RunnerGameScreen::advanceTime(double time) {
    // While the music reports no progress, the display and the rare patterns stay as they were
    // last set. At 0.5 a rare pattern may come; at exactly 0.3 or 0.7 it may not.
    if (const std::optional<double> progress = _music.progress()) {
        _display.setProgress(*progress);
        _world->setRarePatternTime(*progress > RARE_WINDOW_START && *progress < RARE_WINDOW_END);
    }
    // Needs no check, since the screen joins the clock only at the end of `createWorld`.
    _world->advanceTime(time);
    if (_debugLabel) {
        _debugLabel->setText(_world->getPoolStats());
    }
}

void RunnerGameScreen::initialize() {
    _backButton.goBackSignal = &goBackSignal;
    allowGoBack(true);
    listen(_soundButton, Event::TRIGGERED, [this] {
        setSoundEnabled(!soundEnabled());
        soundEnabledChangedSignal.dispatch(soundEnabled());
    });
    listen<TouchEvent>(*_background, TouchEvent::TOUCH,
                       [this](const TouchEvent& touch) { background_touchHandler(touch); });
    listen(_music.completeSignal, [this] { music_completeHandler(); });
    listen(Globals::stage().deactivateSignal, [this] { setPaused(true); });
    listen(Globals::stage().activateSignal, [this] { setPaused(false); });
    if (DebugSettings::DEBUG_ENABLED) {
        addDebugTools();
    }
}

void RunnerGameScreen::draw() {
    if (_level && !_world) {
        createWorld();
    }
    if (_world) {
        // Fits the game's fixed width to the screen: a screen twice as wide as `gameWidth` gives a
        // scale of 2.
        _world->setScale(actualWidth() / RunnerGameSettingsVO::gameWidth);
    }
}

void RunnerGameScreen::destroy() {
    _music.pause();
}

void RunnerGameScreen::addDebugTools() {
    auto& button = place<StockButton>({.bottom = MARGIN, .left = MARGIN}, "Debug");
    // Behind all that a player reads or taps.
    setChildIndex(button, childIndex(_backButton));
    listen(button, Event::TRIGGERED, [this] {
        if (_world) {
            _world->setDebugEnabled(!_world->debugEnabled());
        }
    });
    _debugLabel = place<SubaccuzLabel>({.top = 0, .right = 10, .left = 10}, DEBUG_FONT_SIZE);
    _debugLabel->setWordWrap(true);
    _debugLabel->setTouchable(false);
}

void RunnerGameScreen::createWorld() {
    // Directly above the background and below the buttons. The world takes no touches itself, so
    // they reach the background, whose handler passes them on.
    _world = &addChildAt(makeOwned<RunnerGame>(), childIndex(*_background) + 1);
    _world->setTouchable(false);
    _world->setLayoutData({.right = 0, .left = 0, .verticalCenter = 0});
    // Kept, so that the results can cancel it.
    _deathListener = listen(*_world, RunnerGameEvent::DEATH, [this] { leave(false); });
    listen<RunnerGameEvent>(*_world, RunnerGameEvent::SCORE,
                            [this](const RunnerGameEvent& event) { _display.addPoints(event.points); });
    _world->startGame(_level, *_settings);

    _background->setColor(_level->background.backgroundColor);
    Globals::animationClock().add(*this);
}

void RunnerGameScreen::run() {
    dispatchEventWith(RunnerGameEvent::START);
    _gameStarted = true;
    _world->run();
    _music.start();
    _display.showRunning();
}

void RunnerGameScreen::setPaused(bool paused) {
    // A screen that is on its way out stays as it is.
    if (!_world || (!paused && !isActive())) {
        return;
    }
    _world->setPaused(paused);
    if (paused) {
        _music.pause();
    } else {
        _music.resume();
    }
}

void RunnerGameScreen::allowGoBack(bool allowed) {
    AnimationClock& clock = Globals::animationClock();
    // Stops a fade that is under way, which would otherwise hide the button again after it has
    // been allowed.
    clock.removeTweens(_backButton);
    _backButton.setTouchable(allowed);
    if (allowed) {
        _backButton.setVisible(true);
        _backButton.setAlpha(1);
        setBackButtonHandler([this] { leave(true); });
    } else {
        clock.tween(_backButton, BACK_BUTTON_FADE_SECONDS).alpha(0).onComplete([this] {
            _backButton.setVisible(false);
        });
        setBackButtonHandler(nullptr);
    }
}

// The back button's handler lets the event bubble; a death and the results' continue button do
// not.
void RunnerGameScreen::leave(bool bubbles) {
    setPaused(true);
    dispatchEventWith(NavigationEvent::GO_BACK, bubbles);
}

void RunnerGameScreen::shareScore() {
    const auto showButtons = [this](bool visible) {
        _backButton.setVisible(visible);
        _soundButton.setVisible(visible);
    };
    // Both buttons are out of sight only while the picture is taken.
    showButtons(false);
    auto picture = std::make_shared<const Bitmap>(_results->takeScorePicture(missionName));
    showButtons(true);
    dispatchEvent(RunnerGameEvent::shareScore(std::move(picture)));
}

void RunnerGameScreen::background_touchHandler(const TouchEvent& touch) {
    if (!_world || touch.phase == TouchPhase::MOVED) {
        return;
    }
    if (_gameStarted && touch.phase == TouchPhase::CANCELLED) {
        // The system took the finger away, on its way to the background or to a gesture of its own: that is no tap.
        _world->cancelTouch();
    } else if (_gameStarted) {
        // The results take every new touch, but one that is under way still ends here, and a slide with it.
        _world->setFingerDown(touch.phase == TouchPhase::BEGAN);
    } else if (touch.phase == TouchPhase::ENDED) {
        // Only a lifted finger starts the game, so the tap that does so never reaches the world as
        // a press.
        run();
    }
}

void RunnerGameScreen::music_completeHandler() {
    // Listening begins only now, so a star event sent earlier opens no results. It comes before
    // `endGame`, so that nothing sent from there is missed.
    listen<RunnerGameEvent>(*_world, RunnerGameEvent::STAR_COLLECTED,
                            [this](const RunnerGameEvent& event) { world_starCollectedHandler(*event.starImage); });
    _world->endGame();
    _display.showStarPrompt();
}

void RunnerGameScreen::world_starCollectedHandler(const DisplayObject& star) {
    allowGoBack(false);
    // The hero runs on behind the results, and whatever becomes of him must not close them.
    _deathListener.cancel();

    const GameStatisticsVO& game = *statistics();
    // Goes in just below the back button, which stays on top for when the panel's `completeSignal`
    // allows it again.
    _results = &addChildAt(makeOwned<ResultsPanel>(game, game.beats(_topGame.get()), _display.handOver()),
                           childIndex(_backButton));
    _results->setLayoutData(FILL_PARENT);
    listen(_results->completeSignal, [this] { allowGoBack(true); });
    listen(_results->shareSignal, [this] { shareScore(); });
    listen(_results->continueSignal, [this] { leave(false); });
    listen(_results->replaySignal, [this] { dispatchEventWith(RunnerGameEvent::REPLAY); });
    // Lays out the new panel at once, so that it has its size before it starts from the star's
    // place in this screen's coordinates.
    validate();
    _results->start(star.boundsIn(*this));
}

} // namespace qm
