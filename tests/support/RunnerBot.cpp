#include "support/RunnerBot.h"

#include "base/math/Numbers.h"
#include "engine/physics/Space.h"
#include "model/runner/level/RunnerGameItemVO.h"
#include "screens/runner/world/BodyUserData.h"
#include "screens/runner/world/CbTypes.h"
#include "screens/runner/world/Hero.h"
#include "screens/runner/world/RunnerGame.h"

#include <algorithm>

namespace qm {

namespace {

// A finger stays a twelfth of a second for a tap, and well beyond a tap's limit for a slide.
constexpr int TAP_FRAMES = 5;
constexpr int SLIDE_FRAMES = 21;

// How long before reaching each kind of hazard the finger comes down, in seconds at the present pace.
constexpr double BEFORE_MIDDLE_OF_JUMP = 0.53;
constexpr double BEFORE_WALL = 0.45;
constexpr double BEFORE_SLIDE = 0.25;

// The hero's build, and what he takes in his stride.
constexpr double HALF_WIDTH = 25;
constexpr double HEIGHT = 160;
constexpr double SLIDING_HEIGHT = 50;
constexpr double STEP = 4;
/// A hole whose far side is not in sight yet is taken to be as wide as a level may make one.
constexpr double WIDEST_HOLE = 220;

struct Hazard {
    /// The press is due `lead` seconds before the hero's centre line gets here.
    double x = INFINITE;
    double lead = 0;
    /// For a slide: where he may get up again.
    double holdUntilX = 0;
};

/// The first stretch ahead with nothing to land on at the height of his feet or below.
Hazard nextHole(std::vector<Rectangle> supports, Point feet) {
    std::sort(supports.begin(), supports.end(), [](Rectangle a, Rectangle b) { return a.x < b.x; });
    double edge = feet.x - HALF_WIDTH;
    for (const Rectangle& support : supports) {
        if (support.x > edge + STEP) {
            return {(edge + support.x) / 2, BEFORE_MIDDLE_OF_JUMP};
        }
        edge = std::max(edge, support.right());
    }
    return {edge + WIDEST_HOLE / 2, BEFORE_MIDDLE_OF_JUMP};
}

Hazard nextHazard(const Space& space, Point feet) {
    std::vector<Hazard> hazards;
    std::vector<Rectangle> supports;
    for (const auto& body : space.bodies()) {
        const RunnerGameItemVO* item = BodyUserData::of(*body).data;
        const bool isObstacle = item && item->itemType == RunnerGameItemType::OBSTACLE;
        if (!isObstacle && !body->hasCbType(CbTypes::PLATFORM)) {
            continue;
        }
        const Rectangle box = body->bounds();
        const bool inHisWay = box.x > feet.x && box.y < feet.y - STEP && box.bottom() > feet.y - HEIGHT;
        if (!isObstacle && box.y > feet.y - STEP) {
            supports.push_back(box);
        } else if (inHisWay && isObstacle && box.bottom() < feet.y - SLIDING_HEIGHT) {
            hazards.push_back({box.x - HALF_WIDTH, BEFORE_SLIDE, box.right() + HALF_WIDTH + STEP});
        } else if (inHisWay && isObstacle) {
            hazards.push_back({box.center().x, BEFORE_MIDDLE_OF_JUMP});
        } else if (inHisWay && !body->hasCbType(CbTypes::ONE_WAY_PLATFORM)) {
            hazards.push_back({box.x - HALF_WIDTH, BEFORE_WALL});
        }
    }
    hazards.push_back(nextHole(std::move(supports), feet));
    return *std::min_element(hazards.begin(), hazards.end(), [](Hazard a, Hazard b) { return a.x < b.x; });
}

} // namespace

bool RunnerBot::steer(const RunnerGame& game) {
    const Hero& hero = game.hero();
    const Rectangle bounds = hero.body().bounds();
    const Point feet{bounds.center().x, bounds.bottom()};
    if (_down) {
        _down = --_framesToHold > 0 || feet.x < _holdUntilX;
    } else if (hero.playerIsOnFloor() && hero.speed() > 0) {
        // The physics runs at twice the pace of the clock.
        const double unitsPerSecond = 2 * hero.body().velocity().x;
        const Hazard hazard = nextHazard(game.space(), feet);
        _down = hazard.x - feet.x <= (hazard.lead - _lateness) * unitsPerSecond + STEP;
        _framesToHold = hazard.holdUntilX > 0 ? SLIDE_FRAMES : TAP_FRAMES;
        _holdUntilX = hazard.holdUntilX;
    }
    return _down;
}

} // namespace qm
