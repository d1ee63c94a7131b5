/*
 * Runs the hero through small levels frame by frame and checks his jumps, slides, collisions,
 * changes of speed and death, and last the clip that draws him. Most tests call setOff() to bring
 * him to full speed, then press() and flight() steer and measure him. What happened is read from
 * his body, the sounds and the game's events, so a sound or an event too many fails a test as
 * well.
 */
#include "base/math/Numbers.h"
#include "engine/display/MovieClip.h"
#include "engine/physics/Body.h"
#include "screens/runner/RunnerWorld.h"
#include "screens/runner/views/Jedrow.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RunnerHero : public RunnerWorld {
protected:
    /// Starts a level, and lets the hero gather his full speed; that takes him to about 1000.
    void setOff(std::vector<Value> items = {}) {
        start(levelWith(std::move(items)));
        game->run();
        play(130);
    }

    void press(int frames) {
        // With 0 frames the finger goes down and up between two frames, which still has to count
        // as a tap.
        game->setFingerDown(true);
        play(frames);
        game->setFingerDown(false);
    }

    /// How far and how high he gets until he lands.
    Point flight(const std::function<void()>& atTheTop = [] {}) {
        const Point takeOff = feet();
        // y grows downwards, so a positive velocity means falling. The second wait matters when
        // atTheTop made him jump again, as the height is to be taken at the last top.
        playUntil([this] { return hero().body().velocity().y > 0; });
        atTheTop();
        playUntil([this] { return hero().body().velocity().y > 0; });
        const double height = takeOff.y - feet().y;
        playUntil([this] { return hero().playerIsOnFloor(); });
        return {feet().x - takeOff.x, height};
    }
};

TEST_F(RunnerHero, JumpsAsFarAsTheLevelsAreBuiltFor) {
    setOff();
    EXPECT_NEAR(feet().y, FLOOR_Y, 1);
    press(0);
    const Point single = flight();
    EXPECT_NEAR(single.x, 460, 10);
    EXPECT_NEAR(single.y, 290, 5);

    // One jump in the air, however often he is asked.
    press(0);
    const Point twice = flight([this] {
        press(0);
        press(0);
    });
    EXPECT_NEAR(twice.x, 680, 15);
    EXPECT_NEAR(twice.y, 450, 10);
    // A touch on the floor begins as a slide and turns into a jump on release; the two touches in
    // the air add one DOUBLE_JUMP between them.
    EXPECT_THAT(sounds(), ElementsAre("SLIDE", "JUMP", "SLIDE", "JUMP", "DOUBLE_JUMP"));
}

TEST_F(RunnerHero, FranticTappingAtAWallDoesNotLaunchHim) {
    setOff({item("platform", {1200, 400, 300, 300})});
    play(60);
    for (int tap = 0; tap < 30; ++tap) {
        press(0);
        ASSERT_GE(hero().body().velocity().y, -750);
        play(1);
    }
    // The wall ends at 1200 + 300 = 1500, so he must have got over it.
    playTo(1600);
}

TEST_F(RunnerHero, StaysOnTheFloorFromOnePatternToTheNext) {
    Value level = levelWith();
    level["patterns"].erase(0);
    level["patterns"][0]["width"] = 1000.9;
    start(level);
    game->run();
    while (feet().x < 12000) {
        game->setFingerDown(feet().x > 6000);
        play(1);
        ASSERT_TRUE(hero().playerIsOnFloor()) << "at " << feet().x;
    }
}

TEST_F(RunnerHero, APressOfMoreThan300MillisecondsIsASlideWithoutAJump) {
    setOff();
    // At 60 frames a second 18 frames are exactly 300 milliseconds, which is still a jump; the 19
    // below are the first over it.
    press(18);
    EXPECT_THAT(sounds(), ElementsAre("SLIDE", "JUMP"));

    // Pressed in the air and held, he slides on landing.
    play(10);
    game->setFingerDown(true);
    playUntil([this] { return hero().sliding(); });
    play(120);
    EXPECT_NEAR(hero().body().bounds().height, 50, 1);
    // A slide has 0.8 of the full speed: 230 * 0.8 = 184.
    EXPECT_NEAR(hero().body().velocity().x, 184, 0.01);
    EXPECT_DOUBLE_EQ(device.speaker.voices.back().volume, 0.3);
    game->setFingerDown(false);
    EXPECT_TRUE(device.speaker.voices.back().stopped);

    sounds().clear();
    press(19);
    EXPECT_THAT(sounds(), ElementsAre("SLIDE"));
    EXPECT_NEAR(hero().body().bounds().height, 160, 1);
}

TEST_F(RunnerHero, PassesAOneWayPlatformFromBelowAndFromTheSideAndLandsOnIt) {
    setOff({item("oneWayPlatform", {1200, 610, 200, 14}), item("oneWayPlatform", {1700, 500, 1000, 14})});
    playTo(1800);
    // Full speed behind the first platform shows that its side did not hold him up; the second one
    // is above him here.
    EXPECT_NEAR(hero().body().velocity().x, 230, 0.01);
    press(0);
    flight();
    EXPECT_NEAR(feet().y, 500, 1);
    EXPECT_THAT(sounds(), ElementsAre("SLIDE", "JUMP"));
}

