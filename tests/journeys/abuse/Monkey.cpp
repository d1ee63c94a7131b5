/*
 * Sends random input to a simulated phone, with each deed drawn from a weighted table. An event
 * takes a fresh sight of the screen, acts on that snapshot, and then lets a random time pass.
 * Blind deeds such as stray touches, fixes and relaunches are mixed with playWell(), which picks a
 * sensible move for the screen on show. Between events the monkey remembers the last sight, the
 * end of the last route, its direction of view and the events counted by screen. goHome() is meant
 * to follow play(), since it first has to clear up what the deeds may have left behind.
 */
#include "journeys/abuse/Monkey.h"

#include "base/loop/FramePacer.h"
#include "base/text/Utf8.h"
#include "engine/display/Stage2D.h"
#include "hosts/desktop/phone/PackagedPark.h"
#include "model/map/MapModel.h"
#include "model/map/PathSignals.h"
#include "screens/runner/RunnerGameScreen.h"
#include "services/Globals.h"
#include "services/locale/Translate.h"
#include "support/RunnerPlayer.h"
#include "widgets/TextureName.h"

#include <algorithm>

namespace qm {

namespace {

// Each step lasts at least half a second, so the search for home covers 100 seconds or more of the
// phone's time before it gives up.
constexpr int MOST_STEPS_HOME = 200;

} // namespace

// The weights are relative and add up to 968. Thus playWell comes up in about 36 draws of 100, and
// relaunch once in 968. A new deed needs only a row here, but it makes all the others a little
// rarer.
const Monkey::Deed Monkey::DEEDS[] = {
    {250, &Monkey::tap},        {350, &Monkey::playWell},  {40, &Monkey::tapTwoThings},
    {70, &Monkey::drag},        {40, &Monkey::strayTouch}, {15, &Monkey::pressBack},
    {20, &Monkey::useKeyboard}, {10, &Monkey::zoom},       {25, &Monkey::leaveForAWhile},
    {1, &Monkey::relaunch},     {60, &Monkey::sendFix},    {8, &Monkey::switchLocation},
    {60, &Monkey::turn},        {4, &Monkey::useTheGpu},   {15, &Monkey::changeWhatTheDeviceAnswers},
};

// Each deed goes into the lots as many times as its weight, so an even pick from them is a
// weighted one. The pointers stay good because the table is static.
void Monkey::play(int events) {
    std::vector<const Deed*> lots;
    for (const Deed& deed : DEEDS) {
        lots.insert(lots.end(), deed.weight, &deed);
    }
    for (; events > 0; --events) {
        look();
        // The event counts for the screen seen before the deed, not for the one that the deed
        // leads to. Without any screen it counts as "boot".
        ++_eventsByScreen[_sight.screens.empty() ? "boot" : _sight.screens.back()];
        // An open alert is answered in about half of the events, and the answer then takes the
        // place of a deed. In the other half the app is used behind the alert.
        if (!_dice.oneIn(2) || !answerNativeAlert()) {
            (this->*_dice.pick(lots)->act)();
        }
        pause();
    }
}

void Monkey::goHome() {
    // strayTouch() may have left a finger down, which would disturb the taps that follow.
    _phone.touch(TouchPhase::CANCELLED, {});
    for (int step = 0; step < MOST_STEPS_HOME; ++step) {
        _phone.wait(0.5);
        look();
        // Nothing is tapped during a transition, and an answered alert uses up the step. Both need
        // a new look before the next move.
        if (answerNativeAlert() || _sight.inTransition) {
            continue;
        }
        // The selector alone is not proof enough. Only a menu that opens within a second ends the
        // search, otherwise the next step tries again.
        if (isOn("missionSelector") && tapOneOf({TextureName::MENU_BUTTON})) {
            _phone.wait(1);
            if (_phone.isOnScreen("menu")) {
                return;
            }
        } else {
            stepTowardsHome();
        }
    }
    // Reached only when all steps are used up. This wait with no time to spare is what makes the
    // failure known.
    _phone.waitForText("the way home", 0);
}

// The random taps and key presses keep it from trying the same useless button for ever. Note that
// tapOneOf() already taps while the condition is tested, so the last branch runs only if it found
// nothing or was not asked.
void Monkey::stepTowardsHome() {
    if (hasBackKey() && _dice.oneIn(2)) {
        _phone.pressBack();
    } else if (_dice.oneIn(4) || !tapOneOf({TextureName::BACK_BUTTON, "Back", "Close", "Cancel", "OK"})) {
        _phone.tapAt(somethingVisible());
    }
}

void Monkey::look() {
    _sight = _phone.sight();
    // Each launch has a new signal, and the old one has ended its subscription.
    if (!_routeListener.active() && isOn("mission")) {
        // Only the last two numbers matter, the tile where the route ends. reachCheckPoint() later
        // goes to that place.
        _routeListener = _ears.listen(_phone.get<CalculatePathSignal>(), [this](int, int, int x, int y) {
            _destination = Tile{x, y}.position();
        });
    }
}

// Looks through all the screens in sight, not just the innermost one, so several names can be true
// at once.
bool Monkey::isOn(std::string_view screen) const {
    return std::find(_sight.screens.begin(), _sight.screens.end(), screen) != _sight.screens.end();
}

bool Monkey::hasBackKey() const {
    return _phone.device.system.deviceInfo.platform != Platform::IOS;
}

Point Monkey::anywhere() {
    // A finger may slide off the screen.
    return {_dice.between(-0.05, 1.05) * _sight.stageSize.x, _dice.between(-0.05, 1.05) * _sight.stageSize.y};
}

// A third of the tries aim at pictures and the rest at texts. With nothing of that kind in sight,
// and once in eight anyway, it is any point at all. The empty list has to be ruled out first,
// since pick() would divide by its size.
Point Monkey::somethingVisible() {
    const std::vector<Sight::Thing>& things = _dice.oneIn(3) ? _sight.pictures : _sight.texts;
    return things.empty() || _dice.oneIn(8) ? anywhere() : _dice.pick(things).area.center();
}

GeoPosition Monkey::somewhere() {
    if (_dice.oneIn(8)) {
        return {_dice.oneOf({0.0, 90.0, -1e300, NOT_A_NUMBER, INFINITE}), _dice.oneOf({0.0, 2.5, 1e300, NOT_A_NUMBER})};
    }
    // The outer limit is drawn first and then the distance within it, so near places are more
    // common than an even draw up to 500 metres would give.
    const double metres = _dice.between(0, _dice.oneOf({5, 50, 50, 500}));
    return walked(_haunt, _dice.between(0, 360), metres);
}

/// Mostly shorter than a transition.
void Monkey::pause() {
    _phone.wait(_dice.between(0, _dice.oneOf({0.0, 0.0, 0.0, 0.05, 0.05, 0.1, 0.3, 1.0})));
}

void Monkey::tap() {
    _phone.tapAt(somethingVisible());
}

/// Both taps fall between the same two frames, as they do after a stall.
void Monkey::tapTwoThings() {
    if (!_phone.app().injector()) {
        return;
    }
    // The touches go straight to the stage, with no frame in between, and so must be scaled by
    // hand. Half the time both taps hit the same point.
    const Point first = somethingVisible();
    for (const Point position : {first, _dice.oneIn(2) ? first : somethingVisible()}) {
        for (const TouchPhase phase : {TouchPhase::BEGAN, TouchPhase::ENDED}) {
            _phone.app().stage().touch(phase, position * Globals::stage2D().contentScaleFactor());
        }
    }
}

void Monkey::drag() {
    const Point from = _dice.oneIn(2) ? somethingVisible() : anywhere();
    _phone.drag(from, anywhere(), _dice.between(0, 0.3));
}

/// Leaves a finger down for whatever comes next, or lifts one that was never there.
void Monkey::strayTouch() {
    using enum TouchPhase;
    const Point position = somethingVisible();
    _phone.touch(_dice.oneOf({BEGAN, BEGAN, MOVED, ENDED, CANCELLED}), position);
    // In the other half the finger stays down into the next events. When it is lifted here, a back
    // press may come while it is still down.
    if (_dice.oneIn(2)) {
        _dice.oneIn(4) ? pressBack() : pause();
        _phone.touch(ENDED, position);
    }
}

void Monkey::pressBack() {
    for (int presses = _dice.oneOf({1, 1, 1, 2, 3}); presses > 0 && hasBackKey(); --presses) {
        _phone.pressBack();
    }
}

void Monkey::useKeyboard() {
    using enum EditKey;
    // Among these are numbers at the edge of sense, a path, the start of a tag, and a byte that is
    // not valid UTF-8.
    _phone.typeText(_dice.oneOf({"0", "7", "-", ".", "99999", "1e9", "a", "é€", "/../", "\xFF", "<b", " "}));
    _phone.pressKey(_dice.oneOf({BACKSPACE, DELETE, LEFT, RIGHT, HOME, END, ENTER}));
}

void Monkey::zoom() {
    const Point position = anywhere();
    _phone.turnWheel(position, _dice.between(-10, 10));
    _phone.app().stage().pinch(position, _dice.between(0, 3));
}

void Monkey::leaveForAWhile() {
    _phone.goToBackground();
    // The sensors and the network do not know that the app has left.
    (this->*_dice.oneOf({&Monkey::pause, &Monkey::sendFix, &Monkey::switchLocation, &Monkey::turn, &Monkey::tap}))();
    _phone.wait(_dice.oneOf({0, 0, 1, 6}));
    _phone.returnToForeground();
}

void Monkey::relaunch() {
    if (_dice.oneIn(2)) {
        _phone.kill();
    }
    _phone.relaunch();
    // look() subscribes only while no listener is active, so the old one must go before the new
    // launch can be heard.
    _routeListener.cancel();
}

void Monkey::sendFix() {
    const GeoPosition position = somewhere();
    _phone.fix(position, _dice.oneOf({3.0, 5.0, 10.0, 18.0, 60.0, 5000.0, 0.0, -1.0, NOT_A_NUMBER, INFINITE}));
}

void Monkey::switchLocation() {
    // Passing on whether it is muted turns it the other way round: muted goes on, and unmuted goes
    // off.
    _phone.switchLocation(_phone.device.location.isMuted());
}

void Monkey::turn() {
    const auto angle = [this] {
        return _dice.oneIn(20) ? _dice.oneOf({NOT_A_NUMBER, INFINITE, -1e12, 90.0}) : _dice.between(-360, 360);
    };
    // Drawn in two statements, because C++ leaves open in which order the arguments of a call are
    // evaluated.
    const double first = angle();
    const double second = angle();
    _dice.oneIn(2) ? _phone.heading(first, second) : _phone.look(first, second);
}

/// Mostly for the better, since little can be played while things go wrong.
void Monkey::changeWhatTheDeviceAnswers() {
    // Every answer is drawn anew on each call, so a refusal lasts only until this deed comes up
    // again. The camera's current permission and its answer are drawn apart and may disagree.
    FakeDevice& device = _phone.device;
    const auto permission = [this] { return _dice.oneIn(6) ? Permission::DENIED : Permission::GRANTED; };
    device.location.setPermission(permission());
    device.camera.answer = permission();
    device.camera.currentPermission = _dice.oneIn(2) ? Permission::UNKNOWN : permission();
    device.dialogs.canShow = !_dice.oneIn(6);
    device.store.broken = _dice.oneIn(8);
    device.socialNetwork.signInSucceeds = !_dice.oneIn(4);
    device.socialNetwork.canShowShareDialog = !_dice.oneIn(4);
    device.satelliteMap.silent = _dice.oneIn(6);
}

void Monkey::useTheGpu() {
    if (_phone.device.camera.running) {
        _phone.showCamera(_dice.oneIn(2) ? Bitmap(64, 48) : Bitmap(33, 1));
    }
    // The context is lost before the screenshot, so that a picture, if one is taken, has to be
    // drawn after the loss.
    if (_dice.oneIn(4)) {
        _phone.loseGpuContext();
    }
    if (takesScreenshots) {
        _phone.screenshot();
    }
}

// The order of the branches matters. Buttons that confirm something come first, as they may cover
// a game, and then one move is chosen by what is in sight.
void Monkey::playWell() {
    if (tapOneOf({"OK", "Ok, I understand", "Continue", "Finish", "Validate", "Confirm", "Create"})) {
        return;
    }
    if (isOn("compassScreen")) {
        reachCheckPoint();
    } else if (!_sight.meshes.empty()) {
        chaseItem();
    } else if (isOn("runnerGame") && !_sight.inTransition) {
        runForTheStar();
    } else if (isOn("missionSelector")) {
        startSomething();
    } else if (!tapOneOf({"Start"}) && isOn("homeScreen") && _dice.oneIn(2)) {
        stepTowardsHome();
    }
}

void Monkey::startSomething() {
    const bool started = !_dice.oneIn(4) && tapOneOf({_dice.oneOf({"Start", "Start", "Start", "Play"})});
    _phone.switchLocation(true);
    _phone.standAt(_haunt);
    if (!started) {
        // Swipes sideways from the middle. On a stage 320 wide it goes from 160 to either 32 or
        // 288.
        const Point middle = _sight.stageSize / 2;
        _phone.drag(middle, {middle.x * _dice.oneOf({0.2, 1.8}), middle.y}, 0.2);
    }
}

void Monkey::reachCheckPoint() {
    if (const auto& map = _phone.get<MapModel>().map) {
        const GeoPointVO place = map->calculateGeoCoordinatesFromPoint(_destination.x, _destination.y);
        _phone.standAt({place.lat, place.lon});
        _phone.wait(_dice.between(0, 7));
    }
}

void Monkey::chaseItem() {
    constexpr double DEGREES_A_GLANCE = 20;
    // Follows the arrow by up to 20 degrees a glance. A rotation of 0 adds 20 to the pitch, and a
    // quarter turn adds 20 to the yaw. Once the arrow is gone, the item is tapped and the chase is
    // over. The look() in the loop's head is needed, or every glance would follow the same old
    // arrow.
    for (int glances = 0; glances < 8 && !_sight.meshes.empty(); ++glances, look()) {
        const auto arrow = std::find_if(_sight.pictures.begin(), _sight.pictures.end(), [](const auto& picture) {
            return picture.name == TextureName::missions_shared_CatchItemScreenArrow;
        });
        if (arrow == _sight.pictures.end()) {
            return _phone.tapAt(_sight.meshes.front().center);
        }
        _yaw += DEGREES_A_GLANCE * std::sin(arrow->rotation);
        _pitch = std::clamp(_pitch + DEGREES_A_GLANCE * std::cos(arrow->rotation), -80.0, 80.0);
        _phone.look(_yaw, _pitch);
        _phone.wait(0.1);
    }
}

/// Stops when the hero falls or the results open, if not sooner.
void Monkey::runForTheStar() {
    RunnerPlayer player(_phone);
    const Weak<RunnerGameScreen> screen = player.screen();
    _phone.tapAt(RunnerPlayer::THUMB);
    // Most runs last under a second, and one in 25 up to 100 seconds. The weak pointer is tested
    // before each use, since the screen may be gone by then. The text is searched for only about
    // once a second.
    player.playUntil([&, seconds = _dice.oneIn(25) ? 100 : _dice.between(0, 1)]() mutable {
        return (seconds -= FRAME_SECONDS) < 0 || !screen || !screen->isActive() || !screen->world() ||
               !screen->onBackButtonTriggered() || (std::fmod(seconds, 1) < FRAME_SECONDS && _phone.sees("SHARE"));
    });
}

/// The names are those of pictures, or English texts. Answers whether one was within reach.
bool Monkey::tapOneOf(std::initializer_list<std::string_view> names) {
    // Earlier names win over later ones, and for the same name texts win over pictures. Texts are
    // compared in translation and without regard to case, pictures by their exact name. At most
    // one thing is tapped.
    for (const std::string_view name : names) {
        const std::string text = _phone.app().injector() ? Utf8::toUpperCase(_(name)) : "";
        for (const auto* things : {&_sight.texts, &_sight.pictures}) {
            for (const Sight::Thing& thing : *things) {
                const bool fits = things == &_sight.texts ? Utf8::toUpperCase(thing.name) == text : thing.name == name;
                if (fits && Sight::isWithinReach(thing)) {
                    _phone.tapAt(thing.area.center());
                    return true;
                }
            }
        }
    }
    return false;
}

bool Monkey::answerNativeAlert() {
    FakeDialogs& dialogs = _phone.device.dialogs;
    if (dialogs.open.empty()) {
        return false;
    }
    const std::size_t options = dialogs.open.back().options.size();
    // Having no options must be tested first, because below(0) would divide by zero.
    dialogs.close(options == 0 || _dice.oneIn(5) ? IDialogs::DISMISSED : static_cast<int>(_dice.below(options)));
    return true;
}

} // namespace qm
