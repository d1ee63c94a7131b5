/*
 * Checks the play display and the results panel by what they show, where and when, without playing
 * a game. The fixture opens a mission only to have its pictures loaded, hides that screen and puts
 * a group of its own over it. For a tally, meet fills the statistics, and showResults passes a
 * play display's counted score on to a results panel, which adds the bonuses and signals that it
 * is complete.
 */
#include "engine/display/Stage2D.h"
#include "model/runner/level/RunnerGameItemVO.h"
#include "model/runner/statistics/GameStatisticsVO.h"
#include "screens/runner/results/ResultsPanel.h"
#include "services/Globals.h"
#include "support/Journey.h"
#include "support/RunnerPlayer.h"
#include "widgets/TextureName.h"

#include <deque>

namespace qm {
namespace {

using namespace testing;

/// Shows the runner's displays by themselves, over a game that has not started, which has loaded their pictures.
class RunnerDisplays : public Journey {
protected:
    void launchAlone(const TestPhone::Options& options = {}) {
        launchToHome(options);
        RunnerPlayer player(phone);
        player.open(MissionId::FARWEST);
        Globals::stage2D().stage().childAt(0).setVisible(false);
        root = &Globals::stage2D().stage().add<LayoutGroup>();
    }

    // Empties the group first, so a second call within a test drops the displays of the first.
    PlayDisplay& startPlaying() {
        root->removeChildren();
        auto& display = root->place<PlayDisplay>(FILL_PARENT);
        phone.frame();
        display.showRunning();
        return display;
    }

    // The totals are worked out after each call and cover the items of earlier calls too.
    void meet(CollectibleType type, int collected, int missed) {
        for (int index = 0; index < collected + missed; ++index) {
            items.emplace_back().collectibleType = type;
            index < collected ? game.addCollectedCoinItem(items.back()) : game.addMissedCoinItem(items.back());
        }
        game.calculateFromItemVOs();
    }

    // The display hands over before it is disposed, and the listener is in place before the start,
    // so that no completion is missed. The statistics are kept, so a test can show the same
    // results repeatedly.
    void showResults(int countedScore) {
        PlayDisplay& display = startPlaying();
        display.addPoints(countedScore);
        auto& results = root->place<ResultsPanel>(FILL_PARENT, game, false, display.handOver());
        display.dispose();
        completions = 0;
        results.listen(results.completeSignal, [this] { ++completions; });
        root->validate();
        results.start({300, 400, 40, 45});
    }

    /// Every text with its place, and the star's.
    std::vector<std::string> look() {
        // std::to_string writes six decimals, so places and alphas are compared to that precision.
        std::vector<Sight::Thing> things = phone.sight().texts;
        things.push_back(phone.picture(TextureName::SHERIFF_STAR));
        std::vector<std::string> lines;
        for (const Sight::Thing& thing : things) {
            lines.push_back(thing.name + " at " + std::to_string(thing.center.x) + ", " +
                            std::to_string(thing.center.y) + ", alpha " + std::to_string(thing.alpha));
        }
        return lines;
    }

    LayoutGroup* root = nullptr;
    // A deque, because growing at its end leaves references to the earlier items valid.
    std::deque<RunnerGameItemVO> items;
    GameStatisticsVO game;
    int completions = 0;
};

TEST_F(RunnerDisplays, TheScoreCountsUpAtASteadyPaceClearOfTheNotch) {
    launchAlone({.platform = Platform::IOS, .screen = "1125x2436@458"});
    PlayDisplay& display = startPlaying();
    display.addPoints(35);
    display.setProgress(0.999);
    // At 35 points a second, half a second counts to 17.5, shown as 17. The progress is cut down
    // likewise, to 99%.
    phone.wait(0.5);
    EXPECT_DOUBLE_EQ(phone.text("17").object->globalBounds().y, 50);
    EXPECT_TRUE(phone.sees("99%"));
    EXPECT_FALSE(phone.sees("TAP TO START"));

    // The target is now 70, which takes two seconds in all and one frame more.
    display.addPoints(35);
    phone.wait(1.5);
    EXPECT_TRUE(phone.sees("69"));
    phone.frame();
    EXPECT_TRUE(phone.sees("70"));
}

TEST_F(RunnerDisplays, TheTallySkipsEmptyBarsAndThrowsOnlyTheBonusesEarned) {
    launchAlone();
    meet(CollectibleType::COIN, 2, 1);
    meet(CollectibleType::GEM, 1, 4);
    showResults(11);

    // The flight, the throw with its knock, the fade, two bars, and one bonus with its knock.
    phone.wait(3 + 1.3 + 1 + 2 + 1.3 - 0.1);
    // The sum is 8.6 seconds, so the checks come at 8.5 and at 8.7.
    EXPECT_EQ(completions, 0);
    phone.wait(0.2);
    EXPECT_EQ(completions, 1);
    std::vector<std::string> texts;
    for (const Sight::Thing& text : phone.sight().texts) {
        texts.push_back(text.name);
    }
    // Two coins of three are 66% and earn 75, while one gem of five earns nothing; 11 and 75 make
    // 86.
    EXPECT_THAT(texts, ElementsAre("66%", "+75", "0%", "0", "20%", "0", "86", "SHARE", "REPLAY"));
}

TEST_F(RunnerDisplays, ATapAtAnyMomentOfTheTallyLeadsToTheSameEnd) {
    // By the durations of the test above: 5.3 up to the fade, three bars of 1 and three bonuses of
    // 1.3.
    constexpr double TALLY_SECONDS = 12.2;
    launchAlone();
    meet(CollectibleType::COIN_BIG, 4, 0);
    meet(CollectibleType::DIAMOND, 1, 1);
    meet(CollectibleType::GEM, 1, 3);
    showResults(52);
    phone.wait(TALLY_SECONDS + 0.5);
    ASSERT_TRUE(phone.sees("402"));
    const std::vector<std::string> end = look();

    // The steps are shorter than a knock, and the last tap comes after the end.
    for (double moment = 0; moment < TALLY_SECONDS + 0.3; moment += 0.27) {
        SCOPED_TRACE(moment);
        showResults(52);
        phone.wait(moment);
        phone.tapAt(RunnerPlayer::THUMB);
        EXPECT_TRUE(phone.sees("402") && phone.sees("REPLAY"));
        // The tally has ended by now, so this tap must not complete it a second time.
        phone.tapAt(RunnerPlayer::THUMB);
        phone.wait(3.1);
        ASSERT_EQ(look(), end);
        ASSERT_EQ(completions, 1);
    }
}

} // namespace
} // namespace qm
