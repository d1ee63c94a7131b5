/*
 * Plays whole missions as a person in the park would, finding its way by what the screen shows.
 * playMission alternates between reading the story and collecting an item: following the compass,
 * reading on, then sweeping the phone about until the item can be tapped. Position, facing and
 * pitch are the visitor's true state; the app gets them through the phone as fixes, headings and
 * looks, with errors added to the first two. Loops that might not end are bounded, and throw when
 * the bound is passed.
 */
#include "support/Visitor.h"

#include "base/loop/FramePacer.h"
#include "base/text/Utf8.h"
#include "base/utils/GeometryUtils.h"
#include "base/utils/NumberUtils.h"
#include "hosts/desktop/phone/PackagedPark.h"
#include "model/missions/MissionsModel.h"
#include "screens/mission/MissionSubScreenName.h"
#include "services/locale/Translate.h"
#include "widgets/TextureName.h"

#include <algorithm>

namespace qm {
namespace {

/// The seconds between two glances at the screen, and those after which a search is hopeless.
constexpr double STEP = 0.25;
constexpr double LONGEST_WALK = 1200;
constexpr double LONGEST_SEARCH = 120;

/// Metres a second.
constexpr double PACE = 1.3;
/// Degrees a second: turning round on the road, and sweeping the phone about.
constexpr double TURN_SPEED = 100;
constexpr double SWEEP_SPEED = 120;
constexpr double STEEPEST_LOOK = 80;
/// The deviation, in degrees, of a hand that holds the phone while walking.
constexpr double SWAY = 6;
/// What is left of the GPS's drift after a step.
constexpr double DRIFT_MEMORY = 0.98;

/// How the names of the pictures that point begin.
constexpr std::string_view POINTERS[] = {
    TextureName::missions_pirate_compass_Arrow, TextureName::missions_mexican_compass_Arrow,
    TextureName::missions_driller_compass_Wand, TextureName::missions_holdUp_compass_Colt,
    TextureName::FERRET_ANIMATION_PREFIX,       TextureName::EAGLE_ANIMATION_PREFIX,
};

// Translates before raising the case, because the phone compares texts exactly as they are shown.
std::string capitals(std::string_view english) {
    return Utf8::toUpperCase(_(english));
}

/// Counts the steps of something that must not go on for ever.
class Patience {
public:
    Patience(double seconds, std::string what) : _seconds(seconds), _what(std::move(what)) {}