TEST_F(RunnerHero, EffectsMultiplyButEqualOnesCountOnce) {
    setOff({collectible("pepper", 1200, 1.2, 5), collectible("pepperBig", 1300, 1.2, 1),
            collectible("poison", 1500, 0.5, 2)});
    playTo(1400);
    // 230 * 1.2 = 276: the two equal factors count once, or it would be 331.2. The poison then
    // halves it to 138 for 2 seconds, which is 120 frames, and the frame after those ends it.
    EXPECT_DOUBLE_EQ(hero().speed(), 276);
    playUntil([this] { return hero().speed() != 276; });
    EXPECT_DOUBLE_EQ(hero().speed(), 138);
    play(120);
    EXPECT_DOUBLE_EQ(hero().speed(), 138);
    play(1);
    EXPECT_DOUBLE_EQ(hero().speed(), 276);
    play(180);
    EXPECT_DOUBLE_EQ(hero().speed(), 230);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(RunnerHero, StumblesOnceOnEachObstacleAndCanSlideUnderAHighOne) {
    Value hurdle = item("obstacle", {1200, 500, 60, 200});
    hurdle.update({{"playerSpeedMultiplier", 0.75}, {"effectTime", 1}});
    setOff({hurdle, item("obstacle", {2500, 500, 100, 100})});
    playTo(1400);
    EXPECT_DOUBLE_EQ(hero().speed(), 172.5);
    playTo(2400);
    // The second obstacle reaches down to 600. Sliding, he is 50 high instead of 160, and a hit
    // would add a second FAIL.
    press(60);
    EXPECT_THAT(sounds(), ElementsAre("FAIL", "SLIDE"));
}

TEST_F(RunnerHero, DiesOnceWhenHeFallsOutOfTheLevel) {
    Value level = levelWith();
    level["patterns"][0]["items"][0] = item("platform", {0, FLOOR_Y, 800, 400});
    start(level);
    game->run();
    game->setFingerDown(true);
    playUntil([this] { return !events.empty(); });
    EXPECT_GT(hero().position().y, 900);

    // A return from the background, the end of the music and a lifted finger while the screen leaves.
    game->setPaused(false);
    game->endGame();
    game->setFingerDown(false);
    play(10);
    EXPECT_THAT(events, ElementsAre("death"));
    EXPECT_THAT(sounds(), ElementsAre("SLIDE", "FAIL"));
    EXPECT_TRUE(device.speaker.voices.front().stopped);
}

TEST_F(RunnerHero, ImpossibleTuningNeverEndsTheProgram) {
    const Value defaults = settings.toObject();
    const Value level = levelWith({collectible("coin", 600), item("obstacle", {700, 600, 50, 100})});
    for (const auto& [key, usual] : defaults.items()) {
        for (const double value : {0.0, -2147483648.0, 180.0, 2147483647.0, 1e300, NOT_A_NUMBER}) {
            // The defaults come back each time, so that just one setting is out of range.
            settings.fromObject(defaults);
            settings.fromObject({{key, usual.is_object() ? Value{{"x", value}, {"y", value}} : Value(value)}});
            start(level);
            game->run();
            // By the usual tuning, 20 frames make a slide and the shorter presses make jumps, so
            // each value meets both.
            for (const int frames : {15, 2, 2, 20}) {
                press(frames);
                play(5);
            }
            game->endGame();
            play(1);
            // The length is not finite as soon as one of the coordinates is not.
            EXPECT_TRUE(std::isfinite(hero().position().length())) << key << ' ' << value;
        }
    }
}

TEST_F(RunnerHero, HisClipFollowsHisSpeedAndHoldsTheSlide) {
    auto& clip = screen.stage.add<Jedrow>(230);
    screen.clock.add(clip);
    const auto shown = [&]() -> const MovieClip& {
        const auto clips = clip.children();
        return dynamic_cast<MovieClip&>(
            **std::find_if(clips.begin(), clips.end(), [](const auto& child) { return child->visible(); }));
    };

    clip.setSpeed(7);
    play(60);
    EXPECT_EQ(shown().texture().name(), "JedrowStart instance 10000");
    clip.setSpeed(-100);
    EXPECT_EQ(clip.state(), JedrowState::RUN);
    EXPECT_EQ(shown().fps(), 13);

    clip.startSliding();
    play(120);
    // The slide clip holds at 10018 for as long as he slides; stopSliding() lets it run on to
    // 10019 and then into the run.
    EXPECT_EQ(shown().texture().name(), "JedrowSlide instance 10018");
    clip.stopSliding();
    play(2);
    EXPECT_EQ(shown().texture().name(), "JedrowSlide instance 10019");
    play(60);
    EXPECT_THAT(shown().texture().name(), testing::StartsWith("JedrowRun"));

    // A slide that ends against a wall leaves him idle, and he runs on from there.
    clip.startSliding();
    clip.setSpeed(0);
    clip.stopSliding();
    clip.setSpeed(230);
    EXPECT_THAT(shown().texture().name(), testing::StartsWith("JedrowRun"));
}

} // namespace
} // namespace qm
