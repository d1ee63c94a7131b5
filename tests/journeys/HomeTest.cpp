/*
 * Drives the app's home screens through a simulated phone: touches, keys and position fixes go in,
 * and the texts, pictures, sounds and saved counts that come out are checked. Home supplies the
 * shared gestures and readings, and FailedLoad adds a way to hide a file from a load and restore
 * it. Once the app is launched, a step relies on the page and the model that earlier steps left
 * behind. Some tests edit the model directly, then revisit or relaunch the home screen to see what
 * it makes of the change.
 */
#include "engine/scene3d/MeshLibrary.h"
#include "model/missions/MissionsModel.h"
#include "services/Globals.h"
#include "services/IDisplayLayers.h"
#include "services/assets/Assets.h"
#include "support/Journey.h"
#include "widgets/TextureName.h"

#include <algorithm>

namespace qm {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::EndsWith;

constexpr GeoPosition FAR_AWAY{10, 10};

class Home : public Journey {
protected:
    /// Flicks the carousel or the slides on to the next page.
    void swipe(int times = 1) {
        // A flick of 120 points in 0.2 seconds turns one page. The second after it lets the page
        // settle, or the next flick would meet it in motion.
        for (int count = 0; count < times; ++count) {
            phone.drag({280, 360}, {160, 360}, 0.2);
            phone.wait(1);
        }
    }

    std::vector<Sight::Thing> pictures(std::string_view name) {
        std::vector<Sight::Thing> found = phone.sight().pictures;
        std::erase_if(found, [&](const Sight::Thing& thing) { return thing.name != name; });
        return found;
    }

    /// Which of the middle island and the two buttons show a padlock.
    std::string locks() {
        // Only x is compared, within 10 points, so a padlock belongs to whatever shares its
        // column.
        const auto isLockedAt = [&](std::string_view padlock, double x) {
            const std::vector<Sight::Thing> found = pictures(padlock);
            return std::any_of(found.begin(), found.end(),
                               [x](const Sight::Thing& thing) { return std::abs(thing.center.x - x) < 10; });
        };
        // The names come in a fixed order, each with a trailing space: "island START PLAY " is
        // fully locked, "PLAY " is just the game, and an empty string means no padlock.
        std::string locked = isLockedAt(TextureName::ISLAND_LOCK_FOREGROUND, 187.5) ? "island " : "";
        for (const std::string label : {"START", "PLAY"}) {
            locked += isLockedAt(TextureName::HOME_SCREEN_BUTTON_LOCK, phone.text(label).center.x) ? label + " " : "";
        }
        return locked;
    }

    void backToSelector() {
        phone.pressBack();
        phone.waitForScreen("missionSelector");
    }

