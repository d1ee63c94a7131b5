/*
 * Drives form controls as a user would, with taps, keys, pinches and drags on a simulated device,
 * and checks the state they end in. The stage is 400 by 600, on which the expected positions rest.
 * Tests that care about notifications pass their control to countChangesOf and compare the shared
 * counter, so a change reported twice fails as surely as one left out. Controls are laid out by
 * frame() before a test touches them by position.
 */
#include "engine/display/Quad.h"
#include "engine/ui/UiStage.h"
#include "engine/ui/controls/Header.h"
#include "engine/ui/controls/TextInput.h"
#include "engine/ui/controls/ToggleGroup.h"
#include "engine/ui/scrolling/PinchZoomContainer.h"

namespace qm {
namespace {

class FormControls : public UiStage {
protected:
    void countChangesOf(EventDispatcher& source) {
        root.listen(source, Event::CHANGE, [this] { ++changes; });
    }

    FontLibrary themeFonts{"build/app/fonts", 1};
    int changes = 0;
};

TEST_F(FormControls, ATextInputEditsWholeCharactersAtTheCaret) {
    auto& input = root.place<TextInput>({.top = 0, .right = 0, .left = 0}, "café");
    countChangesOf(input);
    frame();
    // No input has been tapped yet, so this text must go nowhere.
    nativeStage.typeText("unheard");

    // A tap to the right of the text puts the caret at its end, where DELETE finds nothing to
    // remove and reports no change.
    tap({300, 20});
    nativeStage.pressKey(EditKey::DELETE);
    EXPECT_EQ(changes, 0);
    // The é takes two bytes in UTF-8 and must go as a whole, leaving "caf".
    nativeStage.pressKey(EditKey::BACKSPACE);
    nativeStage.pressKey(EditKey::LEFT);
    // The line break is dropped, and the rest goes in between "ca" and "f" as one change.
    nativeStage.typeText("l\nè");
    EXPECT_EQ(input.text(), "calèf");

    // This tap puts the caret before the first letter. BACKSPACE does nothing there, RIGHT steps
    // over the "c" and DELETE takes the "a", so only one more change is counted.
    tap({11, 20});
    nativeStage.pressKey(EditKey::BACKSPACE);
    nativeStage.pressKey(EditKey::RIGHT);
    nativeStage.pressKey(EditKey::DELETE);
    EXPECT_EQ(input.text(), "clèf");
    EXPECT_EQ(changes, 3);
}

TEST_F(FormControls, TheKeyboardServesOneInputAndLeavesWithIt) {
    auto& first = root.place<TextInput>({.top = 0, .left = 0});
    auto& second = root.place<TextInput>({.top = 100, .left = 0});
    frame();

    tap({20, 20});
    tap({20, 120});
    nativeStage.typeText("7");
    EXPECT_EQ(first.text(), "");
    EXPECT_EQ(second.text(), "7");

    const std::function<void()> endings[] = {[&] { nativeStage.pressKey(EditKey::ENTER); },
                                             [&] {
                                                 tap({300, 300});
                                             },
                                             [&] { second.dispose(); }};
    for (const auto& end : endings) {
        tap({20, 120});
        EXPECT_TRUE(nativeStage.wantsText());
        end();
        EXPECT_FALSE(nativeStage.wantsText());
    }
}

TEST_F(FormControls, AToggleGroupHoldsAtMostOneSelection) {
    ToggleGroup group;
    auto& first = root.add<ToggleButton>();
    auto& second = root.add<ToggleButton>();
    group.addItem(first);
    group.addItem(second);
    countChangesOf(group);

    first.setSelected(true);
    // Selecting the second also deselects the first, yet the group reports one change for both;
    // with the first selection and the clearing that makes 3.
    second.setSelected(true);
    EXPECT_FALSE(first.isSelected());
    EXPECT_EQ(group.selectedItem(), &second);

    group.clearSelection();
    EXPECT_FALSE(second.isSelected());
    EXPECT_EQ(group.selectedItem(), nullptr);
    EXPECT_EQ(changes, 3);
}

TEST_F(FormControls, AHeadersCentreGivesWayToItsSides) {
    auto& header = root.place<Header>({.right = 0, .left = 0});
    const Button& left = header.addButton(Header::Side::LEFT, "Back");
    Button& center = header.addButton(Header::Side::CENTER, "Map");
    const Button& right = header.addButton(Header::Side::RIGHT, "Remove map");
    frame();
    // The middle of the 400 wide header, not of the room between two sides of unequal width.
    EXPECT_NEAR(center.globalBounds().center().x, 200, 1e-6);

    center.setLabel("A name that is far too long for any phone");
    frame();
    EXPECT_GT(center.globalBounds().x, left.globalBounds().right());
    EXPECT_LT(center.globalBounds().right(), right.globalBounds().x);
}

TEST_F(FormControls, PinchedContentGrowsAboutTheFingersAndIsDraggedWithinItsEdges) {
    auto& container = root.place<PinchZoomContainer>(FILL_PARENT);
    auto& sheet = container.content().add<Quad>(400, 600);
    int touchesKept = 0;
    // Counts the touches that the sheet sees through to their end, which shows whether the
    // container took a gesture over.
    root.listen<TouchEvent>(sheet, TouchEvent::TOUCH,
                            [&](const TouchEvent& touch) { touchesKept += touch.phase == TouchPhase::ENDED; });
    frame();

    nativeStage.pinch({100, 200}, 2);
    // The point under the fingers stays put: 100 - 2 * 100 = -100 and 200 - 2 * 200 = -200.
    EXPECT_EQ(sheet.globalBounds(), (Rectangle{-100, -200, 800, 1200}));

    drag({100, 300}, {350, 250}, 10);
    // The drag asks for x = -100 + 250 = 150 but stops at 0, where the left edges meet. Downwards
    // -200 - 50 = -250 is within bounds.
    EXPECT_EQ(sheet.globalBounds().topLeft(), (Point{0, -250}));
    EXPECT_EQ(touchesKept, 0);

    container.setPanningEnabled(false);
    drag({100, 300}, {50, 100}, 10);
    EXPECT_EQ(sheet.globalBounds().topLeft(), (Point{0, -250}));
    // Without panning the container leaves the touch alone, so the sheet receives its end.
    EXPECT_EQ(touchesKept, 1);

    nativeStage.turnWheel({300, 300}, -20);
    // Zooming out stops at the original size, and the sheet lies exactly on the container again.
    EXPECT_EQ(sheet.globalBounds(), (Rectangle{0, 0, 400, 600}));
}

} // namespace
} // namespace qm
