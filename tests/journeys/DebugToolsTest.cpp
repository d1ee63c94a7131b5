/*
 * Plays a tester's session in the debug build: tuning the game, reading the log, completing and
 * resetting missions, clearing records, logging out and taking the park's picture. The tests tap
 * their way through the fake phone, or take the menu screen that is shown and call it directly,
 * and then check the models or the fake device. Many of them relaunch the app before the last
 * checks, since only that tells a saved change from one held in memory.
 */
#include "base/DebugSettings.h"
#include "base/files/FileUtils.h"
#include "engine/gpu/BitmapCodec.h"
#include "journeys/DebugJourney.h"
#include "model/map/MapModel.h"
#include "model/missions/MissionsModel.h"
#include "model/runner/RunnerGameSettingsVO.h"
#include "model/runner/statistics/GameStatisticsVO.h"
#include "model/runner/statistics/StatisticsModel.h"
#include "model/settings/CompassGameSettingsVO.h"
#include "model/settings/UserSettingsVO.h"
#include "screens/debug/logs/DebugScreen.h"
#include "screens/home/menu/MenuScreen.h"

namespace qm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class DebugTools : public DebugJourney {
protected:
    /// Scrolls down to the row, and taps the control at its end.
    void tapRow(std::string_view label) {
        // A label may be in sight and still be too low to tap, so the list is turned until the
        // label stands above 640, at most 50 times. It turns one way only, so a test has to visit
        // the rows from top to bottom.
        for (int turns = 0; turns < 50 && !(phone.sees(label) && phone.text(label).center.y < 640); ++turns) {
            phone.turnWheel({100, 300}, -2);
        }
        phone.tapAt({350, phone.text(label).center.y});
    }

    void retype(std::string_view label, std::string_view text) {
        tapRow(label);
        // Eight backspaces empty the field, provided that the old value has no more than eight
        // characters.
        for (int count = 0; count < 8; ++count) {
            phone.pressKey(EditKey::BACKSPACE);
        }
        phone.typeText(text);
    }

    std::vector<std::string> menuEntries() {
        openMenu();
        std::vector<std::string> labels;
        for (const Sight::Thing& text : phone.sight().texts) {
            labels.push_back(text.name);
        }
        return labels;
    }

    CompassGameSettingsVO& compass() { return phone.get<CompassGameSettingsVO>(); }
    RunnerGameSettingsVO& runner() { return phone.get<RunnerGameSettingsVO>(); }
};

TEST_F(DebugTools, TuningHoldsAfterARelaunchButNotInTheRelease) {
    openTool("Debug menu", "settings");
    tapRow("Show debug UI");
    // The texts are typed in unusual forms on purpose. After the relaunch ".25" is shown as 0.25
    // and "0x1A" as 26, while 450.9 is cut to 450 and not rounded.
    retype("Map data scale", ".25");
    retype("Finish distance", "0x1A");
    tapRow("Lock missions");
    retype("Gravity Y", "450.9");
    EXPECT_TRUE(DebugSettings::SHOW_DEBUG_UI);
    EXPECT_EQ(runner().gravity.y, 450);
    phone.tap("Close");
    phone.waitForScreen("menu");

    relaunchToHome();
    // This switch is the exception: it falls back at a relaunch, while the other settings are
    // kept.
    EXPECT_FALSE(DebugSettings::SHOW_DEBUG_UI);
    EXPECT_FALSE(compass().lockMissions);
    EXPECT_EQ(runner().gravity.y, 450);
    EXPECT_THAT(menuEntries(),
                ElementsAre("Download map", "Legal mentions", "Award", "Debug menu", "Maps", "Language", "Logs"));
    phone.tap("Debug menu");
    phone.waitForText("0.25");
    EXPECT_TRUE(phone.sees("26"));

    // The release starts on the same phone with the tuned values still stored, yet it plays with
    // its own: missions locked and a gravity of 600. Its menu lacks the entries for the debug
    // menu, the maps and the logs.
    launchToHome({.debug = false});
    EXPECT_TRUE(compass().lockMissions);
    EXPECT_EQ(runner().gravity.y, 600);
    EXPECT_THAT(menuEntries(), ElementsAre("Download map", "Legal mentions", "Award", "Language"));
}

TEST_F(DebugTools, AnotherLocationServiceIsSavedAtOnce) {
    openTool("Debug menu", "settings");
    // Choosing the service that is already in use changes nothing, so no restart is asked for.
    phone.tap("Runtime", "Runtime");
    EXPECT_FALSE(phone.sees("Now restart the app, please"));
    phone.tap("Runtime");
    phone.pressBack();
    phone.tap("Runtime", "NativeKit");
    EXPECT_TRUE(phone.sees("Now restart the app, please"));

    // The app is ended without closing the settings first, so the choice must have been saved the
    // moment it was made.
    phone.kill();
    relaunchToHome();
    EXPECT_EQ(compass().geoLocationService, "NativeKit");
}