    void step() {
        // Counts steps, not the time that really passed. A patience of 120 seconds allows 480
        // steps of 0.25, and the next one throws.
        if ((_seconds -= STEP) < 0) {
            throw std::runtime_error("The visitor gave up on " + _what);
        }
    }

private:
    double _seconds;
    std::string _what;
};

} // namespace

Visitor::Visitor(TestPhone& phone) : _phone(phone), _random(phone.seed) {
    // Gives the phone a place to report, which works before the launch too.
    moveTo(phone.placeInPark());
}

void Visitor::discoverTutorial() {
    chooseIsland(MissionId::TUTORIAL);
    _phone.tap(capitals("Discover"));
    _phone.waitForScreen("slides2018");
    _phone.pressBack();
    _phone.waitForScreen("missionSelector");
}

void Visitor::startMission(MissionId mission) {
    chooseIsland(mission);
    _phone.tap(capitals("Start"), _("Ok, I understand"));
    _phone.waitForScreen(MissionSubScreenName::INTRO);
}

void Visitor::playMission(MissionId mission) {
    startMission(mission);
    // Each round collects one item and reads what follows it, until the mission is no longer on
    // the screen.
    for (readStory(); _phone.isOnScreen("mission"); readStory()) {
        collectItem();
    }
}

void Visitor::takePrize() {
    _phone.tapPicture(TextureName::MENU_BUTTON);
    _phone.tap(_("Award"), capitals("Continue"), capitals("Validate"));
    _phone.waitForScreen("prize");
    _phone.wait(STEP);
    _phone.tapAt(_phone.sight().meshes.at(0).center);
    _phone.tap(capitals("Confirm"));
    _phone.waitForScreen("missionSelector");
}

void Visitor::readStory() {
    const auto screens = _phone.sight().screens;
    // The story is over when the list of screens differs from the one at the start.
    for (Patience patience(LONGEST_SEARCH, "a story"); _phone.sight().screens == screens; patience.step()) {
        _phone.wait(STEP);
        for (const char* label : {"Continue", "Start", "Finish"}) {
            // Looks first, because tap would wait for a label that is not there. Only one label is
            // tapped per glance, as the tap may change the screen.
            if (_phone.sees(capitals(label))) {
                _phone.tap(capitals(label));
                break;
            }
        }
    }
}

void Visitor::followCompass() {
    for (Patience patience(LONGEST_WALK, "a walk"); _phone.isOnScreen(MissionSubScreenName::COMPASS); patience.step()) {
        takeStep();
    }
}

void Visitor::takeStep() {
    if (const auto arrow = readCompass()) {
        constexpr double MOST_TURN = TURN_SPEED * STEP;
        // The arrow is relative to the way the visitor faces, and at most 25 degrees are turned in
        // a step. An arrow at 120 therefore calls for turning on the spot, and so does one at 95
        // after it; at 70 the visitor also walks, 0.325 metres a step.
        _facing = NumberUtils::circulateValue(_facing + std::clamp(*arrow, -MOST_TURN, MOST_TURN));
        // Whoever faces the wrong way turns round before walking on.
        if (std::abs(*arrow) < 90) {
            _position = walked(_position, _facing, PACE * STEP);
            _metresWalked += PACE * STEP;
        }
    }
    updateFix();
    _phone.heading(NumberUtils::circulateValue(_facing + noise(SWAY)));
    // The heading has already run one frame, so the whole step lasts STEP.
    _phone.wait(STEP - FRAME_SECONDS);
}

void Visitor::catchItem() {
    _phone.waitForScreen(MissionSubScreenName::CATCH_ITEM);
    _phone.look(_facing, _pitch);
    for (Patience patience(LONGEST_SEARCH, "an item");; patience.step()) {
        _phone.wait(STEP);
        if (_phone.sees(_("Super, catch it!"))) {
            reachFor(_phone.sight());
        } else {
            followHints(_phone.sight());
        }
        // Neither prompt is left, so the search is over.
        if (!_phone.sees(_("Super, catch it!")) && !_phone.sees(_("Look around you"))) {
            return;
        }
    }
}

void Visitor::collectItem() {
    followCompass();
    readStory();
    catchItem();
    _phone.waitForScreen(MissionSubScreenName::ITEM_COLLECTED);
}

void Visitor::moveTo(GeoPosition position) {
    _position = position;
    updateFix();
}

std::optional<double> Visitor::readCompass() {
    std::optional<double> arrow;
    for (const Sight::Thing& picture : _phone.sight().pictures) {
        if (picture.name == TextureName::missions_shared_BusyIndicator) {
            // A busy compass has no direction to give, even if a pointer is in the list. takeStep
            // then stands still but goes on sending fixes and headings.
            return std::nullopt;
        }
        const auto isPicture = [&picture](std::string_view name) { return picture.name.starts_with(name); };
        if (std::any_of(std::begin(POINTERS), std::end(POINTERS), isPicture)) {
            arrow = GeometryUtils::radiansToDegrees(picture.rotation);
        }
    }
    return arrow;
}

void Visitor::chooseIsland(MissionId mission) {
    _phone.waitForScreen("missionSelector");
    const auto& model = _phone.get<MissionsModel>();
    const Point size = _phone.sight().stageSize;
    const Point left{size.x * 0.25, size.y * 0.55};
    const Point right{size.x * 0.75, left.y};

    // Along the islands to one end, and then back to the other.
    const std::size_t islands = model.missions().size();
    for (std::size_t swipes = 0; !_phone.sees(model.getMissionById(mission)->name); ++swipes) {
        // With five islands, swipes 0 to 4 go one way and 5 to 10 go back, before the search
        // fails.
        if (swipes > 2 * islands) {
            throw std::runtime_error("The visitor cannot find the island of " + mission.name());
        }
        swipes < islands ? _phone.drag(right, left, 1) : _phone.drag(left, right, 1);
        _phone.wait(1);
    }
}

void Visitor::followHints(const Sight& sight) {
    for (const Sight::Thing& picture : sight.pictures) {
        if (picture.name == TextureName::missions_shared_CatchItemScreenArrow) {
            sweep(picture.rotation);
        }
    }
}

void Visitor::reachFor(const Sight& sight) {
    // The menu above and the hint below would take the tap for themselves.
    const Point item = sight.meshes.at(0).center;
    if (item.y < sight.stageSize.y * 0.25) {
        sweep(0);
    } else if (item.y > sight.stageSize.y * 0.85) {
        sweep(PI);
    } else {
        _phone.tapAt(item);
    }
}

// The direction is in radians from straight up: 0 raises the phone by 30 degrees, PI lowers it by
// as much, and the sine part turns the visitor.
void Visitor::sweep(double direction) {
    _facing += SWEEP_SPEED * STEP * std::sin(direction);
    _pitch = std::clamp(_pitch + SWEEP_SPEED * STEP * std::cos(direction), -STEEPEST_LOOK, STEEPEST_LOOK);
    _phone.look(_facing, _pitch);
}

void Visitor::updateFix() {
    // The two weights, 0.98 and about 0.2, have squares that add up to one, so the drift wanders
    // slowly without its spread growing or dying away.
    _drift = _drift * DRIFT_MEMORY + Point{noise(1), noise(1)} * std::sqrt(1 - DRIFT_MEMORY * DRIFT_MEMORY);
    const Point error = (_drift + Point{noise(1), noise(1)}) * (accuracy / 3);
    // The error is laid out as metres along bearing 90 and then bearing 0; the true position stays
    // untouched.
    _phone.standAt(walked(walked(_position, 90, error.x), 0, error.y), accuracy);
}

} // namespace qm