    void expectAtRest() {
        // An equal count after three seconds means that no frame changed, so no animation was left
        // running.
        const int drawn = phone.changedFrames;
        phone.wait(3);
        EXPECT_EQ(phone.changedFrames, drawn);
    }
};

TEST_F(Home, TheFirstLaunchRestsOnTheTutorialIsland) {
    phone.standAt(phone.placeInPark());
    launchToHome();
    EXPECT_TRUE(phone.sees("How to play"));
    EXPECT_NEAR(phone.text("DISCOVER").center.x, 187.5, 2);
    EXPECT_FALSE(phone.sees("PLAY"));
    EXPECT_FALSE(phone.seesPicture(TextureName::INFO_BUTTON));
    EXPECT_FALSE(phone.seesPicture(TextureName::homeScreen_AllMissionsCompleteStar));

    phone.pressBack();
    EXPECT_THAT(phone.sight().screens, ElementsAre("homeScreen", "missionSelector"));
    expectAtRest();
}

TEST_F(Home, TheCarouselFollowsTheFingerAndGoesAllTheWayRound) {
    launchToHome();
    const std::string_view tutorial = "islands$TutorialIsland_image0000";
    phone.touch(TouchPhase::BEGAN, {200, 360});
    phone.touch(TouchPhase::MOVED, {180, 360});
    const double before = phone.picture(tutorial).center.x;
    phone.touch(TouchPhase::MOVED, {140, 360});
    EXPECT_NEAR(phone.picture(tutorial).center.x, before - 40, 0.01);
    // Holding still before the release makes this a drag without speed: the island returns to the
    // middle after 60 points, where the quick 120 of swipe() turn the page.
    phone.wait(0.5);
    phone.touch(TouchPhase::ENDED, {140, 360});
    phone.wait(1);
    EXPECT_NEAR(phone.picture(tutorial).center.x, 187.5, 0.01);
    EXPECT_FALSE(phone.isOnScreen("slides2018")) << "a drag is no tap";

    // The index runs up to the size itself, where the modulo gives 0. With five missions the names
    // expected are 1, 2, 3, 4 and 0, so the last swipe has to come round to the first.
    for (std::size_t index = 1; index <= missions().missions().size(); ++index) {
        swipe();
        EXPECT_TRUE(phone.sees(missions().missions()[index % missions().missions().size()]->name));
    }
    expectAtRest();

    // A tap brings an island to the middle, and only a tap there starts it.
    phone.tapAt({360, 360});
    phone.wait(1);
    EXPECT_TRUE(phone.sees("Far West Mission"));
    EXPECT_FALSE(phone.sees("This mission is locked"));
    phone.tapAt({187, 360});
    EXPECT_TRUE(phone.sees("This mission is locked"));
}

TEST_F(Home, TheLocksFollowThePlayerIntoTheParkAndOutOfIt) {
    launchToHome();
    swipe();
    EXPECT_EQ(locks(), "START ") << "the far west game is free";
    swipe();
    // Two reasons lock this page: having no fix in the park closes the island and START, and the
    // incomplete mission closes PLAY. The steps below lift just the first.
    EXPECT_EQ(locks(), "island START PLAY ");

    phone.tap("PLAY");
    EXPECT_TRUE(phone.sees("This game is locked"));
    EXPECT_THAT(phone.device.speaker.sounds, ElementsAre("CLIC", "LOCKED"));
    phone.tap("OK");

    phone.fix(phone.placeInPark());
    EXPECT_EQ(locks(), "PLAY ");
    // Switched off, location counts as being outside although the last fix was in the park;
    // switched on, the locks open with no further fix from the test.
    phone.switchLocation(false);
    EXPECT_EQ(locks(), "island START PLAY ");
    phone.switchLocation(true);
    EXPECT_EQ(locks(), "PLAY ");
    phone.fix(FAR_AWAY);
    EXPECT_EQ(locks(), "island START PLAY ");
}

TEST_F(Home, ACompletedMissionOpensItsGameButCannotBeStartedAgain) {
    phone.standAt(phone.placeInPark());
    launchToHome();
    // Zero items left means complete: START gets the padlock even inside the park, and PLAY loses
    // it.
    collectAllBut(MissionId::SEQUOIA, 0);
    swipe(2);
    EXPECT_EQ(locks(), "START ");
    phone.tap("START");
    EXPECT_TRUE(phone.mentions("You have completed this mission"));
    EXPECT_THAT(phone.device.speaker.sounds, ElementsAre("CLIC"));

    collectEverything();
    phone.tap("OK", "START");
    EXPECT_TRUE(phone.mentions("use your prize"));
}

TEST_F(Home, ChoosingFrenchClosesTheMenuAndTranslatesEverything) {
    launchToHome();
    openMenu();
    phone.tap("Language");
    phone.pressBack();
    EXPECT_FALSE(phone.sees("English"));
    EXPECT_TRUE(phone.isOnScreen("menu")) << "the key has only closed the question";

    phone.tap("Language", "Français");
    phone.waitForScreen("missionSelector");
    EXPECT_TRUE(phone.sees("DÉCOUVRIR"));
    swipe();
    EXPECT_TRUE(phone.sees("Mission Far West"));
    openMenu();
    phone.tap("Mentions légales");
    phone.waitForText("MENTIONS LÉGALES");
    EXPECT_FALSE(phone.mentions("About this app"));
}

TEST_F(Home, TheSoundStaysOffAfterARelaunch) {
    launchToHome();
    // The picture shows the present state and not the effect of a tap: this one is up while the
    // sound is on, and tapping it mutes.
    phone.tapPicture(TextureName::TURN_SOUND_ON_BUTTON);
    EXPECT_EQ(phone.device.speaker.masterVolume, 0);

    // Turned up by hand, so that the 0 after the relaunch has to come from the app's stored
    // setting and not from what the speaker last held.
    phone.device.speaker.masterVolume = 1;
    relaunchToHome();
    EXPECT_EQ(phone.device.speaker.masterVolume, 0);
    phone.tapPicture(TextureName::TURN_SOUND_OFF_BUTTON);
    EXPECT_EQ(phone.device.speaker.masterVolume, 1);
    EXPECT_TRUE(phone.seesPicture(TextureName::TURN_SOUND_ON_BUTTON));
}

TEST_F(Home, TheSlidesTurnOneByOneAndStopAtTheLast) {
    launchToHome();
    phone.tap("DISCOVER");
    phone.waitForScreen("slides2018");
    for (int page = 1; page <= 7; ++page) {
        EXPECT_NEAR(phone.picture("tutorial_slide_" + std::to_string(page)).center.x, 187.5, 0.01);
        const double selected = phone.picture(TextureName::PAGE_INDICATOR_SELECTED_DOT).center.x;
        const std::vector<Sight::Thing> dots = pictures(TextureName::PAGE_INDICATOR_DOT);
        EXPECT_EQ(std::count_if(dots.begin(), dots.end(), [&](const auto& dot) { return dot.center.x < selected; }),
                  page - 1);
        // Runs after page 7 too, where there is nowhere to go; the check below the loop depends on
        // that extra swipe.
        swipe();
    }
    EXPECT_NEAR(phone.picture("tutorial_slide_7").center.x, 187.5, 0.01);
    expectAtRest();
    phone.tapPicture(TextureName::BACK_BUTTON);
    phone.waitForScreen("missionSelector");
}

TEST_F(Home, TheHelpShowsOnePictureAndMayBeLeftAtOnce) {
    launchToHome();
    swipe();
    phone.tapPicture(TextureName::INFO_BUTTON);
    phone.waitForScreen("gameHelp");
    EXPECT_TRUE(phone.seesPicture("game_help_1"));
    EXPECT_NEAR(phone.picture("background").area.bottom(), 667, 0.01);
    EXPECT_FALSE(phone.seesPicture(TextureName::PAGE_INDICATOR_SELECTED_DOT));
    backToSelector();

    swipe();
    phone.tapPicture(TextureName::INFO_BUTTON);
    backToSelector();
    EXPECT_TRUE(phone.sees("How to play")) << "scrolling selects nothing in the model";
}

TEST_F(Home, TheMenuLeadsToTheParksPageAndTheLegalMentions) {
    launchToHome();
    openMenu();
    phone.tap("Download map");
    EXPECT_THAT(phone.device.system.openedURLs, ElementsAre(EndsWith("/app")));

    phone.tap("Legal mentions");
    phone.waitForScreen("legalMentions");
    EXPECT_THAT(phone.device.socialNetwork.eventNames(), testing::IsSupersetOf({"downloadMap", "legalMentions"}));
    // The sight is a temporary, but its object belongs to the open screen, so the bounds can be
    // read again after the drag.
    const DisplayObject& text = *phone.sight().texts.front().object;
    phone.drag({200, 500}, {200, 200});
    EXPECT_LT(text.globalBounds().y, -200);

    phone.pressBack();
    phone.waitForScreen("menu");
    backToSelector();
}

TEST_F(Home, TheAwardSaysWhyItHasNothingToGive) {
    launchToHome();
    openMenu();
    phone.tap("Award");
    EXPECT_TRUE(phone.mentions("You must finish all missions"));

    missions().allMissionsCompleteCount = 3;
    missions().save();
    phone.tap("OK", "Award");
    EXPECT_TRUE(phone.sees("Congratulations!"));
    EXPECT_TRUE(phone.isOnScreen("menu"));
}

TEST_F(Home, ACompletionThatWasLeftUncountedEarnsItsStarAndPrizeOnce) {
    const auto star = [&] { return phone.picture(TextureName::homeScreen_AllMissionsCompleteStar); };
    launchToHome();
    openMenu();
    // Completed while the menu is up: the selector learns of it on the next return, and the star
    // is then caught halfway through its fade.
    collectEverything();
    backToSelector();
    EXPECT_NEAR(star().alpha, 0.5, 0.1);
    phone.wait(10); // for the last spark to die
    expectAtRest();

    openMenu();
    backToSelector();
    // Full at once on the second visit, since nothing new was completed. The relaunch must not
    // count the old completion again either.
    EXPECT_EQ(star().alpha, 1);
    relaunchToHome();
    EXPECT_EQ(missions().prizesCount, 1);
    EXPECT_EQ(pictures(TextureName::homeScreen_AllMissionsCompleteStar).size(), 1);
}

TEST_F(Home, TheTutorialsMarkMayComeLastByWhateverWayAndTheFourthTimeOnlyResets) {
    const auto slides = [this] {
        phone.tap("DISCOVER");
        backToSelector();
    };
    const auto language = [this] {
        openMenu();
        phone.tap("Language", "English");
        phone.waitForScreen("missionSelector");
    };
    const std::function<void()> ways[] = {slides, language, [this] { relaunchToHome(); }, slides};

    launchToHome();
    int completions = 0;
    for (const auto& markTutorial : ways) {
        SCOPED_TRACE(++completions);
        // As after the cup is caught and the six stories are played again, without a relaunch.
        missions().prizesCount = 0;
        // After the reset, subspan(1) skips the first mission, the tutorial, so its mark is the
        // one thing that keeps the set incomplete.
        missions().resetMissions();
        for (const auto& themed : std::span(missions().missions()).subspan(1)) {
            collectAllBut(themed->id, 0);
        }
        missions().save();

        markTutorial();
        EXPECT_EQ(pictures(TextureName::homeScreen_AllMissionsCompleteStar).size(), std::min(completions, 3));
        language();
        relaunchToHome();
        EXPECT_EQ(missions().allMissionsCompleteCount, std::min(completions, 3));
        // Rounds 1 to 3 give one prize and keep the missions complete. In round 4 the count stays
        // at 3, no prize comes and the pirate mission is incomplete again.
        EXPECT_EQ(missions().prizesCount, completions <= 3 ? 1 : 0);
        EXPECT_EQ(mission(MissionId::PIRATE).isComplete(), completions <= 3);
    }
}

TEST_F(Home, AMissionLoadsBehindTheFirstNoticeAndWaitsOnTheSecond) {
    phone.standAt(phone.placeInPark());
    launchToHome();
    swipe();
    phone.tap("START");
    // A tap in the corner must not dismiss the notice, which is still up 1.8 seconds later with no
    // mission selected.
    phone.tapAt({42, 42});
    phone.wait(1.8);
    EXPECT_TRUE(phone.mentions("main roads"));
    EXPECT_EQ(missions().selectedMission, nullptr);

    phone.waitForText("Ok, I understand");
    EXPECT_FALSE(phone.mentions("main roads"));
    EXPECT_THAT(phone.sight().screens, ElementsAre("homeScreen", "missionSelector"));
    EXPECT_EQ(missions().selectedMission->id, MissionId::FARWEST);
    expectAtRest();
}

class FailedLoad : public Home {
protected:
    FailedLoad() { phone.standAt(phone.placeInPark()); }

