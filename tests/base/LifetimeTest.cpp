/*
 * Checks what happens to listeners, timers and objects that change or vanish while they are in
 * use. Callbacks made by note() write their name into calls, so a test can compare one list with
 * the order it expects. The tests move time themselves with frame(), wait() or the clock, and the
 * last one feeds FramePacer timestamps of its own.
 */
#include "base/events/EventDispatcher.h"
#include "base/lifetime/Owned.h"
#include "base/lifetime/Weak.h"
#include "support/LogRecorder.h"
#include "support/TestLoop.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

using testing::ElementsAre;

struct Node : EventDispatcher {
    EventDispatcher* eventParent() const override { return parent; }

    Node* parent = nullptr;
    // Too long for the buffer inside common std::string objects, so reading it from a freed node
    // would touch freed memory.
    std::string name = "long enough to live on the heap";
};

struct Lifetimes : testing::Test, TestLoop {
    Owner owner;
    std::vector<std::string> calls;

    auto note(const std::string& call) {
        return [this, call] { calls.push_back(call); };
    }
};

TEST_F(Lifetimes, ListenersComeAndGoDuringADispatch) {
    Signal<int> signal;
    Subscription second;
    signal.addOnce(owner, [&](int) {
        // Cancelled before its turn, the second listener stays silent even in this dispatch, and
        // the one added here hears only the next: 1 gives "third", 2 gives "third" and "added".
        second.cancel();
        signal.add(owner, note("added"));
    });
    second = signal.add(owner, note("removed"));
    signal.add(owner, note("third"));

    signal.dispatch(1);
    signal.dispatch(2);
    EXPECT_THAT(calls, ElementsAre("third", "third", "added"));
}

TEST_F(Lifetimes, ASignalMayBeDestroyedByItsOwnListener) {
    auto signal = std::make_unique<Signal<>>();
    signal->add(owner, [&] { signal.reset(); });
    signal->add(owner, note("after"));
    signal->dispatch();
    EXPECT_THAT(calls, ElementsAre("after"));
}

TEST_F(Lifetimes, AnObjectDroppedByItsOwnHandlerFallsSilentButStaysUntilTheFrameEnds) {
    Signal<> signal;
    auto node = makeOwned<Node>();
    const Weak<Node> weak = *node;
    const Owner part(node->lifetime());
    // reset() empties node, so a plain pointer is kept to show that the object can still be read
    // until the frame ends.
    node->listen(signal, [&, self = node.get()] {
        node.reset();
        calls.push_back(self->name);
    });
    node->listen(signal, note("listener"));
    part.listen(signal, note("part"));
    loop.after(*node, 10, note("timer"));
    auto guarded = node->guard(note("guarded"));

    signal.dispatch();
    EXPECT_FALSE(weak);
    wait(100);
    guarded();
    EXPECT_THAT(calls, ElementsAre(Node().name));
}

TEST_F(Lifetimes, AnEventBubblesPastADisposedParentUntilItIsStopped) {
    Node root, screen, group, button;
    screen.parent = &root;
    group.parent = &screen;
    button.parent = &group;
    // The event bubbles from button to group, screen and root. The group falls silent here, but
    // the way past it must stay open.
    owner.listen(button, "tap", [&] { group.dispose(); });
    owner.listen(group, "tap", note("group"));
    owner.listen(screen, "tap", [&](const Event& event) {
        calls.push_back(event.target() == &button ? "screen" : "wrong target");
        event.stopPropagation();
    });
    owner.listen(root, "tap", note("root"));

    button.dispatchEventWith("tap", true);
    button.dispatchEventWith("tap");
    EXPECT_THAT(calls, ElementsAre("screen"));
}

TEST_F(Lifetimes, TimersRunEarliestFirstAndSurviveAThrowingOne) {
    const LogRecorder log;
    loop.after(owner, 12, note("late"));
    // Due at 5, before 8 and 12, this one throws in the same frame, and the others must still run.
    // What it posts waits for the next frame.
    loop.after(owner, 5, [&] {
        loop.post(owner, note("posted"));
        throw std::runtime_error("broken");
    });
    loop.after(owner, 8, note("early"));

    frame();
    EXPECT_THAT(calls, ElementsAre("early", "late"));
    EXPECT_THAT(log.errors, ElementsAre("broken"));
    frame();
    EXPECT_EQ(calls.back(), "posted");
}

TEST_F(Lifetimes, ARepeatingTimerKeepsItsBeatButDoesNotMakeUpForAStall) {
    loop.every(owner, 50, note("tick"));
    wait(1000);
    EXPECT_EQ(calls.size(), 20U);
    // The stall spans 100 beats of 50, yet just one more tick may come.
    clock.advance(5000);
    wait(40);
    EXPECT_EQ(calls.size(), 21U);
}

TEST(FramePacer, GivesSixtyFramesASecondOnAnyDisplayAndDropsAStall) {
    for (const double refreshRate : {30.0, 60.0, 90.0, 144.0}) {
        FramePacer pacer;
        int frames = 0;
        for (int refresh = 0; refresh < refreshRate * 10; ++refresh) {
            const double jitter = refresh % 2 ? 2 : -2;
            const int due = pacer.framesDue(refresh * 1000 / refreshRate + jitter);
            EXPECT_TRUE(refreshRate != 60 || due == 1) << refresh;
            frames += due;
        }
        EXPECT_NEAR(frames, 600, 2) << refreshRate;
        // Some 50 seconds have passed, or 3000 frames, but only 4 are due at once. The rest are
        // dropped, so a frame later just one is due.
        EXPECT_EQ(pacer.framesDue(60000), 4);
        EXPECT_EQ(pacer.framesDue(60000 + FRAME_MILLISECONDS), 1);
    }
}

} // namespace
} // namespace qm
