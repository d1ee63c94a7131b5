/*
 * Plays whole runner games on a simulated phone and checks what the player sees, hears and gets
 * stored. The fixture opens a level, lets a RunnerPlayer steer it, and then reads the outcome from
 * the statistics model, the speaker, the analytics and the screen. A record appearing in the model
 * serves as the sign that a game is over. The tests cover the levels' records, touches, the
 * background, replay and the shared picture.
 */
#include "base/math/Numbers.h"
#include "engine/physics/Body.h"
#include "model/runner/CollectibleTypeGroup.h"
#include "model/runner/statistics/GameStatisticsVO.h"
#include "model/runner/statistics/StatisticsModel.h"
#include "screens/runner/RunnerGameScreen.h"
#include "screens/runner/world/Hero.h"
#include "screens/runner/world/RunnerGame.h"
#include "services/assets/Assets.h"
#include "support/Journey.h"
#include "support/RunnerPlayer.h"
#include "widgets/Colors.h"
#include "widgets/TextureName.h"

#include <algorithm>

namespace qm {
namespace {

using namespace testing;

class Runner : public Journey {
protected:
    void openFarWest(const TestPhone::Options& options = {}) {
        launchToHome(options);
        player.open(MissionId::FARWEST);
    }

    // The tap follows the star to bring on the results; EachLevel leaves it out and waits up to
    // 12.5 for REPLAY instead.
    void playToResults() {
        player.start();
        player.playUntilStar();
        phone.tapAt(RunnerPlayer::THUMB);
    }

    // Null until a game of that theme has been registered, which is what several tests wait for,
    // so check it before reading from it.
    std::shared_ptr<GameStatisticsVO> record(MissionId theme = MissionId::FARWEST) {
        return phone.get<StatisticsModel>().getTopGameByGameId(theme);
    }

    void setRecord(int score) {
        const auto game = std::make_shared<GameStatisticsVO>();
        game->gameId = MissionId::FARWEST;
        game->score = score;
        phone.get<StatisticsModel>().registerGameStatistics(game);
    }

    // Joins the texts whose centre lies inside the star's rectangle, in the order in which they
    // are seen. A text elsewhere adds nothing.
    std::string textOnStar() {
        const Rectangle star = phone.picture(TextureName::SHERIFF_STAR).area;
        std::string text;
        for (const Sight::Thing& thing : phone.sight().texts) {
            text += star.contains(thing.center) ? thing.name : "";
        }
        return text;
    }

    // Counts starts, so a sound that has ended still counts; isPlaying() tells whether one can be
    // heard now.
    long timesPlayed(std::string_view sound) const {
        const std::vector<std::string>& sounds = phone.device.speaker.sounds;
        return std::count(sounds.begin(), sounds.end(), sound);
    }

    bool isPlaying(std::string_view sound) const {
        const auto& voices = phone.device.speaker.voices;
        return std::any_of(voices.begin(), voices.end(),
                           [&](const auto& voice) { return voice.stream->name() == sound && !voice.stopped; });
    }

    // Other analytics are dropped so that the tests can compare the runner's events as an exact,
    // ordered list.
    std::vector<std::string> runnerAnalytics() const {
        std::vector<std::string> names = phone.device.socialNetwork.eventNames();
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("runnerGame"); });
        return names;
    }

    RunnerPlayer player{phone};
};

class EachLevel : public Runner, public WithParamInterface<std::string_view> {};

TEST_P(EachLevel, IsPlayedToTheStarAndItsRecordOutlastsARelaunch) {
    const MissionId theme = MissionId::fromName(GetParam());
    launchToHome();
    // The far west opens without this in the other tests; the parameter also names themes that
    // need unlocking first.
    player.unlockAllGames();
    player.open(theme);
    player.start();
    player.playUntilStar();
    // Must stop the test here, because the next line reads through the pointer.
    ASSERT_TRUE(record(theme));
    const int score = record(theme)->score;
    EXPECT_GT(score, 0);

    phone.waitForText("REPLAY", 12.5);
    EXPECT_EQ(textOnStar(), std::to_string(score));
    EXPECT_TRUE(phone.sees("NEW RECORD!"));
    for (const CollectibleTypeGroup& group : CollectibleTypeGroup::getItemGroupsByGameId(theme)) {
        EXPECT_TRUE(phone.sees(std::to_string(record(theme)->percentCollected(group)) + "%"));
    }
    EXPECT_THAT(runnerAnalytics(), ElementsAre("runnerGameStarted", "runnerGameComplete"));

    // After the relaunch the record has to come from storage, so the text shows that it was saved
    // and not just kept in memory.
    relaunchToHome();
    player.open(theme);
    player.start();
    phone.waitForText("Record " + std::to_string(score), 1);
}

