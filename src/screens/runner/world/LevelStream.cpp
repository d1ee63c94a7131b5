/*
 * Feeds the space with level ahead of the hero and clears it behind him. Patterns from the picker
 * are laid end to end, and their bodies wait in a pending list until the horizon nears them. After
 * each physics step processBodies moves the views and releases what is far behind, then
 * createLevel tops up the front. Completion sets a flag that keeps collectibles, obstacles and
 * dynamic bodies out from then on; the star is added after that by a way of its own.
 */
#include "screens/runner/world/LevelStream.h"

#include "base/log/Log.h"
#include "base/math/Numbers.h"
#include "base/value/Json.h"
#include "engine/animation/AnimationClock.h"
#include "engine/display/Sprite.h"
#include "engine/physics/Space.h"
#include "model/runner/RunnerGameSettingsVO.h"
#include "model/runner/level/RunnerGamePatternVO.h"
#include "model/runner/statistics/GameStatisticsVO.h"
#include "screens/runner/world/ItemFactory.h"
#include "services/Globals.h"

#include <nlohmann/json.hpp>

namespace qm {

namespace {

constexpr double VIEW_WIDTH = RunnerGameSettingsVO::gameWidth;
/// A body enters the space this far beyond the horizon, and leaves it this far behind the hero.
constexpr double ENTRY_MARGIN = 100;
constexpr double RELEASE_DISTANCE = 2000;
constexpr double CLEARING_SECONDS = 0.3;

constexpr double STAR_DISTANCE = 2 * VIEW_WIDTH;
/// Its shape is a beam higher than any jump.
constexpr std::string_view SHERIFF_STAR_ITEM = R"({
    "itemType": "collectible", "bodyType": "static", "collectibleType": "sheriffStar", "width": 111.1, "height": 2000,
    "playerSpeedMultiplier": 1, "effectTime": 0, "collectScore": 0,
    "shapes": [{"type": "Rectangle", "x": 56.5, "y": 55.5, "width": 65.4, "height": 2000, "rotation": 0}],
    "frontTextures": [{"name": "games$progress$GameProgress_star",
                       "bounds": {"x": 23.85, "y": 17.8, "width": 65.35, "height": 74.45}}],
    "backTextures": [{"name": "collectibles$images$ItemHighlight",
                      "bounds": {"x": 1, "y": 0, "width": 111.1, "height": 111.1}}]
})";

bool isCoin(const RunnerGameItemVO& item) {
    return item.collectibleType && item.collectibleType->isCoin() && item.itemType == RunnerGameItemType::COLLECTIBLE;
}

// A body whose record has no item stays.
bool goesWithTheMusic(const Body& body) {
    const RunnerGameItemVO* item = BodyUserData::of(body).data;
    return item && (item->itemType == RunnerGameItemType::COLLECTIBLE ||
                    item->itemType == RunnerGameItemType::OBSTACLE || body.type() == BodyType::DYNAMIC);
}

void placeViews(const Body& body) {
    BodyUserData::of(body).forEachView([&](Sprite& view) {
        view.setPosition(body.position());
        view.setRotation(body.rotation());
    });
}

} // namespace

LevelStream::LevelStream(RunnerGameVO& level, Space& space, ItemFactory& factory, GameStatisticsVO& statistics)
    : _space(space), _factory(factory), _statistics(statistics), _patterns(level) {}

// Defined here because the header merely declares Body, and destroying the pending bodies needs
// the full type.
LevelStream::~LevelStream() = default;

void LevelStream::createLevel(double heroX) {
    // In a view 650 wide, a hero at 100 gives a horizon of 750: patterns are laid until the level
    // reaches it, and a body at 849 enters while one at 850 waits.
    const int horizon = toInt32(heroX + VIEW_WIDTH);
    while (_currentGameLength < horizon) {
        createBodiesFromPattern(_patterns.next(_gameComplete));
    }
    for (std::unique_ptr<Body>& body : _pendingBodies) {
        if (body->position().x >= horizon + ENTRY_MARGIN) {
            continue;
        }
        // Patterns laid before completion may still hold coins and obstacles, so the check is made
        // when a body is due and not when it is built.
        if (_gameComplete && goesWithTheMusic(*body)) {
            discard(std::move(body));
        } else {
            enter(std::move(body));
        }
    }
    // Bodies moved out above leave null pointers behind, which are swept here so that the loop
    // does not change the list it walks.
    std::erase(_pendingBodies, nullptr);
}