TEST_F(DebugTools, TheProfileOrItsErrorGoesIntoTheLog) {
    openTool("Debug menu", "settings");
    phone.turnWheel({100, 300}, -100);
    // No reply has been set up for this path yet, so the first request fails and its error has to
    // reach the log.
    expectError("event.errorCode: 404 > event.errorMessage: Unknown path /me");
    phone.tap("Get FB info");
    phone.frame();

    phone.device.socialNetwork.graphReplies["/me"] = R"({"id": "7"})";
    phone.tap("Get FB info");
    phone.frame();
    // The reply was given with a space after the colon and is logged without it, so the log shows
    // the parsed data and not the raw text.
    EXPECT_THAT(phone.log.lines, Contains(R"(event.data: {"id":"7"})"));
}

TEST_F(DebugTools, TheLogIsReadCopiedAndCleared) {
    openTool("Logs", "debugMenu");
    EXPECT_TRUE(phone.mentions("Loading MapWorker"));
    // The finger goes down on Copy and is lifted at (200, 400), and the log is still copied.
    phone.drag(phone.text("Copy").center, {200, 400});
    EXPECT_THAT(phone.device.system.clipboard, HasSubstr(R"("uniqueId":"test-phone")"));

    phone.tap("Clear");
    EXPECT_EQ(shown<DebugScreen>().log(), "");
    phone.tap("Close", "Logs");
    phone.waitForScreen("debugMenu");
    // Opening the screen again writes the system information afresh, but the lines that were
    // cleared stay away.
    EXPECT_THAT(shown<DebugScreen>().log(), HasSubstr("SYSTEM INFO"));
    EXPECT_THAT(shown<DebugScreen>().log(), Not(HasSubstr("Loading MapWorker")));
}

TEST_F(DebugTools, MissionsAreCompletedInTwoStepsAndReset) {
    openMenu();
    // The first signal collects the items and gives no prize yet. The second gives the prize, and
    // the third must not give another, so the count after the relaunch is 1.
    shown<MenuScreen>().completeAllMissionsSignal.dispatch();
    EXPECT_EQ(mission(MissionId::PIRATE).itemsCollected(), 7);
    EXPECT_EQ(missions().prizesCount, 0);
    shown<MenuScreen>().completeAllMissionsSignal.dispatch();
    // There is nothing left to complete, so nothing more to win.
    shown<MenuScreen>().completeAllMissionsSignal.dispatch();

    relaunchToHome();
    EXPECT_EQ(missions().prizesCount, 1);
    openMenu();
    shown<MenuScreen>().confirmResetAllMissions();
    phone.tap("Reset all missions");
    phone.waitForScreen("missionSelector");

    relaunchToHome();
    EXPECT_EQ(missions().prizesCount, 0);
    EXPECT_EQ(missions().allMissionsCompleteCount + missions().allMissionsCompleteStarsVisibleCount, 0);
    EXPECT_EQ(mission(MissionId::PIRATE).itemsCollected(), 0);
}

TEST_F(DebugTools, TheRecordsAreClearedOnlyOnceTheTesterConfirms) {
    // Asks the phone for the model at each call, because the app is relaunched between the checks
    // and a model kept from before would tell nothing about what was saved.
    const auto record = [this] { return phone.get<StatisticsModel>().getTopGameByGameId(MissionId::FARWEST); };
    const auto game = std::make_shared<GameStatisticsVO>();
    game->gameId = MissionId::FARWEST;
    game->score = 480;
    phone.get<StatisticsModel>().registerGameStatistics(game);
    openMenu();
    shown<MenuScreen>().confirmClearGameData();
    // Cancelling has to leave the record in place, which also gives the second dialog something to
    // clear.
    phone.tap("Cancel");
    EXPECT_NE(record(), nullptr);

    shown<MenuScreen>().confirmClearGameData();
    phone.tap("Clear data");
    relaunchToHome();
    EXPECT_EQ(record(), nullptr);
}

TEST_F(DebugTools, LoggingOutForgetsTheProfileButNotTheSoundSwitch) {
    UserSettingsVO& user = phone.get<UserSettingsVO>();
    user.id = "7";
    // The sound is switched off beforehand, so that a logout which reset all the user's settings
    // would be noticed by its coming back on.
    user.setSoundEnabled(false);
    phone.device.socialNetwork.signedIn = true;
    openMenu();
    shown<MenuScreen>().confirmLogoutFromFacebook();
    phone.tap("Logout");

    EXPECT_FALSE(phone.device.socialNetwork.signedIn || user.hasInfo() || user.soundEnabled());
}

TEST_F(DebugTools, TheParksPictureIsTakenOnceTheImageryHasHadTimeToLoad) {
    MapVO& park = *phone.get<MapModel>().map;
    // A small park keeps the picture small. Its width of 40 becomes 120 pixels, three for each
    // unit.
    park.width = 40;
    park.height = 30;
    const std::filesystem::path file = phone.device.system.folders.documents / "map.png";
    openMenu();
    shown<MenuScreen>().generateMapImageSignal.dispatch();

    // The picture is due between 69 and 71 seconds after the signal. Until then the map is already
    // showing the park, but there is no file.
    phone.wait(69);
    EXPECT_EQ(phone.device.satelliteMap.shownBounds.topLeft.latitude, park.topLeftLat);
    EXPECT_FALSE(exists(file));
    phone.wait(2);
    EXPECT_EQ(BitmapCodec::measure(FileUtils::readByteArrayFromFile(file)).width, 120);
    // The map is there only for the picture and has to be gone once the file is written.
    EXPECT_FALSE(phone.device.satelliteMap.exists);
}

} // namespace
} // namespace qm
