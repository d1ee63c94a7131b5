/*
 * Runs one game by tying physics, hero, level stream, camera and background together. startGame
 * builds the parts in the order they depend on each other, and advanceTime then drives them frame
 * by frame: physics first, then the hero, the stream and the camera. Touches between hero and
 * items arrive during the physics step and end in a stumble or a pickup. Events tell listeners
 * about score, death, the star and the end, and a listener may dispose of the world while it is
 * being told.
 */
#include "screens/runner/world/RunnerGame.h"

#include "base/loop/RunLoop.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Shape.h"
#include "engine/physics/Space.h"
#include "model/runner/RunnerGameEvent.h"
#include "model/runner/RunnerGameSettingsVO.h"
#include "model/runner/level/RunnerGameVO.h"
#include "model/runner/statistics/GameStatisticsVO.h"
#include "screens/runner/views/BackgroundLine.h"
#include "screens/runner/views/Jedrow.h"
#include "screens/runner/world/CbTypes.h"
#include "screens/runner/world/Hero.h"
#include "screens/runner/world/ItemFactory.h"
#include "screens/runner/world/LevelStream.h"
#include "services/Globals.h"
#include "services/assets/Assets.h"

namespace qm {

namespace {

constexpr Extent WORLD_SIZE{RunnerGameSettingsVO::gameWidth, RunnerGameSettingsVO::gameHeight};
constexpr double FLOOR_Y = 700;
constexpr double FILL_HEIGHT = 1000;
/// The lower fill begins this far inside the lowest line, so that no hairline shows between them.
constexpr double FILL_OVERLAP = 2;

/// Seconds of physics to a second of the clock.
constexpr double PHYSICS_PACE = 2;
constexpr int SOLVER_ITERATIONS = 10;

// Where the hero stands across the view: far to the left to see what comes, and beyond the edge to run off.
constexpr double CAMERA_AT_REST = 0.5;
constexpr double CAMERA_RUNNING = 0.15;
constexpr double CAMERA_LEAVING = 1.2;
constexpr double CAMERA_START_SECONDS = 3;
constexpr double CAMERA_END_SECONDS = 7;

/// A one-way platform holds what comes from above, and lets everything else through.
bool oneWayHandler(Point normal) {
    return normal.y < 0;
}

} // namespace

// Members are initialised in the order the header declares them, so that order decides how the
// layers are stacked.
RunnerGame::RunnerGame()
    : _backgroundFill(add<Quad>(WORLD_SIZE.width, FILL_HEIGHT, 0xFFFFFF)), _container(add<Sprite>()),
      _foregroundFill(add<Quad>(WORLD_SIZE.width, FILL_HEIGHT, 0x000000)), _backContainer(_container.add<Sprite>()),
      _frontContainer(_container.add<Sprite>()),
      _factory(std::make_unique<ItemFactory>(_backContainer, _frontContainer)), _cameraRatio(CAMERA_AT_REST) {}

// Defined here, where the types that the header merely declares are complete.
RunnerGame::~RunnerGame() = default;

void RunnerGame::startGame(std::shared_ptr<RunnerGameVO> level, const RunnerGameSettingsVO& settings) {
    _level = std::move(level);
    _settings = &settings;
    _statistics = std::make_shared<GameStatisticsVO>();
    _statistics->gameId = _level->missionId;

    _space = std::make_unique<Space>(settings.gravity);
    _space->addSensorListener(CbTypes::PLAYER, CbTypes::ITEM,
                              guard([this](Body&, Body& item) { player_beginInteractionHandler(item); }));
    _space->addPreCollisionListener(CbTypes::ONE_WAY_PLATFORM, oneWayHandler);

    createBackground();
    // Inserted at the index of the front layer, the hero's clip lands between the two item layers.
    _clip = &_container.addChildAt(makeOwned<Jedrow>(settings.playerSpeed), _container.childIndex(_frontContainer));
    _hero = std::make_unique<Hero>(*_space, *_clip, settings);
    _clip->setPosition(_hero->position());
    _stream = std::make_unique<LevelStream>(*_level, *_space, *_factory, *_statistics);
    // Fills the first view before any frame has run.
    _stream->createLevel(_hero->position().x);
    followHero();
}

void RunnerGame::run() {
    _statistics->gameStartTimestamp = RunLoop::current().timestamp();
    _hero->run();
    moveCamera(CAMERA_RUNNING, CAMERA_START_SECONDS);
}

void RunnerGame::setFingerDown(bool down) {
    if (!_dead) {
        _hero->setFingerDown(down);
    }
}

void RunnerGame::cancelTouch() {
    if (!_dead) {
        _hero->cancelTouch();
    }
}

void RunnerGame::endGame() {
    // The music may run out while the screen of a lost game is leaving.
    if (_dead) {
        return;
    }
    moveCamera(CAMERA_AT_REST, CAMERA_END_SECONDS);
    // The clearing has to precede the star, or it would take the star away too.
    _stream->complete();
    _stream->addSheriffStar(FLOOR_Y - _settings->playerHeight);
    // The end time is set before the totals are worked out, and both before the event, so that
    // listeners find the statistics complete.
    _statistics->gameEndTimestamp = RunLoop::current().timestamp();
    _statistics->calculateFromItemVOs();
    dispatchEventWith(RunnerGameEvent::SAVE_SCORE, true);
}

void RunnerGame::advanceTime(double seconds) {
    if (paused() || disposed()) {
        return;
    }
    // A frame of 0.02 seconds moves the physics by 0.04, while the hero's acceleration and his
    // clip below use the unscaled time.
    _space->step(seconds * PHYSICS_PACE, SOLVER_ITERATIONS, SOLVER_ITERATIONS);
    // A pickup during the step may have led a listener to dispose of the world, and the hero with
    // it.
    if (disposed()) {
        return;
    }
    _hero->accelerate(seconds);
    const Point position = _hero->position();
    _stream->processBodies(position.x);
    // The position is his top edge, so he is wholly below the world when this holds. The rest of
    // the frame is skipped, and later frames stop at the check above.
    if (position.y > WORLD_SIZE.height) {
        return die();
    }
    _hero->checkIfPlayerIsOnFloor();
    followHero();
    _hero->checkActiveBonuses();
    _stream->createLevel(position.x);
    _clip->advanceTime(seconds);
}

bool RunnerGame::rarePatternTime() const {
    return _stream->patterns().rarePatternTime();
}

void RunnerGame::setRarePatternTime(bool open) {
    _stream->patterns().setRarePatternTime(open);
}

void RunnerGame::setDebugEnabled(bool enabled) {
    if (enabled && !_debugCanvas) {
        // The canvas stays blank until followHero next draws on it.
        _debugCanvas = &add<Shape>();
        _debugCanvas->setTouchable(false);
    } else if (!enabled && _debugCanvas) {
        // The pointer is cleared before the disposal, so followHero cannot meet a dead canvas.
        std::exchange(_debugCanvas, nullptr)->dispose();
    }
}

std::string RunnerGame::getPoolStats() const {
    return "space: " + std::to_string(_space->bodies().size()) + ", " + _factory->getPoolStats();
}

void RunnerGame::draw() {
    if (_backgroundLines.empty()) {
        return;
    }
    double top = INFINITE;
    double bottom = -INFINITE;
    for (BackgroundLine* line : _backgroundLines) {
        // Brings the line up to date before its place and height are read.
        line->validate();
        top = std::min(top, line->y());
        bottom = std::max(bottom, line->y() + line->image().height());
    }
    // With the highest line at 100 the upper fill spans -900 to 100; with the lowest ending at 800
    // the lower fill starts at 798.
    _backgroundFill.setY(top - FILL_HEIGHT);
    _foregroundFill.setY(bottom - FILL_OVERLAP);
}

Extent RunnerGame::arrange(const SizeLimits& limits) {
    const double width = limits.resolve(Axis::X, WORLD_SIZE.width);
    _backgroundFill.setWidth(width);
    _foregroundFill.setWidth(width);
    // The fills stretch to the width on offer, but the world still reports its own fixed size.
    return WORLD_SIZE;
}

void RunnerGame::destroy() {
    // There is no hero if the world goes before startGame.
    if (_hero) {
        _hero->dispose();
    }
    _factory->emptyPools();
}

void RunnerGame::createBackground() {
    const BackgroundVO& background = _level->background;
    _backgroundFill.setColor(background.backgroundColor);
    _foregroundFill.setColor(background.foregroundColor);
    for (const BackgroundLineVO& data : background.lines) {
        // A foreground line goes directly beneath the lower fill, any other directly beneath the
        // content. The index is read anew for each line, so later lines lie above earlier ones of
        // their kind.
        const int place = data.foreground ? childIndex(_foregroundFill) : childIndex(_container);
        BackgroundLine& line = addChildAt(makeOwned<BackgroundLine>(data), place);
        line.setWidth(WORLD_SIZE.width);
        _backgroundLines.push_back(&line);
    }
    if (background.isCave) {
        // In a cave the upper fill rises above the content and the lines. Taking it from below
        // shifts the others down by one, hence the -1 to end just under the lower fill.
        setChildIndex(_backgroundFill, childIndex(_foregroundFill) - 1);
    }
    invalidate(SIZE_FLAG);
}

void RunnerGame::moveCamera(double ratio, double seconds) {
    // Two tweens must not write the ratio at once. The new one starts from wherever the old one
    // had got to.
    _cameraTween.cancel();
    _cameraTween = Globals::animationClock().tween(*this, seconds).value(_cameraRatio, ratio);
}

void RunnerGame::followHero() {
    const double centreLine = _hero->position().x + Hero::PLAYER_BOUNDS_WIDTH / 2;
    // With a ratio of 0.15 and a width of 650 the hero's middle is held at 97.5, so at x 1000
    // (middle 1092) the scroll is -994.5. The cap at 0 keeps the view from showing what lies
    // before the start of the level.
    const double scrollX = std::min(0.0, WORLD_SIZE.width * _cameraRatio - centreLine);
    _container.setX(scrollX);
    for (BackgroundLine* line : _backgroundLines) {
        line->setScrollX(scrollX);
    }
    if (_debugCanvas) {
        // The canvas lies outside the scrolled container, so it has to be moved by the same
        // amount.
        _debugCanvas->setX(scrollX);
        _debugCanvas->clear();
        _space->debugDraw(*_debugCanvas);
    }
}

void RunnerGame::die() {
    // Set before the event goes out, so that listeners already find the world paused and later
    // touches are ignored.
    _dead = true;
    _hero->stopSliding();
    Assets::getSound("FAIL").play();
    dispatchEvent(RunnerGameEvent(RunnerGameEvent::DEATH));
}

void RunnerGame::player_beginInteractionHandler(Body& itemBody) {
    const RunnerGameItemVO& item = *BodyUserData::of(itemBody).data;
    if (item.itemType == RunnerGameItemType::OBSTACLE) {
        // An obstacle stays in the space after the touch, whereas anything else is taken out by
        // collect.
        _hero->stumbleOn(item);
    } else {
        collect(itemBody);
    }
}

void RunnerGame::collect(Body& itemBody) {
    const BodyUserData& record = BodyUserData::of(itemBody);
    const RunnerGameItemVO& item = *record.data;
    const std::optional<CollectibleType> type = item.collectibleType;
    if (type == CollectibleType::SHERIFF_STAR) {
        moveCamera(CAMERA_LEAVING, CAMERA_END_SECONDS);
        // Sent while the star's view still exists, since the event carries it. A star has a front
        // view because buildViews makes one for each collectible with an icon.
        dispatchEvent(RunnerGameEvent::starCollected(*record.displayFront));
    } else if (type && type->isTimedEffect()) {
        // A timed effect brings no score and is not counted among the coins.
        _hero->startEffect(item);
    } else if (type) {
        dispatchEvent(RunnerGameEvent::score(item.collectScore));
        _statistics->addCollectedCoinItem(item);
    }
    // Disposal has emptied the pools by now, so nothing more may be put back into them.
    if (!disposed()) {
        _stream->pickUp(itemBody);
    }
}

} // namespace qm
