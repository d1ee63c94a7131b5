/*
 * Plays through the prize screen on a simulated phone, from the reward for completing all missions
 * to the use of the prize. Setup saves a won prize and walks to the screen; the tests then tap,
 * confirm or go back, and relaunch to see what was stored. A prize is used up by confirming the
 * warning while the screen is open.
 */
#include "base/context/EventBus.h"
#include "model/missions/LoadPrizeEvent.h"
#include "model/missions/MissionsModel.h"
#include "support/Journey.h"
#include "widgets/TextureName.h"

namespace qm {
namespace {

constexpr Point CUP{187.5, 333.5};

class Prize : public Journey {
protected:
    void SetUp() override {
        launchToHome();
        collectEverything();
        // Counting the completion awards the prize. It has to be saved as well, because the tests
        // relaunch and read it from the store.
        missions().countCompletion();
        missions().save();
        phone.get<EventBus>().dispatchEvent(LoadPrizeEvent::load());
        phone.waitForScreen("prizeCharacter");
        phone.tap("CONTINUE", "VALIDATE");
        phone.waitForScreen("prize");
        // Drops the events sent on the way here, so that a test sees just its own.
        phone.device.socialNetwork.events.clear();
    }

    void expectPrizeToBeKept() {
        relaunchToHome();
        EXPECT_EQ(missions().prizesCount, 1);
        EXPECT_TRUE(missions().isAllMissionsComplete());
    }
};

TEST_F(Prize, TheCupStandsInTheMiddleAndOnlyATapNearItWarns) {
    phone.look(120, 40);
    EXPECT_EQ(phone.sight().meshes.at(0).center, CUP);
    // 51 below the centre is outside the reach of the cup, while 50 still counts.
    phone.tapAt(CUP + Point{0, 51});
    EXPECT_FALSE(phone.sees("Warning!"));
    phone.tapAt(CUP + Point{0, 50});
    phone.tap("CANCEL");
    phone.wait(2);
    phone.tapPicture(TextureName::BACK_BUTTON);
    phone.waitForScreen("homeScreen");
    EXPECT_TRUE(phone.sight().meshes.empty());
    expectPrizeToBeKept();
}

TEST_F(Prize, ConfirmingUsesOnePrizeHoweverImpatientThePlayerIs) {
    // Two prizes, so that a second use by the repeated taps would show as 0 instead of 1.
    missions().prizesCount = 2;
    phone.device.dialogs.supported = true;
    phone.tapAt(CUP);
    phone.tapAt(CUP);
    phone.tap("CONFIRM", "CONFIRM");
    phone.pressBack();
    EXPECT_TRUE(phone.isOnScreen("prize"));
    phone.waitForScreen("homeScreen");
    EXPECT_THAT(phone.device.socialNetwork.eventNames(), testing::ElementsAre("prizeUsed"));
    relaunchToHome();
    EXPECT_EQ(missions().prizesCount, 1);
    EXPECT_EQ(missions().getMissionById(MissionId::PIRATE)->itemsCollected(), 0);
}

TEST_F(Prize, AWarningThatOutlivesTheScreenUsesNothing) {
    phone.device.dialogs.supported = true;
    phone.tapAt(CUP);
    // Leaves the screen while the dialog is still open, so the confirmation arrives too late to
    // use the prize.
    phone.pressBack();
    phone.tap("CONFIRM");
    phone.waitForScreen("homeScreen");
    expectPrizeToBeKept();
}

} // namespace
} // namespace qm
