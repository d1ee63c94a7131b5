/*
 * Plays the runner game through a test phone, by touch alone once the games are unlocked.
 * unlockAllGames leaves the phone on the home screen, open goes from there to the runner screen,
 * and start hands the finger to a fresh bot. The play methods go through playUntil, which repeats
 * frame: this asks the bot about the game's world and passes a change of its wish on as a touch.
 * The runner screen is looked up again whenever the remembered one is gone or inactive.
 */
#include "support/RunnerPlayer.h"

#include "base/loop/FramePacer.h"
#include "base/text/Utf8.h"
#include "engine/display/Stage2D.h"
#include "model/missions/MissionsModel.h"
#include "screens/runner/RunnerGameScreen.h"
#include "services/Globals.h"
#include "services/locale/Translate.h"
#include "services/navigation/ScreenName.h"

namespace qm {

namespace {

/// Longer than the music and the run to the star.
constexpr int MOST_FRAMES = 180 * FRAMES_PER_SECOND;

// Searches the children depth first and returns the first active runner screen. An inactive one is
// passed over without a look inside it, and null means that there is none.
RunnerGameScreen* findActiveScreenIn(const Sprite& holder) {
    for (const auto& child : holder.children()) {
        if (auto* screen = dynamic_cast<RunnerGameScreen*>(child.get())) {
            if (screen->isActive()) {
                return screen;
            }
        } else if (const auto* sprite = dynamic_cast<const Sprite*>(child.get())) {
            if (RunnerGameScreen* found = findActiveScreenIn(*sprite)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace

void RunnerPlayer::unlockAllGames() {
    auto& missions = _phone.get<MissionsModel>();
    missions.allMissionsCompleteCount = missions.allMissionsCompleteStarsVisibleCount = 1;
    missions.save();
    _phone.relaunch();
    _phone.waitForScreen(ScreenName::HOME.value());
}

void RunnerPlayer::open(MissionId theme) {
    const auto& missions = _phone.get<MissionsModel>();
    const std::string name = missions.getMissionById(theme)->name;
    const Point middle = _phone.sight().stageSize / 2;
    for (std::size_t swipes = 0; swipes < missions.missions().size() && !_phone.sees(name); ++swipes) {
        _phone.drag(middle + Point{100, 0}, middle - Point{100, 0}, 1);
        _phone.wait(1);
    }
    _phone.waitForText(name);
    _phone.tap(Utf8::toUpperCase(_("Play")));
    _phone.waitForScreen(ScreenName::RUNNER_GAME.value());
}

void RunnerPlayer::start() {
    _bot = RunnerBot();
    _phone.waitForText(Utf8::toUpperCase(_("Tap to start")));
    _phone.tapAt(THUMB);
}

void RunnerPlayer::frame() {
    // A touch runs a frame of its own, so both branches pass exactly one frame.
    if (const bool down = _bot.steer(*screen().world()); down != _fingerIsDown) {
        setFinger(down);
    } else {
        _phone.frame();
    }
}

void RunnerPlayer::playUntil(const std::function<bool()>& condition) {
    for (int frames = 0; !condition(); ++frames) {
        if (frames > MOST_FRAMES) {
            throw std::runtime_error("The runner game does not end");
        }
        frame();
    }
    // Lifting the finger takes one more frame.
    if (_fingerIsDown) {
        setFinger(false);
    }
}

void RunnerPlayer::playFor(double seconds) {
    // The lambda keeps the time left between calls, and is asked before each frame.
    playUntil([left = seconds]() mutable { return (left -= FRAME_SECONDS) < 0; });
}

void RunnerPlayer::playUntilStar() {
    // The way back is closed from the catch until the results are complete.
    playUntil([this] { return !screen().onBackButtonTriggered(); });
}

RunnerGameScreen& RunnerPlayer::screen() {
    if (!_screen || !_screen->isActive()) {
        RunnerGameScreen* const found = findActiveScreenIn(Globals::stage2D().stage());
        if (!found) {
            throw std::runtime_error("No runner game is shown: has the hero fallen?");
        }
        _screen = *found;
    }
    return *_screen;
}

void RunnerPlayer::setFinger(bool down) {
    _fingerIsDown = down;
    _phone.touch(down ? TouchPhase::BEGAN : TouchPhase::ENDED, THUMB);
}

} // namespace qm