    /// Lets the load that `begin` starts fail for want of a file, then puts the file back.
    void expectAWayBack(const fs::path& file, const std::function<void()>& begin) {
        expectError(file.filename().string());
        fs::rename(application / file, application / "mislaid");
        begin();
        phone.waitForText("Loading failed");
        // The device's own dialog is dismissed without choosing a button, the app's alert is
        // closed by its OK; both must lead to the same screens.
        if (phone.device.dialogs.supported) {
            phone.device.dialogs.close(IDialogs::DISMISSED);
        } else {
            phone.tap("OK");
        }
        phone.frame();
        EXPECT_THAT(phone.sight().screens, ElementsAre("homeScreen", "missionSelector"));
        EXPECT_EQ(Assets::getManager(Assets::CATCH_ITEM_GAME), nullptr);
        // EXPECT checks do not leave the function, so the file is put back even after one has
        // failed, and the retry can find it.
        fs::rename(application / "mislaid", application / file);
    }

    const fs::path application = phone.ownPackage();
};

TEST_F(FailedLoad, AMissionCanBeTriedAgain) {
    launchToHome();
    swipe();
    const std::vector<MissionItemVO>& items = missions().getMissionById(MissionId::FARWEST)->items();
    // Hiding the last item's mesh lets others load first. The first item's mesh must be gone
    // afterwards, so a failed load may not leave part of itself in the library.
    expectAWayBack("assets/m3ds/" + items.back().id.toString() + ".m3d", [&] { phone.tap("START"); });
    EXPECT_EQ(Globals::main().meshLibrary().getMesh(items.front().id.toString()), nullptr);
    phone.tap("START");
    phone.waitForText("Ok, I understand");
}

TEST_F(FailedLoad, ARunnerGameCanBeTriedAgainEvenWhenTheAlertIsDismissed) {
    phone.device.dialogs.supported = true;
    launchToHome();
    swipe();
    expectAWayBack("data/runnerGames/farwest/game.json", [&] { phone.tap("PLAY"); });
    phone.tap("PLAY");
    phone.waitForScreen("runnerGame");
}

TEST_F(FailedLoad, ThePrizeIsKept) {
    launchToHome();
    collectEverything();
    missions().save();
    relaunchToHome();
    openMenu();
    expectAWayBack("assets/m3ds/cup.m3d", [&] { phone.tap("Award"); });
    EXPECT_EQ(missions().prizesCount, 1);
}

} // namespace
} // namespace qm
