/*
 * Plays whole missions, from the story through the walk and the catch to the celebration and the
 * prize, and checks the pages, the menu board and the saved counts on the way. MissionStory
 * shortens the walks to a single fix, and tests can enter a mission with a chosen number of items
 * remaining, so the timing of the last steps can be tested closely. Progress is set in the model
 * before a mission starts, and relaunches show what was saved.
 */
#include "model/settings/CompassGameSettingsVO.h"
#include "screens/mission/story/SpeechBubble.h"
#include "support/MissionJourney.h"
#include "widgets/TextureName.h"

namespace qm {
namespace {

using testing::ElementsAre;

constexpr MissionId PIRATE = MissionId::PIRATE;
constexpr std::string_view BOARD = TextureName::missions_shared_WoodenBackground;

/// Plays missions in which every walk is over at its first fix.
class MissionStory : public MissionJourney {
protected:
    void shortenWalks() {
        auto& settings = phone.get<CompassGameSettingsVO>();
        // Minimum and maximum are both 1, which leaves no choice: the first fix ends the walk. The
        // settings are fetched from the running app, so start() sets them each time.
        settings.tilesToFinishWithGoodGPSMin = settings.tilesToFinishWithGoodGPSMax = 1;
    }

    void start() {
        shortenWalks();
        visitor.startMission(PIRATE);
    }

    void reachItem() {
        // One or more stories may stand before the item, so they are read until the catch screen
        // is up; if it is up already, nothing is tapped.
        while (!phone.isOnScreen("catchItemScreen")) {
            visitor.readStory();
        }
    }

    /// Until the item is in the model, and the mission screen begins to celebrate it.
    void catchItem() {
        const int before = missions().selectedMission->itemsCollected();
        reachItem();
        visitor.catchItem();
        phone.waitUntil([&] { return missions().selectedMission->itemsCollected() > before; });
    }

    void leaveOneItem() {
        for (const auto& other : missions().missions()) {
            collectAllBut(other->id, other->id == PIRATE ? 1 : 0);
        }
    }

    void completeAllMissions() {
        leaveOneItem();
        shortenWalks();
        visitor.playMission(PIRATE);
    }

    /// Turns the pages of a story, and answers what its button said.
    std::vector<std::string> labelsOfStory(std::size_t pages) {
        std::vector<std::string> labels;
        while (labels.size() < pages) {
            for (const char* label : {"CONTINUE", "START", "FINISH"}) {
                if (phone.sees(label)) {
                    labels.emplace_back(label);
                }
            }
            // labels.at throws when no button was found on the first page, where back() on an
            // empty list would be undefined.
            phone.tap(labels.at(labels.size() - 1));
        }
        return labels;
    }