void LevelStream::processBodies(double heroX) {
    // Gathered first and removed afterwards, since removing a body would disturb the loop over the
    // space.
    std::vector<Body*> farBehind;
    for (const auto& body : _space.bodies()) {
        const BodyUserData& record = BodyUserData::of(*body);
        // A body with a display of its own is just followed; it is neither measured nor released
        // here.
        if (record.display) {
            record.display->setPosition(body->position());
            continue;
        }
        // An item at 400 with a width of 100 ends at 500: as a coin it is missed once the hero is
        // past 500, and it is released once he is past 2500.
        const double rightEnd = body->position().x + record.data->width;
        if (rightEnd < heroX && isCoin(*record.data)) {
            _statistics.addMissedCoinItem(*record.data);
        }
        if (rightEnd < heroX - RELEASE_DISTANCE) {
            farBehind.push_back(body.get());
        } else if (body->type() != BodyType::STATIC) {
            // Static bodies are skipped because enter has already placed their views.
            placeViews(*body);
        }
    }
    for (Body* body : farBehind) {
        discard(_space.remove(*body));
    }
}

void LevelStream::pickUp(Body& body) {
    // The views must be dealt with first, as releaseBody gives away the record that leads to them.
    _factory.playPickup(BodyUserData::of(body));
    _factory.releaseBody(_space.remove(body));
}

void LevelStream::complete() {
    _gameComplete = true;
    std::vector<Body*> leaving;
    for (const auto& body : _space.bodies()) {
        if (goesWithTheMusic(*body)) {
            leaving.push_back(body.get());
        }
    }
    // The bodies go at once, so the hero can no longer touch them, while their views live on until
    // the fade ends and then release themselves.
    for (Body* body : leaving) {
        BodyUserData::of(*body).forEachView([](Sprite& view) {
            Globals::animationClock().tween(view, CLEARING_SECONDS).alpha(0).onComplete([&view] {
                ItemFactory::releaseDisplayObject(view);
            });
        });
        _factory.releaseBody(_space.remove(*body));
    }
}

// Must come after complete, which would clear the star away as a collectible. It enters the space
// directly, because createLevel would discard it from the pending list for the same reason.
void LevelStream::addSheriffStar(double y) {
    // Kept as a member because the body's record points to it.
    _sheriffStar.fromObject(Json::parse(SHERIFF_STAR_ITEM));
    _sheriffStar.x = _currentGameLength + STAR_DISTANCE;
    _sheriffStar.y = y;
    enter(_factory.buildPhysicsBody(_sheriffStar));
}

void LevelStream::createBodiesFromPattern(const RunnerGamePatternVO& pattern) {
    log("Creating pattern: " + pattern.name);
    for (const RunnerGameItemVO& item : pattern.items) {
        Body& body = *_pendingBodies.emplace_back(_factory.buildPhysicsBody(item));
        // An item at 120 in a pattern that begins at 1300 lands at 1420.
        body.setPosition(body.position() + Point{static_cast<double>(_currentGameLength), 0});
    }
    _currentGameLength = toInt32(_currentGameLength + pattern.width);
}

void LevelStream::enter(std::unique_ptr<Body> body) {
    placeViews(*body);
    BodyUserData::of(*body).forEachView([](Sprite& view) { view.setVisible(true); });
    _space.add(std::move(body));
}

// The body must already be out of the space. Its views go first, while the record can still be
// read.
void LevelStream::discard(std::unique_ptr<Body> body) {
    BodyUserData::of(*body).forEachView(ItemFactory::releaseDisplayObject);
    _factory.releaseBody(std::move(body));
}

} // namespace qm
