/*
 * Checks that screen navigation stays in step with its stack, whatever screens, taps and the back
 * key do in the middle of it. The fixture registers the screens "a", "b" and "c" with "a" at the
 * root; a test registers an id again to give that screen its own behaviour. Screens ask for
 * navigation by dispatching events, and tests also call the navigator directly. Most finish with
 * expectSettled, which lets transitions run out and checks that one fully shown screen is left.
 */
#include "engine/ui/UiStage.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ImageLoader.h"
#include "engine/ui/core/StageUi.h"
#include "engine/ui/navigation/ScreenNavigator.h"
#include "engine/ui/navigation/StackScreenNavigator.h"
#include "engine/ui/popups/StockAlert.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point MIDDLE{200, 300};

/// One big button, which sends "goBack"; `setUp` runs while the screen initialises.
struct Page : Screen {
    explicit Page(std::function<void(Page&)> setUp) : setUp(std::move(setUp)) {}

    void initialize() override {
        button = &place<Button>(FILL_PARENT);
        // The event bubbles, so it travels from the button up to the screen, where the navigator
        // listens for it.
        listen(*button, Event::TRIGGERED, [this] { button->dispatchEventWith("goBack", true); });
        // Runs after the button exists and has its listener, so what setUp adds to the same event
        // is called later.
        if (setUp) {
            setUp(*this);
        }
    }

    std::function<void(Page&)> setUp;
    Button* button = nullptr;
};

class Navigation : public UiStage {
protected:
    Navigation() {
        for (const char* id : {"a", "b", "c"}) {
            addPage(id);
        }
        navigator.setRootScreen("a");
        frame();
    }

    void addPage(std::string_view id, const std::function<void(Page&)>& setUp = {}) {
        navigator.addScreen(
            id, {.create = [setUp] { return makeOwned<Page>(setUp); }, .pushEvents = {"c"}, .popEvent = "goBack"});
    }

    std::vector<std::string> shown() { return StageUi::of(stage).activeScreenIDs(); }

    // Runs long enough to outlast the longest transition used here, of 2 seconds. One child means
    // that the screen which left has been removed, and a frame answering false means that nothing
    // is still moving.
    void expectSettled() {
        frames(200);
        // A failure here leaves only this function; the test that called it goes on.
        ASSERT_EQ(navigator.numChildren(), 1);
        const Screen& screen = *navigator.activeScreen();
        EXPECT_EQ(screen.screenID(), navigator.stack().back());
        EXPECT_EQ(screen.bounds(), root.localBounds());
        EXPECT_TRUE(screen.visible() && screen.touchable() && screen.alpha() == 1);
        EXPECT_FALSE(frame());
        EXPECT_THAT(logged.errors, IsEmpty());
    }

    // Initialised before the constructor's body runs, which already adds screens to it. The root
    // owns the navigator.
    StackScreenNavigator& navigator = root.place<StackScreenNavigator>(FILL_PARENT);
};

TEST_F(Navigation, NothingOfAScreenFiresAfterItHasPoppedItself) {
    int fired = 0;
    addPage("b", [&](Page& page) {
        page.listen(*page.button, Event::TRIGGERED, [&] { ++fired; }); // next in line after the one that pops
        // Starts one of each thing that could outlive a screen: a tween, a delayed call, a
        // repeating call and a picture being loaded.
        page.listen(page, "start", [&] {
            clock.tween(page, 0.1).alpha(0).onComplete([&] { ++fired; });
            clock.delayCall(page, 0.1, [&] { ++fired; });
            time.loop.every(page, 1, [&] { ++fired; });
            auto& loader = page.add<ImageLoader>();
            loader.load("never read.png");
        });
    });
    navigator.pushScreen("b");
    frame();
    // A weak reference, because the tap below destroys the screen.
    const Weak<Screen> page = *navigator.activeScreen();
    page->dispatchEventWith("start");
    tap(MIDDLE);

    // Without a transition the screen is gone as soon as the tap is over, although the button was
    // still sending its event.
    EXPECT_FALSE(page);
    expectSettled();
    EXPECT_THAT(shown(), ElementsAre("a"));
    EXPECT_EQ(fired, 0);
    // An attempt to read the missing picture would have left a line in the log.
    EXPECT_THAT(logged.lines, IsEmpty());
}

TEST_F(Navigation, AScreenMayNavigateWhileItInitialises) {
    addPage("detour", [&](Page&) {
        // Both requests arrive while "detour" is still being shown. They must take effect in
        // order: "b" takes its place, then "dead end" goes on top and pops itself, which leaves
        // "a" and "b".
        navigator.replaceScreen("b", ScreenTransition::crossFade());
        navigator.pushScreen("dead end");
    });
    addPage("dead end", [&](Page& page) { page.dispatchEventWith("goBack"); });
    navigator.pushScreen("detour", ScreenTransition::slideUp());
    expectSettled();
    EXPECT_THAT(navigator.stack(), ElementsAre("a", "b"));

    // An unknown id must be refused before the stack is touched.
    EXPECT_THROW(navigator.replaceScreen("unknown"), std::invalid_argument);
    EXPECT_THAT(navigator.stack(), ElementsAre("a", "b"));
}