// The parameter itself becomes the end of the test's name, so a theme listed here must consist of
// letters, digits or underscores and appear once.
INSTANTIATE_TEST_SUITE_P(, EachLevel, Values("farwest", "timber", "pirate", "mexican", "driller", "holdUp"),
                         [](const auto& test) { return std::string(test.param); });

TEST_F(Runner, TheFirstTouchOnlyStartsTheGameAndAFallStoresNothing) {
    openFarWest();
    EXPECT_TRUE(phone.device.system.keepAwake);
    // A touch held for a second starts nothing: the music begins with the release, and that
    // release is not taken for a jump.
    phone.touch(TouchPhase::BEGAN, RunnerPlayer::THUMB);
    phone.wait(1);
    EXPECT_EQ(timesPlayed("MUSIC"), 0);
    phone.touch(TouchPhase::ENDED, RunnerPlayer::THUMB);
    EXPECT_EQ(timesPlayed("MUSIC"), 1);

    EXPECT_EQ(timesPlayed("JUMP"), 0);

    // A player who jumps the walls that stop him, but no holes.
    phone.wait(1);
    // A speed below 10 is taken to mean that a wall has stopped the hero. The screen is checked
    // before the world is read, since the fall leads back to the home screen, and 60 rounds bound
    // the loop.
    for (int seconds = 0; seconds < 60 && phone.isOnScreen("runnerGame"); ++seconds) {
        if (player.screen().world()->hero().body().velocity().x < 10) {
            phone.tapAt(RunnerPlayer::THUMB);
        }
        phone.wait(1);
    }
    phone.waitForScreen("homeScreen");
    EXPECT_FALSE(isPlaying("MUSIC"));
    EXPECT_FALSE(phone.device.system.keepAwake);
    // Leaves time for a late record to turn up, so that the null below means that none was stored.
    phone.wait(120);
    EXPECT_EQ(record(), nullptr);
    EXPECT_THAT(runnerAnalytics(), ElementsAre("runnerGameStarted"));
}

TEST_F(Runner, TheGameLastsOneTrackWhateverTheSoundSwitchAndTheTimeInTheBackground) {
    openFarWest();
    const double trackSeconds = Assets::getSound("MUSIC").length() / 1000;
    // The switch turns down the master volume and the music still plays, so its starts can be
    // counted while muted.
    phone.tapPicture(TextureName::TURN_SOUND_ON_BUTTON);
    EXPECT_EQ(phone.device.speaker.masterVolume, 0);
    phone.goToBackground();
    phone.returnToForeground();
    EXPECT_EQ(timesPlayed("MUSIC"), 0);

    player.start();
    phone.wait(1);
    phone.returnToForeground();
    EXPECT_EQ(timesPlayed("MUSIC"), 1) << "the app has not been away";

    phone.goToBackground();
    EXPECT_FALSE(isPlaying("MUSIC"));
    // Twice the track's length: a game that ran on by the clock would be over before the return.
    phone.wait(2 * trackSeconds);
    phone.returnToForeground();
    EXPECT_TRUE(isPlaying("MUSIC"));
    EXPECT_FALSE(player.screen().world()->paused());

    const double resumedAt = RunLoop::current().milliseconds();
    player.playUntil([this] { return record() != nullptr; });
    // One second was played before the background, so what remains is the track less that second:
    // a track of 60 seconds leaves 59, give or take 0.15.
    EXPECT_NEAR((RunLoop::current().milliseconds() - resumedAt) / 1000, trackSeconds - 1, 0.15);

    // The game is over and stored, star or no star.
    phone.goToBackground();
    phone.returnToForeground();
    // One start by the first touch and one on the return during play; the return after the end
    // must not add a third.
    EXPECT_EQ(timesPlayed("MUSIC"), 2);
    phone.waitForText("CATCH THE STAR!", 1);
    phone.tapPicture(TextureName::BACK_BUTTON);
    phone.waitForScreen("homeScreen");
    relaunchToHome();
    EXPECT_EQ(record()->gamesPlayed, 1);
    player.open(MissionId::FARWEST);
    // The tap on TURN_SOUND_ON_BUTTON muted the game, so its counterpart here shows that the game
    // is still muted after the relaunch.
    EXPECT_TRUE(phone.seesPicture(TextureName::TURN_SOUND_OFF_BUTTON));
}

