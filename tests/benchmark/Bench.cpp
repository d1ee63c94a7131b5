/*
 * Runs the app on a fake phone and measures every frame. The phone's signals drive the measuring:
 * each stretch of work adds its time to the current frame, and the end of the frame hands the sums
 * to whoever listens and starts again from zero. The recording methods subscribe to that for as
 * long as an action runs. The other methods play through missions and games, and count on being
 * started from the mission selector.
 */
#include "benchmark/Bench.h"

#include "base/context/EventBus.h"
#include "base/loop/FramePacer.h"
#include "benchmark/Driver.h"
#include "model/missions/LoadMissionEvent.h"
#include "widgets/TextureName.h"

#include <algorithm>
#include <chrono>

namespace qm {

namespace {

double wallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Assigning a new list also gives back the memory, whereas clearing a vector would keep its
// capacity.
template <class... Lists>
void release(Lists&... lists) {
    ((lists = Lists()), ...);
}

} // namespace

// Subscribes before the app is launched, so the first frame is measured too.
Bench::Bench() {
    phone.device.http.goOffline();
    phone.device.camera.supported = true;
    listen(phone.workBegan, [this] { phone_workBeganHandler(); });
    listen(phone.workEnded, [this] { phone_workEndedHandler(); });
    listen(phone.frameEnded, [this] { phone_frameEndedHandler(); });
}

void Bench::launch() {
    phone.launch({.screen = "750x1334@326", .realStore = true, .eagerGpu = true});
}

void Bench::launchToHome() {
    launch();
    phone.waitForScreen("homeScreen");
    player.unlockAllGames();
    // The app reports that its server is out of reach.
    phone.log.errors.clear();
}

std::vector<Bench::Frame> Bench::record(const std::function<void()>& action) {
    std::vector<Frame> frames;
    // The listener fills a local list by reference, hence an Owner that lives no longer than this
    // call.
    Owner recording;
    recording.listen(_measured, [&](const Frame& frame) { frames.push_back(frame); });
    action();
    return frames;
}

std::vector<Bench::Frame> Bench::recordLoad(const std::function<void()>& action,
                                            const std::function<bool()>& isLoaded) {
    std::vector<Frame> frames;
    Owner recording;
    Subscription loading;
    // Nothing is recorded until the app asks for a load, so frames before that are left out. The
    // action has to run until loading is done, since recording ends with it at the latest.
    recording.listen(phone.get<EventBus>(), LoadMissionEvent::LOAD, [&] {
        loading = recording.listen(_measured, [&](const Frame& frame) {
            frames.push_back(frame);
            // The condition is tested after the frame is stored, so the frame that completes the
            // load is the last one kept.
            if (isLoaded()) {
                loading.cancel();
            }
        });
    });
    action();
    return frames;
}

void Bench::collectOneItem(MissionId theme) {
    visitor.startMission(theme);
    visitor.readStory();
    visitor.collectItem();
    leaveMission();
}

void Bench::playRunnerGame(MissionId theme) {
    player.open(theme);
    player.start();
    player.playUntilStar();
    watchResults();
    leaveRunnerGame();
}

void Bench::watchResults() {
    phone.tapAt(RunnerPlayer::THUMB);
    phone.waitForText("REPLAY");
    phone.wait(2);
}

void Bench::leaveMission() {
    phone.tapPicture(TextureName::BACK_BUTTON);
    phone.waitForScreen("missionSelector");
}

void Bench::leaveRunnerGame() {
    phone.pressBack();
    phone.waitForScreen("missionSelector");
}

void Bench::clearRecords() {
    FakeDevice& device = phone.device;
    release(device.speaker.sounds, device.speaker.voices, device.socialNetwork.events, device.http.requests,
            phone.log.lines, phone.log.warnings);
    device.camera.send({});
}

void Bench::phone_workBeganHandler() {
    _beganAt = wallSeconds();
    _cpuAtBeginning = Driver::secondsOutside();
}

void Bench::phone_workEndedHandler() {
    // Work can begin and end several times within a frame, so the stretches are added up. Time
    // between them is not counted.
    _frame.cpu += Driver::secondsOutside() - _cpuAtBeginning;
    _frame.duration += wallSeconds() - _beganAt;
}

void Bench::phone_frameEndedHandler() {
    _frame.duration = std::max(_frame.duration, FRAME_SECONDS);
    // The exchange stores the new count and returns the old one. If they are equal, nothing was
    // drawn and drawCalls stays 0 instead of repeating an earlier figure.
    if (std::exchange(_changedFrames, phone.changedFrames) != phone.changedFrames) {
        _frame.drawCalls = gpu().drawCalls;
    }
    // The frame is reset before the listeners run, so the next one starts from zero whatever they
    // do.
    _measured.dispatch(std::exchange(_frame, {}));
    feedCamera();
}

void Bench::feedCamera() {
    // The picture is made after the frame has been handed out, so its cost is not part of that
    // frame.
    if (FakeCamera& camera = phone.device.camera; camera.running) {
        camera.send(Bitmap(camera.width(), camera.height()));
    }
}

} // namespace qm
