/*
 * Moves the hero's body through the physics and keeps his clip and sounds in step with it. Touches
 * turn into slides and jumps, depending on the floor flag that checkIfPlayerIsOnFloor() draws from
 * the current collisions. Items and sliding alter a top speed, which calculateSpeed() works out
 * and accelerate() pushes him towards and caps. His upper shapes are off the body while he slides,
 * and the sliding flag keeps their removal and return in pairs.
 */
#include "screens/runner/world/Hero.h"

#include "base/loop/RunLoop.h"
#include "base/math/Numbers.h"
#include "base/utils/GeometryUtils.h"
#include "engine/animation/AnimationClock.h"
#include "engine/audio/SoundChannel.h"
#include "engine/physics/Circle.h"
#include "engine/physics/Polygon.h"
#include "engine/physics/Space.h"
#include "model/runner/RunnerGameSettingsVO.h"
#include "model/runner/level/RunnerGameItemVO.h"
#include "screens/runner/views/Jedrow.h"
#include "screens/runner/world/BodyUserData.h"
#include "screens/runner/world/CbTypes.h"
#include "screens/runner/world/CollisionGroup.h"
#include "services/Globals.h"
#include "services/assets/Assets.h"

#include <algorithm>

namespace qm {

namespace {

constexpr double PLAYER_INITIAL_X = 345;
constexpr double PLAYER_INITIAL_Y = 680;
/// Between his shapes and the top and bottom of his bounds.
constexpr double BOUNDS_MARGIN = 10;

/// Seen from his position, in degrees below the horizontal, a contact between these angles is at his feet.
constexpr double FEET_FROM = 50;
constexpr double FEET_TO = 70;

constexpr int AIR_JUMPS = 1;
constexpr double LONGEST_TAP_MILLISECONDS = 300;
constexpr double LEAST_SLIDE_VELOCITY = 10;
constexpr double SLIDE_VOLUME = 0.3;
constexpr double SLIDE_SWELL_SECONDS = 1.5;

/// Whole milliseconds, so that a limit is not crossed by a rounding error.
double now() {
    return roundHalfUp(RunLoop::current().milliseconds());
}

template <class Kind>
std::shared_ptr<BodyShape> heroShape(Kind shape) {
    // He collides with all groups but the items and senses the items alone, so a pickup or an
    // obstacle is noticed without stopping him.
    shape.filter = {.collisionGroup = CollisionGroup::PLAYER,
                    .collisionMask = ~CollisionGroup::ITEMS,
                    .sensorGroup = CollisionGroup::PLAYER,
                    .sensorMask = CollisionGroup::ITEMS};
    shape.material = {.elasticity = -INFINITE, .friction = 0};
    return std::make_shared<Kind>(std::move(shape));
}

} // namespace

Hero::Hero(Space& space, Jedrow& clip, const RunnerGameSettingsVO& settings)
    : _space(space), _clip(clip), _settings(settings),
      _body(space.add(std::make_unique<Body>(BodyType::DYNAMIC,
                                             Point{PLAYER_INITIAL_X, PLAYER_INITIAL_Y - settings.playerHeight}))) {
    // The floor test measures angles from his position, which would lose their meaning if he could
    // tip over.
    _body.setAllowRotation(false);
    _body.setMass(settings.playerMass);
    _body.addCbType(CbTypes::PLAYER);
    _body.userData = std::make_unique<BodyUserData>();
    BodyUserData::of(_body).display = &clip;
    buildShapes();
}

Hero::~Hero() = default;

Point Hero::position() const {
    return _body.position();
}

void Hero::run() {
    _playerSpeed = _settings.playerSpeed;
    _clip.run();
}

void Hero::setFingerDown(bool down) {
    // A repeated report of the same state does nothing, so one touch acts once when it begins and
    // once when it ends.
    if (std::exchange(_fingerIsDown, down) == down) {
        return;
    }
    if (down) {
        _touchBeganTime = now();
    }
    if (down && _playerIsOnFloor) {
        // On the floor a touch starts a slide at once, before it is known to be a tap. Let go
        // after 300 ms or less, it becomes a jump; after 301 ms he just gets up. A touch in the
        // air goes straight to jump().
        startSliding();
    } else if (!down && _sliding && now() - _touchBeganTime > LONGEST_TAP_MILLISECONDS) {
        stopSliding();
    } else {
        jump();
    }
}

void Hero::cancelTouch() {
    // With the flag cleared, a later report that the finger is up changes nothing and causes no
    // jump.
    _fingerIsDown = false;
    stopSliding();
}

void Hero::jump() {
    // He must have his full shape back before he leaves the floor.
    stopSliding();
    if (std::exchange(_playerIsOnFloor, false)) {
        // An edge that he brushes on his way up counts as a floor too, and the two jumps must not add up.
        _body.setVelocity({_body.velocity().x, std::max(_body.velocity().y, 0.0)});
        _body.applyImpulse(_settings.playerJumpImpulse);
        _clip.jump();
        Assets::getSound("JUMP").play();
    } else if (_playerJumpsInTheAirCount < AIR_JUMPS) {
        ++_playerJumpsInTheAirCount;
        // Y grows downwards, so taking off the velocity strengthens the push when he falls: at 200
        // down, the impulse gets 200 more upwards.
        _body.applyImpulse(_settings.playerAirJumpImpulse - Point{0, _body.velocity().y});
        _clip.jump();
        Assets::getSound("DOUBLE_JUMP").play();
    }
}

void Hero::startSliding() {
    if (_sliding || !_playerIsOnFloor || _body.velocity().x < LEAST_SLIDE_VELOCITY) {
        return;
    }
    _sliding = true;
    _clip.startSliding();
    // The lower circle stays attached, so he still has something to stand on while he is low.
    for (const auto& shape : _upperShapes) {
        _body.detach(*shape);
    }
    calculateSpeed();
    startSlideSound();
}

void Hero::stopSliding() {
    // Callers need not know whether he slides. Without this check the upper shapes would be
    // attached a second time.
    if (!std::exchange(_sliding, false)) {
        return;
    }
    _clip.stopSliding();
    for (const auto& shape : _upperShapes) {
        _body.attach(shape);
    }
    calculateSpeed();
    _slideSound.reset();
}

void Hero::startEffect(const RunnerGameItemVO& item) {
    // The same item met again restarts its time instead of being listed twice.
    std::erase_if(_activeItems, [&](const ActiveItem& active) { return active.item == &item; });
    _activeItems.push_back({&item, now()});
    calculateSpeed();
}

void Hero::stumbleOn(const RunnerGameItemVO& obstacle) {
    _body.applyImpulse(_settings.playerHitImpulse);
    startEffect(obstacle);
    Assets::getSound("FAIL").play();
    _clip.hit();
}

void Hero::accelerate(double seconds) {
    _body.applyImpulse({_playerSpeed * seconds, 0});
    // Only the forward speed is capped; jumps and falls keep their vertical speed.
    if (_body.velocity().x > _playerSpeed) {
        _body.setVelocity({_playerSpeed, _body.velocity().y});
    }
    // Rounded, since the physics gives 230 back as 229.99999, and the clip's rate is cut toward zero.
    _clip.setSpeed(roundHalfUp(_body.velocity().x));
}

void Hero::checkIfPlayerIsOnFloor() {
    const std::vector<Collision> collisions = _space.collisionsOf(_body);
    _playerIsOnFloor = std::any_of(collisions.begin(), collisions.end(), [this](const Collision& collision) {
        const Point offset = collision.point - position();
        const double degrees = GeometryUtils::radiansToDegrees(std::atan2(offset.y, offset.x));
        // A platform contact 50 to the right and 100 below lies at about 63 degrees and counts as
        // floor. One 100 to the right and 50 below lies at about 27 degrees and does not, so
        // running against a wall gives no new jump.
        return collision.other.hasCbType(CbTypes::PLATFORM) && degrees > FEET_FROM && degrees < FEET_TO;
    });
    if (_playerIsOnFloor) {
        _playerJumpsInTheAirCount = 0;
        // A finger still held down when he lands turns the landing into a slide.
        if (_fingerIsDown) {
            startSliding();
        }
    }
}

void Hero::checkActiveBonuses() {
    const auto hasExpired = [](const ActiveItem& active) { return now() - active.startTime > active.item->effectTime; };
    if (std::erase_if(_activeItems, hasExpired) > 0) {
        calculateSpeed();
    }
}

void Hero::onDispose() {
    _slideSound.reset();
}

/// A capsule, so that he rides up onto an edge that he has nearly cleared.
void Hero::buildShapes() {
    const double radius = _settings.playerWidth / 2.0;
    const Point middle{PLAYER_BOUNDS_WIDTH / 2, PLAYER_BOUNDS_HEIGHT / 2};
    // The distance from the middle to each circle's centre. With bounds 200 high and a radius of
    // 30 it is 100 - 10 - 30 = 60, so the centres lie at 40 and 160 and the capsule reaches from
    // 10 to 190.
    const Point halfTrunk{0, middle.y - BOUNDS_MARGIN - radius};
    _upperShapes = {heroShape(Circle(radius, middle - halfTrunk)),
                    heroShape(Polygon::box({2 * radius, 2 * halfTrunk.y}, middle))};
    _body.attach(heroShape(Circle(radius, middle + halfTrunk)));
    for (const auto& shape : _upperShapes) {
        _body.attach(shape);
    }
}

void Hero::calculateSpeed() {
    // Equal factors count once, so two peppers are no faster than one.
    std::vector<double> factors;
    // Starting from the base speed each time leaves no trace of expired effects. A base of 200
    // with factors 1.5, 1.5 and 0.5 gives 200 * 1.5 * 0.5 = 150.
    _playerSpeed = _settings.playerSpeed;
    for (const ActiveItem& active : _activeItems) {
        const double factor = active.item->playerSpeedMultiplier;
        if (std::find(factors.begin(), factors.end(), factor) == factors.end()) {
            _playerSpeed *= factors.emplace_back(factor);
        }
    }
    if (_sliding) {
        _playerSpeed *= _settings.playerSlideSpeedMultiplier;
    }
}

void Hero::startSlideSound() {
    // It starts silent and swells to its volume, so a tap that soon becomes a jump is hardly heard
    // as a slide.
    _slideSound = Assets::getSound("SLIDE").playOnChannel({.loops = Playback::ENDLESS, .volume = 0});
    if (_slideSound) {
        Globals::animationClock()
            .tween(*_slideSound, SLIDE_SWELL_SECONDS)
            .property(&SoundChannel::volume, &SoundChannel::setVolume, SLIDE_VOLUME);
    }
}

} // namespace qm