    void tapBoard() { phone.tapAt(phone.text(mission(PIRATE).name).center); }
    /// How much of the board hangs into the screen.
    double boardLength() { return phone.picture(BOARD).area.height; }
    bool slotIsFilled(int index) {
        return phone.seesPicture(TextureName::getMissionItem(mission(PIRATE).items()[index]));
    }
};

TEST_F(MissionStory, AResumedMissionGoesFromItsIntroThroughItsLastItemsToItsEnd) {
    launchToHome();
    collectAllBut(PIRATE, 2);
    phone.device.socialNetwork.events.clear();
    start();
    const MissionVO& pirate = mission(PIRATE);
    const auto pagesEndingIn = [](std::size_t pages, const char* last) {
        std::vector<std::string> labels(pages, "CONTINUE");
        labels.back() = last;
        return labels;
    };
    EXPECT_EQ(labelsOfStory(pirate.startMessages.size()), pagesEndingIn(pirate.startMessages.size(), "START"));

    // The mission has eight items and two were left, so these are the indices still to catch.
    for (const int index : {6, 7}) {
        phone.waitForText("We're here! Now you just have to catch the object.");
        catchItem();
        phone.waitForScreen("itemCollectedScreen");
        const std::string& message = pirate.items()[index].message;
        // Compares the text behind the last tag. Without a tag rfind gives npos, and adding 1
        // wraps it to 0, which takes the whole message.
        EXPECT_TRUE(phone.mentions(message.substr(message.rfind('>') + 1))) << message;

        const std::size_t pages = index == 7 ? 1 + pirate.finishMessages.size() : 1;
        EXPECT_EQ(labelsOfStory(pages), pagesEndingIn(pages, index == 7 ? "FINISH" : "CONTINUE"));
    }

    EXPECT_TRUE(phone.isOnScreen("homeScreen"));
    EXPECT_EQ(missions().prizesCount, 0);
    EXPECT_THAT(phone.device.socialNetwork.eventNames(),
                ElementsAre("missionStarted", "compassStarted", "catchItemStarted", "itemCaught", "compassStarted",
                            "catchItemStarted", "itemCaught", "missionComplete"));
}

TEST_F(MissionStory, TheMenuShowsWhatIsCollectedAndATapBesideItOnlyClosesIt) {
    launchToHome();
    collectAllBut(PIRATE, 5);
    start();
    visitor.readStory();
    phone.waitForScreen("beforeCatchItem");
    const double closed = boardLength();

    // The board's lowest edge, which lies outside the menu's own size.
    phone.tapAt({200, closed - 5});
    phone.wait(0.5);
    EXPECT_NEAR(boardLength(), closed + 122, 0.01);
    // Five of eight are missing, so slots 0 to 2 are filled and 3 shows its outline.
    EXPECT_TRUE(slotIsFilled(2));
    EXPECT_FALSE(slotIsFilled(3));
    EXPECT_TRUE(phone.seesPicture(TextureName::getMissionItemOutline(mission(PIRATE).items()[3])));

    const Point button = phone.text("CONTINUE").center;
    // The same point is tapped twice: the first tap is spent on closing the menu, and only the
    // second reaches the button.
    phone.tapAt(button);
    phone.wait(0.5);
    EXPECT_NEAR(boardLength(), closed, 0.01);
    EXPECT_TRUE(phone.isOnScreen("beforeCatchItem"));
    phone.tapAt(button);
    EXPECT_TRUE(phone.isOnScreen("catchItemScreen"));
}

TEST_F(MissionStory, UnderANotchTheClosedMenuHangsLowerAndHidesItsSlots) {
    launchToHome({.platform = Platform::IOS, .screen = "1125x2436@458"});
    collectAllBut(PIRATE, 1);
    start();
    EXPECT_NEAR(boardLength(), 392 - 247, 0.01);
    EXPECT_FALSE(slotIsFilled(6));
    tapBoard();
    phone.wait(0.5);
    EXPECT_TRUE(slotIsFilled(6));
}

TEST_F(MissionStory, ACaughtItemIsCelebratedToTheEndWhateverThePlayerDoesWithTheMenu) {
    launchToHome();
    start();
    const double closed = boardLength();
    const auto expectCommentAfter = [&](double seconds) {
        // Brackets the change of screen to a tenth of a second either side: for 2.9 it must not
        // have come after 2.8 and must have come by 3.0.
        phone.wait(seconds - 0.1);
        EXPECT_TRUE(phone.isOnScreen("catchItemScreen"));
        phone.waitForScreen("itemCollectedScreen", 0.2);
        phone.wait(0.4);
        EXPECT_NEAR(boardLength(), closed, 0.01);
    };

    catchItem();
    phone.wait(0.9);
    EXPECT_FALSE(slotIsFilled(0));
    phone.wait(0.2);
    EXPECT_TRUE(slotIsFilled(0));
    // 0.9, 0.2 and 2.9 make 4 seconds from catch to comment. The round below reaches the same 4
    // with 0.5 and 3.5, so closing the menu does not shorten the celebration.
    expectCommentAfter(2.9);

    // Closed again while it is coming down.
    catchItem();
    phone.wait(0.5);
    phone.tapAt({200, 500});
    expectCommentAfter(3.5);

    // Already open when the item is reported.
    reachItem();
    visitor.catchItem();
    tapBoard();
    phone.waitUntil([this] { return slotIsFilled(2); }, 1);
    expectCommentAfter(3);
}

TEST_F(MissionStory, GoingBackDuringTheCelebrationLeavesAtOnceWithTheItem) {
    launchToHome();
    int caught = 0;
    // The delays fall at the catch itself, just before the slot is filled, after it, and just
    // before the comment at 4 seconds.
    for (const double seconds : {0.0, 0.9, 2.0, 3.9}) {
        SCOPED_TRACE(seconds);
        start();
        catchItem();
        phone.wait(seconds);
        phone.tapAt(phone.picture(TextureName::BACK_BUTTON).center);
        // Long enough for what the celebration had still planned to happen, if leaving did not
        // cancel it.
        phone.wait(5);
        EXPECT_THAT(phone.sight().screens, ElementsAre("homeScreen", "missionSelector"));
        EXPECT_FALSE(phone.device.motion.running);

        phone.kill();
        relaunchToHome();
        EXPECT_EQ(mission(PIRATE).itemsCollected(), ++caught);
    }
}

TEST_F(MissionStory, ThreeCompletionsGiveAPrizeEachAndTheFourthNone) {
    launchToHome();
    for (int completion = 1; completion <= 4; ++completion) {
        SCOPED_TRACE(completion);
        completeAllMissions();
        ASSERT_TRUE(phone.isOnScreen("allMissionsComplete"));
        phone.kill();
        relaunchToHome();

        const bool rewarded = completion <= 3;
        EXPECT_EQ(missions().allMissionsCompleteCount, std::min(completion, 3));
        // ASSERT, because takePrize below needs the prize that this line promises; taking it lets
        // the next round start from zero.
        ASSERT_EQ(missions().prizesCount, rewarded ? 1 : 0);
        EXPECT_EQ(mission(PIRATE).isComplete(), rewarded);
        if (rewarded) {
            visitor.takePrize();
        }
    }
}

TEST_F(MissionStory, LeavingBeforeTheLastPageStillEarnsThePrizeOnce) {
    launchToHome();
    leaveOneItem();
    start();
    catchItem();
    phone.tapPicture(TextureName::BACK_BUTTON);
    phone.waitForScreen("missionSelector");
    relaunchToHome();

    EXPECT_EQ(missions().prizesCount, 1);
    EXPECT_EQ(missions().allMissionsCompleteCount, 1);
}

TEST_F(MissionStory, TheSheriffsScreensGoBackHomeWithThePrizeUnused) {
    launchToHome();
    completeAllMissions();
    phone.pressBack();
    phone.waitForScreen("missionSelector");

    // Leaving by key and by picture must both keep the prize for another time, so the second round
    // can open the award again.
    for (const bool byKey : {true, false}) {
        phone.tapPicture(TextureName::MENU_BUTTON);
        phone.tap("Award", "CONTINUE");
        EXPECT_TRUE(phone.sees("Present this screen to a skill game operator."));
        EXPECT_TRUE(phone.seesPicture(TextureName::missions_missionsComplete_Jedrow));
        EXPECT_TRUE(phone.seesPicture("missions$farwest$IntroBackground0000"));
        byKey ? phone.pressBack() : phone.tapPicture(TextureName::BACK_BUTTON);
        phone.waitForScreen("missionSelector");
    }
    EXPECT_EQ(missions().prizesCount, 1);
}

TEST_F(MissionStory, EveryPageFitsBetweenTheMenuAndTheCharacterInBothLanguages) {
    for (const char* language : {"en", "fr"}) {
        launchToHome({.language = language, .screen = "640x1136@326"});
        start();
        // What lies between the board and the middle of the stage is the room for a bubble; the
        // mission was started so that the board can be measured.
        const double room = phone.sight().stageSize.y / 2 - boardLength();
        const auto bubble = makeOwned<SpeechBubble>();

        for (const MissionId id : THEMED_MISSIONS) {
            std::vector<std::string> pages = mission(id).startMessages;
            pages.insert(pages.end(), mission(id).finishMessages.begin(), mission(id).finishMessages.end());
            for (const MissionItemVO& item : mission(id).items()) {
                pages.push_back(item.message);
            }
            for (const std::string& page : pages) {
                // The bubble is measured on its own, off the screen, which covers pages that would
                // take a whole mission to reach.
                bubble->setText(page);
                EXPECT_LE(bubble->height(), room) << page;
            }
        }
    }
}

} // namespace
} // namespace qm
