/*
 * Loads pictures into a BigImage on a test stage and checks its tiles, its progress and how each
 * load ends. The tests write files to the fake system's storage folder, ask for them by URL and
 * then run frames, since a load is spread over several of them. Listeners set up by the fixture
 * gather the progress and the endings to compare.
 */
#include "engine/display/BigImage.h"

#include "base/files/FileUtils.h"
#include "engine/display/BigImageEvent.h"
#include "engine/gpu/BitmapCodec.h"
#include "support/TestStage.h"
#include "support/fakes/FakeSystem.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

using testing::DoubleEq;
using testing::ElementsAre;

class BigImageTest : public testing::Test, public TestStage {
protected:
    BigImageTest() {
        // Makes small pictures need tiles: 50 by 30 pixels take three columns and two rows, the
        // last column 10 wide and the last row 10 high.
        system.deviceInfo.maxTextureSize = 20;
        image.listen<BigImageEvent>(image, BigImageEvent::PROGRESS,
                                    [this](const BigImageEvent& event) { progress.push_back(event.totalProgress); });
        for (const std::string_view type : {BigImageEvent::COMPLETE, BigImageEvent::ERROR}) {
            // The type is captured by value, as the loop variable is gone by the time an event
            // arrives.
            image.listen(image, type, [this, type] { endings.push_back(type); });
        }
    }

    std::string store(const std::string& name, const Bitmap& bitmap) {
        FileUtils::writeByteArrayToFile(BitmapCodec::encodePng(bitmap, BitmapCodec::Compression::FAST),
                                        system.folders.storage / name);
        return "app-storage:/" + name;
    }

    FakeSystem system;
    BigImage& image = stage.add<BigImage>(system);
    std::vector<double> progress;
    std::vector<std::string_view> endings;
};

TEST_F(BigImageTest, CutsAPictureIntoOpaqueTilesRowByRow) {
    Bitmap source(50, 30, 0x0000FF);
    source.setPixel(45, 25, 0xFF0000);
    // Transparent white above a green stage tells the outcomes apart: black means that neither the
    // hidden white nor the stage shows through the tile.
    source.setPixel(5, 5, 0xFFFFFF, 0);
    nativeStage.setColor(0x00FF00);

    image.load(store("park.png", source));
    frames(10);

    std::vector<Rectangle> tiles;
    for (const auto& tile : image.children()) {
        tiles.push_back(tile->bounds());
    }
    EXPECT_EQ(
        tiles,
        (std::vector<Rectangle>{
            {0, 0, 20, 20}, {20, 0, 20, 20}, {40, 0, 10, 20}, {0, 20, 20, 10}, {20, 20, 20, 10}, {40, 20, 10, 10}}));
    // The first report is one half, and each of the six tiles adds a twelfth to it, from 6/12 up
    // to 12/12.
    EXPECT_THAT(progress, ElementsAre(0.5, DoubleEq(7. / 12), DoubleEq(8. / 12), 0.75, DoubleEq(10. / 12),
                                      DoubleEq(11. / 12), 1));
    EXPECT_THAT(endings, ElementsAre("complete"));

    const Bitmap shown = picture();
    EXPECT_EQ(shown.colorAt(45, 25), 0xFF0000);
    EXPECT_EQ(shown.colorAt(25, 25), 0x0000FF);
    EXPECT_EQ(shown.colorAt(5, 5), 0x000000);
}

TEST_F(BigImageTest, ANewLoadAbandonsTheOneUnderWay) {
    image.load(store("large.png", Bitmap(100, 100, 0xFF0000)));
    // Three frames leave the 25 tiles of the large picture unfinished. A leftover tile would widen
    // the bounds, and a late ending would add a second entry.
    frames(3);
    image.load(store("small.png", Bitmap(8, 6, 0xFF0000)));
    frames(40);

    EXPECT_EQ(image.localBounds(), (Rectangle{0, 0, 8, 6}));
    EXPECT_THAT(endings, ElementsAre("complete"));
}

TEST_F(BigImageTest, WhatIsNoPictureOfThisDeviceIsAnError) {
    FileUtils::writeUTFBytesToFile(system.folders.storage / "text.png", "No picture");
    for (const char* url : {"app-storage:/missing.png", "app-storage:/text.png", "app:/../secret.png", ""}) {
        image.load(url);
        // Each load gets its frames before the next begins, because a new load abandons the one
        // under way and its error would be missed.
        frames(3);
    }

    EXPECT_THAT(endings, ElementsAre("error", "error", "error", "error"));
    EXPECT_EQ(logged.errors.size(), 4);
    EXPECT_EQ(image.numChildren(), 0);
}

} // namespace
} // namespace qm
