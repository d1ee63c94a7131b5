/*
 * Checks the motion of a scroll axis by itself, without a stage or real time. swipe plays a
 * finger's movement in frames of a sixtieth of a second, and settle then lets the axis run until
 * it rests. How fast a swipe is depends on its distance and its number of frames, and that speed
 * decides how far the axis travels after the release.
 */
#include "engine/ui/scrolling/ScrollAxis.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qm {
namespace {

constexpr double FRAME = 1.0 / 60;

/// Moves a finger evenly, holds it still for `pause` frames and lifts it.
void swipe(ScrollAxis& axis, double distance, int frames, int pause = 0) {
    axis.grab(0);
    for (int frame = 1; frame <= frames + pause; ++frame) {
        axis.advanceTime(FRAME);
        if (frame <= frames) {
            // Takes the finger's place, not its step, and scrolls against it: a finger moving to
            // -30 moves the content to +30. Time advances first, so that each movement has a
            // duration to take its speed from.
            axis.drag(-distance * frame / frames);
        }
    }
    axis.release();
}

/// Runs until rest and answers the furthest position reached.
double settle(ScrollAxis& axis) {
    double furthest = axis.position();
    // The limit of 5 seconds keeps an axis that never rests from hanging the test.
    for (int frame = 0; frame < 300 && !axis.isAtRest(); ++frame) {
        axis.advanceTime(FRAME);
        furthest = std::max(furthest, axis.position());
    }
    EXPECT_TRUE(axis.isAtRest());
    return furthest;
}

TEST(ScrollAxis, ASwipeEndsOnThePageAPhoneWouldChoose) {
    struct Case {
        const char* what;
        double distance;
        int frames, pause;
        bool skipsPages;
        int page;
    };
    for (const Case& swiped : {
             Case{"a slow short drag falls back", 90, 60, 0, false, 2},
             Case{"a slow drag past the middle goes on", 110, 60, 0, false, 3},
             Case{"a short flick turns the page", 30, 4, 0, false, 3},
             Case{"a flick backwards", -30, 4, 0, false, 1},
             Case{"a pause takes the speed out of a flick", 30, 4, 12, false, 2},
             Case{"a pager turns one page however hard the fling", 250, 4, 0, false, 3},
             Case{"a spinner flies over several", 250, 4, 0, true, 5},
         }) {
        ScrollAxis axis;
        axis.setRange({.maximum = 2000, .viewLength = 200, .pageLength = 200, .skipsPages = swiped.skipsPages});
        // Starts on page 2, so 90 further is 2.45 pages and falls back, while 110 is 2.55 and goes
        // on. The short flick covers only 30 but at 450 a second, and a pause of 0.2 seconds loses
        // that speed.
        axis.scrollTo(400, 0);
        swipe(axis, swiped.distance, swiped.frames, swiped.pause);
        settle(axis);
        EXPECT_EQ(axis.position(), swiped.page * 200) << swiped.what;
    }
}

TEST(ScrollAxis, FreeContentCoastsAndBouncesOffItsEnd) {
    ScrollAxis axis;
    axis.setRange({.maximum = 1000, .viewLength = 500});
    swipe(axis, 100, 10);
    EXPECT_DOUBLE_EQ(axis.position(), 100);
    settle(axis);
    // Released at 600 a second, it coasts about 300 beyond the 100 it was dragged.
    EXPECT_NEAR(axis.position(), 400, 10);

    swipe(axis, 300, 6);
    // It must visibly overshoot the end before it springs back and rests exactly on it.
    EXPECT_GT(settle(axis), 1010);
    EXPECT_EQ(axis.position(), 1000);
}

TEST(ScrollAxis, ContentPulledPastAnEndResistsAndCanBeCaughtWithoutAJump) {
    ScrollAxis axis;
    axis.setRange({.maximum = 1000, .viewLength = 500});
    swipe(axis, -400, 20);
    // A pull of 400 moves the content by between a quarter and half as much.
    EXPECT_LT(axis.position(), -100);
    EXPECT_GT(axis.position(), -200);

    axis.advanceTime(3 * FRAME);
    const double caughtAt = axis.position();
    // Caught while springing back, at another place than the first grab. A finger that has not
    // moved since must not move the content.
    axis.grab(50);
    axis.drag(50);
    EXPECT_NEAR(axis.position(), caughtAt, 1e-9);
    axis.release();
    settle(axis);
    EXPECT_EQ(axis.position(), 0);
}

} // namespace
} // namespace qm
