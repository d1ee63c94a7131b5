/*
 * Checks the timing of tweens, delayed calls and tick handlers, and what becomes of them when they
 * are removed, disposed of or throw. Each test sets work up on the clock and then steps it by
 * whole frames, sixty to a second, so times can be counted in frames. The quad on the stage serves
 * as both the target and the owner of most of that work.
 */
#include "engine/animation/AnimationClock.h"

#include "engine/display/Quad.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qm {
namespace {

struct Animation : testing::Test, TestStage {
    Quad& quad = stage.add<Quad>(10, 10);
};

TEST_F(Animation, TweenStartsFromTheValueAtTheEndOfItsDelayAndEndsOnTime) {
    int completions = 0;
    const Subscription tween = clock.tween(quad, 1).x(70).alpha(0).delay(0.5).onComplete([&] { ++completions; });
    frames(20);
    // Still within the delay of 30 frames, so the tween has to start from 10. After 60 frames it
    // is halfway through its second, at (10 + 70) / 2 = 40, and it ends on frame 90.
    quad.setX(10);
    frames(40);
    EXPECT_NEAR(quad.x(), 40, 1e-6);
    EXPECT_NEAR(quad.alpha(), 0.5, 1e-6);
    frames(29);
    EXPECT_TRUE(tween.active());
    frame();
    EXPECT_EQ(quad.x(), 70);
    EXPECT_FALSE(tween.active());
    frames(5);
    EXPECT_EQ(completions, 1);
}

TEST_F(Animation, TransitionsHaveTheirShapes) {
    // The plain easings are cubic: 0.5 * 0.5 * 0.5 = 0.125, and 1 - 0.125 = 0.875 for its mirror
    // image. Those with BACK overshoot the range.
    const std::pair<Transition, double> halfway[] = {{Transition::LINEAR, 0.5},
                                                     {Transition::EASE_IN, 0.125},
                                                     {Transition::EASE_OUT, 0.875},
                                                     {Transition::EASE_IN_BACK, -0.0877},
                                                     {Transition::EASE_OUT_BACK, 1.0877}};
    for (const auto& [transition, expected] : halfway) {
        double value = 0;
        clock.tween(quad, 1).value(value, 1).transition(transition);
        frames(30);
        EXPECT_NEAR(value, expected, 1e-4);
        // The tween writes to a variable of this loop, so it must be gone before the variable is.
        clock.removeTweens(quad);
    }
}

TEST_F(Animation, AnglesTakeTheShorterArc) {
    quad.setRotation(0.2);
    clock.tween(quad, 1).angle(&Quad::rotation, &Quad::setRotation, 2 * PI - 0.4);
    frames(30);
    // The target is the same angle as -0.4, so the short way from 0.2 is -0.6 and its middle is
    // -0.1. The remainder allows for a rotation that differs by a full turn.
    EXPECT_NEAR(std::remainder(quad.rotation(), 2 * PI), -0.1, 1e-6);
}

TEST_F(Animation, AChainOfInstantTweensAdvancesOneLinkATick) {
    int links = 0;
    // Each completion starts the next tween, so a clock that ran new ones within the same tick
    // would never come out of it.
    std::function<void()> next = [&] { clock.tween(quad, 0).x(++links).onComplete(next); };
    next();
    frames(3);
    EXPECT_EQ(quad.x(), 3);
}

TEST_F(Animation, TheLaterOfTwoTweensOnAPropertyWins) {
    clock.tween(quad, 1).x(100);
    clock.tween(quad, 1).x(-100);
    frames(60);
    EXPECT_EQ(quad.x(), -100);
}

TEST_F(Animation, RemovingTweensSparesTheOwnersOtherWork) {
    struct Counter : Owner {
        void advanceTime(double) { ++ticks; }
        int ticks = 0;
    } counter;
    bool called = false;
    const Subscription ticking = clock.add(counter);
    // Added a second time on purpose: three frames must still give three ticks, not six.
    clock.add(counter);
    clock.delayCall(counter, 0.05, [&] { called = true; });
    clock.tween(counter, 0).onComplete([] { FAIL(); });
    clock.removeTweens(counter);
    frames(3);
    ticking.cancel();
    frames(3);
    EXPECT_TRUE(called);
    EXPECT_EQ(counter.ticks, 3);
}

TEST_F(Animation, NothingOfAnOwnerDisposedDuringATickRunsAfterwards) {
    // Set up first, so that it runs ahead of the quad's own work in the same tick.
    clock.delayCall(stage, 0, [&] { quad.dispose(); });
    clock.tween(quad, 0).x(5).onComplete([] { FAIL(); });
    clock.onTick(quad, [](double) { FAIL(); });
    frames(2);
    EXPECT_EQ(stage.numChildren(), 0);
}

TEST_F(Animation, AThrowingHandlerIsLoggedOnceAndTheOthersRun) {
    clock.delayCall(quad, 0, [] { throw std::runtime_error("broken"); });
    clock.tween(quad, 0).x(5);
    frame();
    EXPECT_EQ(quad.x(), 5);
    frame();
    EXPECT_EQ(logged.errors.size(), 1U);
}

} // namespace
} // namespace qm