TEST_F(Navigation, ALeavingScreenIsDeafAndTheNextOneHearsOnceThatItIsIn) {
    int arrivals = 0;
    addPage("b", [&](Page& page) { page.listen(page, Screen::TRANSITION_IN_COMPLETE, [&] { ++arrivals; }); });
    navigator.pushScreen("b");
    frames(2);
    EXPECT_EQ(arrivals, 1);

    // The reference is good only until the transition ends and the screen is removed.
    Screen& leaving = *navigator.activeScreen();
    navigator.replaceScreen("b", ScreenTransition::fadeThroughColor(0, 2));
    frames(30);
    tap(MIDDLE);
    // Were this heard, the pop would take away the screen that is coming in and leave only "a".
    leaving.dispatchEventWith("goBack");
    EXPECT_TRUE(leaving.visible());
    // The new screen is already the active one, but stays hidden during the first half of the
    // fade.
    EXPECT_FALSE(navigator.activeScreen()->visible());
    EXPECT_EQ(arrivals, 1);

    expectSettled();
    EXPECT_THAT(navigator.stack(), ElementsAre("a", "b"));
    // The replacement is a "b" as well, so it reports to the same counter, once and only when the
    // transition is over.
    EXPECT_EQ(arrivals, 2);
}

TEST_F(Navigation, NoSeriesOfRequestsAndTapsLeavesItOutOfStep) {
    const ScreenTransition transitions[] = {
        {}, ScreenTransition::slideLeft(), ScreenTransition::crossFade(), ScreenTransition::fadeThroughColor(0, 1)};
    // Answers a whole number from 0 up to but not including `count`.
    const auto below = [&](int count) { return toInt32(time.loop.random() * count); };
    for (int step = 0; step < 300; ++step) {
        const ScreenTransition& transition = transitions[below(4)];
        const int action = below(4);
        if (action == 0) {
            navigator.pushScreen("b", transition);
        } else if (action == 1) {
            navigator.replaceScreen("c", transition);
        } else if (action == 2) {
            // This also comes up when only the root is left, which must then stay, since the check
            // below needs a last entry.
            navigator.popScreen(transition);
        } else {
            tap(MIDDLE);
        }
        // Holds right after each request, not only once its transition has ended.
        ASSERT_THAT(shown(), ElementsAre(navigator.stack().back()));
        // Waits 0, 15 or 30 frames, so that many requests arrive in the middle of a transition or
        // directly after one another.
        frames(below(3) * 15);
    }
    expectSettled();
}

TEST_F(Navigation, TheBackKeyReachesOnlyTheInnermostHandler) {
    std::string heard;
    ScreenNavigator* inner = nullptr;
    addPage("b", [&](Page& page) {
        page.setBackButtonHandler([&] { heard += "outer "; });
        inner = &page.place<ScreenNavigator>(FILL_PARENT);
        // Local to this function, so it is copied into `create` below, which may run later.
        const auto listening = [&](Page& sub) { sub.setBackButtonHandler([&] { heard += "inner "; }); };
        inner->addScreen("x", {.create = [listening] { return makeOwned<Page>(listening); }, .showEvents = {"y"}});
        inner->addScreen("y", {.create = makeScreen<Screen>});
        inner->showScreen("x");
        // The nested screen has its full width as soon as it is shown, without waiting for a
        // frame.
        EXPECT_EQ(inner->activeScreen()->width(), 400);
    });
    navigator.pushScreen("b");
    nativeStage.pressBack();
    // "y" has no handler of its own, so the next press passes on to the one of "b".
    inner->activeScreen()->dispatchEventWith("y");
    EXPECT_THAT(shown(), ElementsAre("b", "y"));
    nativeStage.pressBack();
    navigator.pushScreen("c", ScreenTransition::slideLeft());
    // While "c" slides in, "b" is still on the stage but must no longer hear the key.
    nativeStage.pressBack();
    EXPECT_EQ(heard, "inner outer ");
}

TEST_F(Navigation, AnOpenAlertKeepsTapsAndTheBackKeyFromTheScreen) {
    std::string heard;
    addPage("b", [&](Page& page) { page.setBackButtonHandler([&] { heard += "screen "; }); });
    navigator.pushScreen("b");
    // The name is copied into the callback, as the parameter is gone when the button is pressed.
    const auto choice = [&](std::string name, bool cancels = false) {
        return StockAlert::Choice{name, [&heard, name] { heard += name + " "; }, cancels};
    };
    StockAlert::show(stage, "", "", {choice("ok")});
    StockAlert::show(stage, "", "", {choice("english"), choice("french")});
    StockAlert::show(stage, "", "", {choice("clear"), choice("cancel", true)});
    const Weak<StockAlert> front = StockAlert::show(stage, "", "", {choice("left"), choice("right")});
    frame();
    // Beside the alert, where the page's button fills the screen: a tap that got through would pop
    // "b".
    tap({5, 5});
    tap(MIDDLE + Point{60, 0});
    EXPECT_FALSE(front);
    // The alerts close from the front. The first press picks "cancel", the second closes the alert
    // of two equal choices without picking one, the third picks the lone "ok", and the fourth
    // reaches the screen.
    for (int press = 0; press < 4; ++press) {
        nativeStage.pressBack();
    }
    EXPECT_EQ(heard, "right cancel ok screen ");
    EXPECT_THAT(shown(), ElementsAre("b"));
}

} // namespace
} // namespace qm