TEST_F(Runner, ATouchThatTheBackgroundTakesAwayNeitherJumpsNorSlidesOn) {
    openFarWest();
    player.start();
    const Hero& hero = player.screen().world()->hero();
    // Taken away while it could still be a tap, and in the middle of a slide.
    for (const double heldSeconds : {0.1, 1.0}) {
        SCOPED_TRACE(heldSeconds);
        // Each pass needs a hero who runs on the floor, so that the touch begins a slide. The
        // second pass also relies on the first having left him running.
        phone.waitUntil([&] { return hero.playerIsOnFloor() && hero.body().velocity().x > 100; });
        phone.touch(TouchPhase::BEGAN, RunnerPlayer::THUMB);
        phone.wait(heldSeconds);
        ASSERT_TRUE(hero.sliding());
        phone.goToBackground();
        phone.returnToForeground();
        phone.wait(0.5);
        // The finger that was taken away leaves the screen later.
        phone.touch(TouchPhase::ENDED, RunnerPlayer::THUMB);
        phone.wait(0.5);
        EXPECT_EQ(timesPlayed("JUMP"), 0);
        EXPECT_FALSE(hero.sliding());
        EXPECT_FALSE(isPlaying("SLIDE"));
        EXPECT_TRUE(hero.playerIsOnFloor());
        EXPECT_GT(hero.body().velocity().x, 100);
    }
    // An ordinary tap must still work after the two lost touches, and it gives the first jump of
    // the game.
    phone.tapAt(RunnerPlayer::THUMB);
    EXPECT_EQ(timesPlayed("JUMP"), 1);
}

TEST_F(Runner, TheWayBackIsClosedDuringTheTallyAndASlideEndsWithItsTouch) {
    // Without the network the results offer CONTINUE at once, which the end of this test waits
    // for.
    phone.device.socialNetwork.supported = false;
    openFarWest();
    player.start();
    player.playUntil([this] { return record() != nullptr; });
    // The progress bar's star goes before the one to be caught comes into sight.
    player.playUntil([this] { return !phone.seesPicture(TextureName::SHERIFF_STAR); });
    player.playUntil([this] { return phone.seesPicture(TextureName::SHERIFF_STAR); });
    phone.waitUntil([this] { return player.screen().world()->hero().playerIsOnFloor(); });
    phone.touch(TouchPhase::BEGAN, RunnerPlayer::THUMB);
    // Polls the back handler itself and goes on at its first false, the moment when the way back
    // closes.
    phone.waitUntil([this] { return !player.screen().onBackButtonTriggered(); });
    // The slide must still be heard here, or its silence after the touch ends would prove nothing.
    ASSERT_TRUE(isPlaying("SLIDE"));
    phone.touch(TouchPhase::ENDED, RunnerPlayer::THUMB);
    EXPECT_FALSE(isPlaying("SLIDE"));

    phone.pressBack();
    phone.wait(1);
    EXPECT_TRUE(phone.isOnScreen("runnerGame"));
    EXPECT_FALSE(phone.seesPicture(TextureName::BACK_BUTTON));
    EXPECT_FALSE(phone.sees("REPLAY"));

    phone.waitForText("CONTINUE");
    EXPECT_TRUE(phone.seesPicture(TextureName::BACK_BUTTON));
    phone.pressBack();
    phone.waitForScreen("homeScreen");
}

TEST_F(Runner, ReplayStartsAfreshEvenWhenTappedDuringItsOwnFade) {
    openFarWest();
    playToResults();
    // Both are read before replaying: the second game may set a better record, and the second tap
    // needs the button's place while the screen fades.
    const std::string recordText = "Record " + std::to_string(record()->score);
    const Point replay = phone.text("REPLAY").center;
    phone.tapAt(replay);
    phone.wait(0.3);
    phone.tapAt(replay);
    // 1.5 seconds after the first tap the fade must still be going on, so the new game is started
    // in the middle of it.
    phone.wait(1.2);

    ASSERT_TRUE(phone.sight().inTransition);
    player.start();
    phone.waitForText(recordText, 0.5);
    player.playUntilStar();
    EXPECT_TRUE(phone.device.system.keepAwake);
    // Two games in all: the second tap on REPLAY has not begun one of its own.
    EXPECT_EQ(record()->gamesPlayed, 2);

    // One step leads back, however many games were played, and also from the middle of the fade.
    phone.tapAt(RunnerPlayer::THUMB);
    phone.tap("REPLAY");
    phone.pressBack();
    phone.waitForScreen("homeScreen");
    EXPECT_FALSE(phone.device.system.keepAwake);
}

