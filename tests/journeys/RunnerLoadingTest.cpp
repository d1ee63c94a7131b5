/*
 * Loads one runner level over faked HTTP replies and checks what a success and a failure leave
 * behind. The fixture answers for the atlas, and a test adds the level's JSON or leaves it out.
 * load() then sends the event and waits until the mission holds a game or one more failure has
 * been counted.
 */
#include "base/context/EventBus.h"
#include "base/files/FileUtils.h"
#include "base/progress/ProgressVO.h"
#include "model/missions/LoadFailedEvent.h"
#include "model/missions/LoadRunnerGameEvent.h"
#include "model/missions/MissionsModel.h"
#include "model/runner/RunnerGameSettingsVO.h"
#include "model/runner/level/RunnerGameVO.h"
#include "services/assets/Assets.h"
#include "support/Journey.h"

namespace qm {
namespace {

/// Loads the forest's game from a level server.
class RunnerLoading : public Journey {
protected:
    void SetUp() override {
        launchToHome();
        phone.get<RunnerGameSettingsVO>().useRemoteData = true;
        // Drops the requests of the launch, so that the count of 13 below covers the load alone.
        phone.device.http.requests.clear();
        const std::string atlas = "build/app/assets/2x/runnerGames/timber/runnerGames-timber-full-0";
        const Bytes page = FileUtils::readByteArrayFromFile(atlas + ".png");
        phone.device.http.reply("/timber/game.png", {page.begin(), page.end()});
        phone.device.http.reply("/timber/game.xml", R"(<TextureAtlas imagePath="game.png"/>)");
        mission = phone.get<MissionsModel>().getMissionById(MissionId::SEQUOIA);
        _owner.listen(phone.get<EventBus>(), LoadFailedEvent::LOAD_FAILED, [this] { ++failures; });
    }

    void load() {
        // Counted from here because a test may load twice: with one failure already noted, the
        // second wait must last until there are two.
        const int failuresBefore = failures;
        phone.get<EventBus>().dispatchEvent(LoadRunnerGameEvent::load(mission));
        phone.waitUntil([&] { return mission->runnerGame || failures > failuresBefore; });
    }

    std::shared_ptr<MissionVO> mission;
    int failures = 0;

private:
    Owner _owner;
};

TEST_F(RunnerLoading, ALevelFromTheServerNeedsOnlyItsFirstAtlas) {
    phone.device.http.reply("/sites/default/files/leveltest/timber/game.json",
                            FileUtils::readUTFBytesFromFile("build/app/data/runnerGames/timber/game.json"));
    load();
    ASSERT_EQ(failures, 0);
    EXPECT_EQ(phone.device.http.requests.size(), 13U);
    EXPECT_EQ(mission->runnerGame->missionId, MissionId::SEQUOIA);
    EXPECT_EQ(phone.get<MissionsModel>().selectedMission, mission);
    EXPECT_EQ(phone.get<ProgressVO>().totalProgress(), 1);
    phone.waitForScreen("runnerGame");
}

TEST_F(RunnerLoading, AMissingOrUnplayableLevelIsRefusedAndLeavesNothingBehind) {
    // The first load finds no reply for the level's JSON; the second gets JSON that parses but
    // holds no pattern to play.
    expectError("timber/game.json");
    load();
    expectError("no normal pattern");
    phone.device.http.reply("/timber/game.json", R"({"patterns": [], "background": {"lines": []}})");
    load();

    EXPECT_EQ(failures, 2);
    EXPECT_FALSE(mission->runnerGame);
    EXPECT_EQ(Assets::getManager(Assets::RUNNER_GAME), nullptr);
    EXPECT_FALSE(phone.isOnScreen("runnerGame"));
}

} // namespace
} // namespace qm
