/*
 * Drives a toggle button, a scroller and a spinner with a simulated finger and checks their
 * geometry and selection. Each test places its control under the root and runs a frame so that it
 * is laid out. It then sends touches and lets further frames run, because scrolling goes on after
 * the finger has been lifted.
 */
#include "engine/display/Quad.h"
#include "engine/ui/UiStage.h"
#include "engine/ui/controls/ToggleButton.h"
#include "engine/ui/core/TapToTrigger.h"
#include "engine/ui/scrolling/ScrollContainer.h"
#include "engine/ui/scrolling/SpinnerList.h"

namespace qm {
namespace {

using TouchControls = UiStage;

TEST_F(TouchControls, AButtonShrinksUnderTheFingerAndTriggersOnlyOnAWholeTap) {
    auto& button = root.place<ToggleButton>({.top = 100, .left = 100});
    auto ownedSkin = makeOwned<Quad>(100, 60);
    const Quad& skin = *ownedSkin;
    button.setDefaultSkin(std::move(ownedSkin));
    button.setScaleWhenDown(0.5);
    frame();

    touch(TouchPhase::BEGAN, {105, 105});
    // The skin shrinks about its centre at (150, 130): 100 by 60 becomes 50 by 30, so its corner
    // moves from (100, 100) to (125, 115). The finger at (105, 105) is now outside the skin, yet
    // lifting it there still counts as a tap.
    EXPECT_EQ(skin.globalBounds(), (Rectangle{125, 115, 50, 30}));
    touch(TouchPhase::ENDED, {105, 105});
    EXPECT_TRUE(button.isSelected());
    EXPECT_EQ(skin.globalBounds(), button.bounds());

    // The button is selected by now, so a single wrong toggle from sliding off, from the cancelled
    // touch or from the lift on an untouchable root would show as false.
    drag({150, 130}, {150, 300}, 5);
    touch(TouchPhase::BEGAN, {150, 130});
    touch(TouchPhase::CANCELLED, {150, 130});
    touch(TouchPhase::BEGAN, {150, 130});
    root.setTouchable(false);
    touch(TouchPhase::ENDED, {150, 130});
    EXPECT_TRUE(button.isSelected());
}

TEST_F(TouchControls, ADragScrollsInsteadOfPressingTheButtonUnderIt) {
    auto& list = root.place<ScrollContainer>(FILL_PARENT);
    auto& button = list.content().add<ToggleButton>();
    button.setHeight(1000);
    frame();

    // A slip of 4 points is still a tap: it toggles the button and scrolls nothing.
    drag({200, 300}, {200, 296}, 2);
    EXPECT_TRUE(button.isSelected());
    EXPECT_EQ(list.scrollPosition(), 0);

    drag({200, 500}, {200, 200}, 6);
    frame();
    tap({200, 300}); // only stops the fling
    frames(120);
    EXPECT_TRUE(button.isSelected());
    // The finger moved 300, of which a little may be lost before scrolling begins. The end of the
    // list is at 1000 - 600 = 400.
    EXPECT_GT(list.scrollPosition(), 290);
    EXPECT_LE(list.scrollPosition(), 400);
    EXPECT_FALSE(frame());
}

TEST_F(TouchControls, ASpinnerWrapsAroundAndSelectsWhatRestsInItsMiddle) {
    auto& spinner = root.place<SpinnerList>({.right = 0, .left = 0}, Extent{220, 100}, -20);
    std::map<const Control*, int> itemOf;
    spinner.setItems(5, [&](int index) {
        auto renderer = makeOwned<LayoutGroup>();
        renderer->setBackgroundSkin(makeOwned<Quad>(1, 1));
        triggerOnTap(*renderer);
        itemOf[renderer.get()] = index;
        return renderer;
    });
    const auto inView = [&] {
        std::vector<int> items;
        for (const Control* renderer : spinner.renderers()) {
            items.push_back(itemOf[renderer]);
        }
        return items;
    };
    frame();
    // Neighbours lie 220 - 20 = 200 apart. With item 0 centred at 200, items 4 and 1 are centred
    // on the edges at 0 and 400.
    EXPECT_EQ(inView(), (std::vector{4, 0, 1}));

    drag({200, 50}, {260, 50}, 6);
    // The drag of 60 is less than half a step and leaves the index at 0; the frames that follow
    // carry the list on to item 4.
    EXPECT_EQ(spinner.selectedIndex(), 0);
    frames(60);
    EXPECT_EQ(spinner.selectedIndex(), 4);
    EXPECT_EQ(spinner.renderers()[1]->bounds().center().x, 200);

    tap({20, 50});
    frames(60);
    EXPECT_EQ(spinner.selectedIndex(), 3);

    spinner.selectIndex(1);
    EXPECT_EQ(inView(), (std::vector{0, 1, 2}));
}

} // namespace
} // namespace qm
