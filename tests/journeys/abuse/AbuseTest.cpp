/*
 * Plays rounds of random input against the app on randomly equipped phones, starting from several
 * saved states. A round writes its state through the missions model, relaunches, and then lets a
 * Monkey loose in stretches that end with the way home. A separate test checks that the log can
 * tell an escaped exception from an expected error, on which the rounds depend.
 */
#include "base/log/Attempt.h"
#include "journeys/abuse/Monkey.h"
#include "journeys/abuse/Rounds.h"
#include "model/missions/MissionsModel.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <ostream>

namespace qm {
namespace {

// Together with the next constant this makes 4 * 200 = 800 events a round.
constexpr int STRETCHES_A_ROUND = 4;
constexpr int EVENTS_A_STRETCH = 200;

struct SavedState {
    const char* name;
    /// Of each themed mission.
    int itemsCollected;
    // Leaves the far-west mission one item short of the others.
    bool lastItemIsLeft;
    int completions;
    int prizes;
};

constexpr SavedState SAVED_STATES[] = {
    {"Fresh", 0, false, 0, 0},     {"MidMission", 6, false, 1, 0},      {"LastItemLeft", 8, true, 0, 0},
    {"PrizeHeld", 8, false, 1, 1}, {"ThreeCompletions", 8, true, 3, 0},
};

// For the test's output, which would otherwise show the bytes.
void PrintTo(const SavedState& state, std::ostream* out) {
    *out << state.name;
}

void save(const SavedState& state, MissionsModel& missions) {
    for (const auto& mission : missions.missions()) {
        const bool isLast = state.lastItemIsLeft && mission->id == MissionId::FARWEST;
        // Asking isComplete() first keeps a finished mission from being asked for its next item.
        // In LastItemLeft the far west stops at 8 - 1 = 7 and the others at 8.
        while (!mission->isComplete() && mission->itemsCollected() < state.itemsCollected - (isLast ? 1 : 0)) {
            mission->markItemAsCollected(mission->getNextNotCollectedItem()->id);
        }
    }
    // Set after the items, so that these counts stand whatever the collecting did to them.
    missions.allMissionsCompleteCount = state.completions;
    missions.prizesCount = state.prizes;
    missions.save();
}

TestPhone::Options equip(TestPhone& phone, Dice& dice) {
    const bool debug = dice.oneIn(2);
    // Without debug the second roll is not made, so the debug UI and the short game are each on in
    // about a quarter of the rounds.
    phone.settings.showDebugUI = debug && dice.oneIn(2);
    phone.settings.shortGame = debug && dice.oneIn(2);
    phone.device.camera.supported = dice.oneIn(2);
    phone.device.dialogs.supported = dice.oneIn(2);
    phone.device.heading.supported = !dice.oneIn(8);
    phone.device.motion.supported = !dice.oneIn(8);
    phone.device.socialNetwork.supported = !dice.oneIn(8);
    if (dice.oneIn(3)) {
        phone.device.http.goOffline();
    }
    return {.language = dice.oneOf({"en", "fr"}),
            .platform = dice.oneIn(4) ? Platform::IOS : Platform::ANDROID,
            .screen = dice.oneOf({"750x1334@326", "1080x2340@480", "320x480@163"}),
            .debug = debug};
}

// Without this, no round could fail on an exception.
TEST(Escapes, AreToldFromExpectedErrors) {
    const LogRecorder log;
    attempt("Expected", [] { throw std::runtime_error("caught"); });
    RunLoop::guarded([] { throw std::runtime_error("escaped"); });
    // Exactly one entry: the error inside attempt() must not be listed, and the one that reached
    // the run loop must.
    EXPECT_THAT(log.escapes, testing::ElementsAre(testing::StartsWith("escaped")));
}

class Abuse : public testing::TestWithParam<SavedState> {};

TEST_P(Abuse, NothingBreaksAndThereIsAlwaysAWayHome) {
    std::map<std::string, int> eventsByScreen;
    // Found once with a phone of its own, so that the rounds share the same starting place.
    const GeoPosition inPark = TestPhone().placeInPark();
    playRounds(1, [&](TestPhone& phone, Dice& dice) {
        phone.standAt(inPark);
        phone.launch(equip(phone, dice));
        phone.waitForScreen("homeScreen");
        save(GetParam(), phone.get<MissionsModel>());
        // Makes the app start from what was saved, not from the model just changed in memory.
        phone.relaunch();

        Monkey monkey(phone, dice, inPark);
        monkey.takesScreenshots = dice.oneIn(20);
        for (int stretch = 0; stretch < STRETCHES_A_ROUND; ++stretch) {
            monkey.play(EVENTS_A_STRETCH);
            // Each stretch ends at home, so a screen without a way back shows within 200 events.
            monkey.goHome();
        }
        for (const auto& [screen, events] : monkey.eventsByScreen()) {
            eventsByScreen[screen] += events;
        }
    });
    fmt::print("Events by screen: {}\n", eventsByScreen);
}

INSTANTIATE_TEST_SUITE_P(From, Abuse, testing::ValuesIn(SAVED_STATES),
                         [](const auto& state) { return state.param.name; });

} // namespace
} // namespace qm