TEST_F(Runner, ShareSendsThePictureOfTheScoreAndThenBecomesContinue) {
    FakeSocialNetwork& network = phone.device.socialNetwork;
    launchToHome();
    // High enough that the game played here is not expected to beat it, which keeps the caption's
    // text known and leaves the shared game second best.
    setRecord(99999);
    player.open(MissionId::FARWEST);
    playToResults();
    phone.wait(2);
    EXPECT_TRUE(phone.sees("Record 99999"));
    const Rectangle star = phone.picture(TextureName::SHERIFF_STAR).area;
    const double captionBottom = phone.text("Record 99999").object->globalBounds().bottom();

    // A cancelled dialog must leave SHARE in place for a second tap; the completed one turns it
    // into CONTINUE.
    network.shareOutcome = ShareOutcome{ShareOutcome::CANCELLED, ""};
    phone.tap("SHARE");
    network.shareOutcome = ShareOutcome{ShareOutcome::COMPLETED, "1"};
    phone.tap("SHARE");
    ASSERT_THAT(network.sharedPhotos, SizeIs(2));
    // The logo, the hashtag and the mission's name belong to the picture alone, so after sharing
    // they must be gone from the screen, with the coin and the back button in view.
    EXPECT_FALSE(phone.seesPicture(TextureName::LOGO) || phone.sees("#QUILLM2018") || phone.sees("Far West Mission"));
    EXPECT_TRUE(phone.seesPicture(TextureName::STATISTICS_COIN) && phone.seesPicture(TextureName::BACK_BUTTON));

    const Bitmap& picture = network.sharedPhotos[1];
    const Bitmap screen = phone.screenshot();
    const double scale = screen.width / phone.sight().stageSize.x;
    // The picture ends 10 stage units below the caption, and its top follows from its height. With
    // scale 2, a caption bottom of 490 and a height of 1100, top is 1000 - 1100 = -100, so a star
    // at y 100 begins in the picture's row 200 + 100 = 300.
    const int top = toInt32((captionBottom + 10) * scale) - picture.height;
    // Gives the matching fraction of the rows from fromRow up to but without toRow: 50 matches in
    // 10 rows of 100 pixels give 0.05. The count is a double to keep the division from truncating,
    // and toRow must be greater than fromRow.
    const auto shareOf = [&](const auto& matches, int fromRow, int toRow) {
        double count = 0;
        for (int y = fromRow; y < toRow; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                count += matches(picture.colorAt(x, y)) ? 1 : 0;
            }
        }
        return count / picture.width / (toRow - fromRow);
    };
    const auto is = [](Color wanted) { return [wanted](Color color) { return color == wanted; }; };
    // The shift leaves the red part of a colour: 0xF07F0E gives 0xF0, which is 240 and so warm.
    const auto isWarm = [](Color color) { return color >> 16 > 100; };
    const int bannerBottom = toInt32(55 * scale);
    const int starTop = toInt32(star.y * scale) - top;
    const int starBottom = toInt32(star.bottom() * scale) - top;
    EXPECT_EQ(picture.width, screen.width);
    EXPECT_EQ(shareOf(is(Colors::WHITE), 0, 1), 1) << "the banner";
    EXPECT_GT(shareOf(is(0xF07F0E), 0, bannerBottom), 0.001) << "the hashtag";
    EXPECT_GT(shareOf(isWarm, bannerBottom + 30, starTop), 0.2) << "the logo";
    EXPECT_GT(shareOf(is(Colors::RED), starTop, starBottom), 0.001) << "the score";
    EXPECT_GT(shareOf(is(Colors::YELLOW), starBottom, picture.height), 0.01) << "the mission's name";

    phone.tap("CONTINUE");
    phone.waitForScreen("homeScreen");
    EXPECT_FALSE(record()->sharedOnFacebook) << "the shared game was not the best one";
}

} // namespace
} // namespace qm
