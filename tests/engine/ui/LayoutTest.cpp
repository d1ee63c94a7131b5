/*
 * Checks where layouts put their children and when controls redraw, on a stage of 400 by 600. Each
 * test builds a small tree under the root, runs a frame so that the layouts do their work, and
 * compares bounds that can be worked out by hand. Several then change one thing and run another
 * frame, to see that the result follows without leftovers. The last test needs no stage, as it
 * only checks how screen densities turn into scale factors.
 */
#include "engine/display/Quad.h"
#include "engine/text/BitmapText.h"
#include "engine/ui/UiStage.h"
#include "engine/ui/controls/ImageLoader.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/core/ScreenDensityScaleManager.h"

namespace qm {

// GoogleTest finds this through the namespace of Rectangle when it reports a failed comparison.
// Inside the unnamed namespace below, that lookup would miss it.
void PrintTo(const Rectangle& area, std::ostream* out) {
    *out << area.x << ", " << area.y << ", " << area.width << " by " << area.height;
}

namespace {

class Layout : public UiStage {
protected:
    // The group owns the box. The size set here is what counts wherever the placement or the
    // layout does not dictate another.
    static Control& box(LayoutGroup& group, double width, double height, const Placement& placement = {}) {
        auto& made = group.place<Control>(placement);
        made.setSize(width, height);
        return made;
    }
};

TEST_F(Layout, AnchorsPlaceAndStretchChildrenWhateverTheirOrderPivotAndScale) {
    auto& filler = box(root, 1, 1);
    auto& footer = box(root, 1, 50, {.right = 10, .bottom = 20, .left = 10});
    auto& header = box(root, 1, 40, {.top = 5, .horizontalCenter = 0, .percentWidth = 50});
    // The filler was added first but leans on siblings added later, so the layout must work out
    // header and footer before it.
    filler.setLayoutData({.top = {10, &header}, .right = 0, .bottom = {30, &footer}, .left = {0, &header}});
    auto& turned = box(root, 20, 10, {.right = 0, .verticalCenter = {0, &footer}});
    turned.alignPivot();
    turned.setScale(2);
    turned.setRotation(1);
    frame();

    EXPECT_EQ(footer.bounds(), (Rectangle{10, 530, 380, 50}));
    EXPECT_EQ(header.bounds(), (Rectangle{100, 5, 200, 40}));
    // Top is 5 + 40 + 10 = 55, bottom is 530 - 30 = 500, and the left edge starts where the header
    // ends, at 300.
    EXPECT_EQ(filler.bounds(), (Rectangle{300, 55, 100, 445}));
    // The position is that of the pivot, in the middle of a box scaled to 40 wide: 400 - 20 = 380.
    // Its rotation is not taken into account.
    EXPECT_EQ(turned.position(), (Point{380, 555}));

    footer.dispose();
    header.setLayoutData({});
    nativeStage.resize(400, 500);
    frame();
    // Without layout data the header stays where it was but gets its own width of 1 back.
    EXPECT_EQ(header.bounds(), (Rectangle{100, 5, 1, 40}));
    // With the footer gone, the distance counts from the parent's edge: 500 - 30 = 470.
    EXPECT_EQ(filler.bounds().bottom(), 470);
}

TEST_F(Layout, ARowSharesOutItsSpareRoomAndSkipsWhatIsNotIncluded) {
    auto& row = root.place<LayoutGroup>({.right = 0, .left = 0});
    row.setLayout(HorizontalLayout{.gap = 10, .verticalAlign = VerticalAlign::BOTTOM});
    auto& narrow = box(row, 0, 0, {.percentWidth = 100});
    auto& picture = row.add<Quad>(40, 30);
    auto& extra = box(row, 30, 80);
    auto& wide = box(row, 0, 0, {.percentWidth = 200, .percentHeight = 50});
    frame();
    // Fixed widths of 40 and 30 and three gaps of 10 leave 300 of the 400, shared out as 100 to
    // 200.
    EXPECT_EQ(narrow.width(), 100);
    EXPECT_EQ(picture.bounds(), (Rectangle{110, 50, 40, 30}));
    EXPECT_EQ(wide.bounds(), (Rectangle{200, 40, 200, 40}));

    extra.setIncludeInLayout(false);
    frame();
    EXPECT_EQ(row.height(), 30);
    // Now 340 is shared out in thirds, which cannot be exact, hence the comparison that allows for
    // rounding.
    EXPECT_DOUBLE_EQ(wide.bounds().right(), 400);
}

TEST_F(Layout, TilesWrapIntoCentredRows) {
    auto& group = root.add<LayoutGroup>();
    group.setSize(260, 130);
    group.setLayout(TiledRowsLayout{.horizontalGap = 20, .verticalGap = 10, .verticalAlign = VerticalAlign::BOTTOM});
    for (int count = 0; count < 5; ++count) {
        box(group, 50, 50);
    }
    frame();
    // Four tiles and three gaps take exactly 4 * 50 + 3 * 20 = 260, so the fourth still fits. The
    // two rows are 110 high and sit at the bottom of 130, so they start at 20.
    EXPECT_EQ(group.childAt(3).position(), (Point{210, 20}));
    // The fifth is alone in its row and centred: (260 - 50) / 2 = 105.
    EXPECT_EQ(group.childAt(4).position(), (Point{105, 80}));
}

TEST_F(Layout, ALongerTextMovesItsNeighboursInTheSameFrameAndThenAllIsStill) {
    const auto font = std::make_shared<BitmapFont>("Typewriter", BitmapFont::Metrics{20, 20, 15});
    font->addGlyph(U'x', {{}, {}, 10});
    fonts.registerBitmapFont(font);

    auto& column = root.place<LayoutGroup>({.bottom = 0, .percentWidth = 25});
    column.setLayout(VerticalLayout{.gap = 5, .horizontalAlign = HorizontalAlign::JUSTIFY});
    auto& picture = column.add<ImageLoader>(Texture::fromBitmap(Bitmap(20, 10)));
    auto& label = column.add<Label>("x", [] { return makeOwned<BitmapText>(TextFormat{.font = "Typewriter"}); });
    label.setWordWrap(true);
    frame();
    // The picture is stretched to the column's 100 and keeps its shape at 50 high; with the gap of
    // 5 and one line of 20 that makes 75 above the bottom.
    EXPECT_EQ(picture.globalBounds(), (Rectangle{0, 525, 100, 50}));

    label.setText(std::string(25, 'x'));
    EXPECT_TRUE(frame());
    // Ten letters of 10 fit on a line, so 25 take three lines, and the picture rises by the 40
    // added.
    EXPECT_EQ(picture.globalBounds().y, 485);
    // Nothing may be left to do, or the layout would keep invalidating itself on each frame.
    EXPECT_FALSE(frame());
}

TEST_F(Layout, APictureShowsWholeOrCoversItsBox) {
    auto& loader = root.place<ImageLoader>(FILL_PARENT, Texture::fromBitmap(Bitmap(20, 10)));
    frame();
    EXPECT_EQ(loader.childAt(0).bounds(), (Rectangle{0, 200, 400, 200}));

    loader.setFit(ImageLoader::Fit::NO_BORDER);
    loader.setAlign(HorizontalAlign::RIGHT, VerticalAlign::TOP);
    frame();
    // Covering a height of 600 takes a scale of 60, so the picture is 1200 wide and, aligned
    // right, starts at 400 - 1200 = -800.
    EXPECT_EQ(loader.childAt(0).bounds(), (Rectangle{-800, 0, 1200, 600}));
    EXPECT_EQ(loader.clipRect(), (Rectangle{0, 0, 400, 600}));

    loader.load("no such picture.png");
    frames(2);
    EXPECT_TRUE(loader.source().empty());
}

TEST_F(Layout, AControlInitialisesOnceAndDrawsOnlyWhatIsInvalid) {
    struct Probe : Control {
        void initialize() override { calls += 'i'; }
        void draw() override {
            // Testing "b" before "a" matters: when "a" invalidates "b", this pass is already
            // beyond it, so a further one is needed.
            if (isInvalid("b")) {
                calls += 'b';
            }
            if (isInvalid("a")) {
                calls += 'a';
                invalidate("b");
            }
        }
        std::string calls;
    };
    auto owned = makeOwned<Probe>();
    owned->validate();
    // At first everything is invalid, so one pass gives "ba" and the next gives the "b" that "a"
    // asked for.
    EXPECT_EQ(std::exchange(owned->calls, {}), "ibab");

    owned->invalidate("a");
    owned->invalidate("a");
    Probe& probe = root.addChild(std::move(owned));
    frames(3);
    // Two calls for "a" count as one, and joining the stage neither initialises the control again
    // nor invalidates the rest.
    EXPECT_EQ(probe.calls, "ab");
}

TEST(ScreenDensity, PhonesComeOutBetween320And430PointsWide) {
    struct Case {
        int width, height;
        double density, points;
    };
    // A scale of 2 would leave the 540 wide screen with 270 points, so it is held at 320. A
    // density of 0 must still give a usable scale, and the 1600 wide screen shows that larger ones
    // may exceed 430.
    for (const Case& phone :
         {Case{750, 1334, 326, 375}, Case{1080, 2340, 480, 360}, Case{1125, 2436, 458, 375}, Case{640, 1136, 326, 320},
          Case{1080, 2280, 395, 430}, Case{540, 960, 300, 320}, Case{1500, 3000, 0, 375}, Case{1600, 2560, 320, 800}}) {
        const double scale = ScreenDensityScaleManager::contentScaleFactor(phone.width, phone.height, phone.density);
        EXPECT_NEAR(phone.width / scale, phone.points, 1e-9) << phone.width << " at " << phone.density;
    }
}

} // namespace
} // namespace qm
