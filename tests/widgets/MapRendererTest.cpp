/*
 * Tests the map renderer from outside, by reading colours back from the drawn picture and by
 * tapping on the stage. The fixture builds a small map with one walkable tile, shows it and
 * collects the tiles that touches name. One test follows the layers of picture, roads and route
 * through changes; the other follows touches as a check point is added, selected and removed.
 */
#include "widgets/map/MapRenderer.h"

#include "base/files/FileUtils.h"
#include "engine/gpu/BitmapCodec.h"
#include "model/map/MapCheckPointVO.h"
#include "model/map/MapVO.h"
#include "services/Globals.h"
#include "support/TestStage.h"
#include "support/fakes/FakeDevice.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

using testing::ElementsAre;

constexpr Color PICTURE = 0x204060;
constexpr Color ROAD = MapRenderer::WALKABLE_COLOR;
constexpr Color ROUTE = 0xFF0000;

/// A grid of 20 by 10 tiles, each 5 points wide.
class MapRendererTest : public testing::Test, protected TestStage {
protected:
    MapRendererTest() {
        map->width = 40;
        map->height = 20;
        // Half a tile for each unit of the map: 40 by 20 becomes 20 by 10 tiles.
        map->dataScale = 0.5;
        map->createEmptyMap();
        map->setTileWalkable({3, 1}, true);
        renderer.setMap(map);
        // The width decides: 100 / 40 is 2.5 points a unit, less than 100 / 20, so the map covers
        // 100 by 50 points.
        renderer.fitInto({100, 100});
        renderer.listen(renderer.touchEndedSignal, [this](Tile tile) { touched.push_back(tile); });
        frame();
    }

    // Reads a point inside the tile, off its edges: tile {19, 9} is read at {97, 47}.
    Color colorOf(Tile tile) { return picture().colorAt(tile.x * 5 + 2, tile.y * 5 + 2); }

    void tap(Point point) {
        touch(TouchPhase::BEGAN, point);
        touch(TouchPhase::ENDED, point);
    }

    // Declared before the globals, which are built from its interfaces.
    FakeDevice device;
    Globals globals{device.interfaces(), layer};
    std::shared_ptr<MapVO> map = std::make_shared<MapVO>();
    MapRenderer& renderer = stage.add<MapRenderer>();
    std::vector<Tile> touched;
};

TEST_F(MapRendererTest, DrawsTheRouteOverTheRoadsOverThePicture) {
    // Smaller than the picture of 40 by 20, which therefore cannot fit into one texture. It has to
    // be set before the picture is shown.
    device.system.deviceInfo.maxTextureSize = 16;
    FileUtils::writeByteArrayToFile(BitmapCodec::encodePng(Bitmap(40, 20, PICTURE)),
                                    device.system.folders.storage / "map.png");
    map->imageURL = "app-storage:/map.png";
    renderer.showImage();
    frames(10);
    EXPECT_EQ(renderer.bounds(), (Rectangle{0, 0, 100, 50}));
    EXPECT_EQ(colorOf({19, 9}), PICTURE);
    EXPECT_EQ(colorOf({3, 1}), ROAD);

    renderer.setTileWalkable({3, 1}, false);
    renderer.setTileWalkable({4, 1}, true);
    // Column 40 lies outside the 20 columns, and must leave no trace in the map.
    renderer.setTileWalkable({40, 1}, true);
    // The path is a flat list of x and y in turn, here the tiles {4, 1} and {5, 2}.
    renderer.drawFoundPath(std::vector{4, 1, 5, 2});
    EXPECT_EQ(colorOf({3, 1}), PICTURE);
    EXPECT_EQ(colorOf({4, 1}), ROUTE);
    // Indices run down the columns: 4 * 10 + 1 is 41. The cleared tile {3, 1} would be 31.
    EXPECT_THAT(map->map.walkableIndices(), ElementsAre(41));

    // A new path replaces the old one, so {4, 1} shows its road again. The second point lies
    // outside the map and must do no harm; what is drawn must also outlast the removal of the map.
    renderer.drawFoundPath(std::vector{5, 2, 500, -2});
    renderer.setMap(nullptr);
    EXPECT_EQ(colorOf({4, 1}), ROAD);
    EXPECT_EQ(colorOf({5, 2}), ROUTE);

    renderer.dispose();
    frame();
    // The limit is 256 bytes, whereas the whole picture takes 40 * 20 * 4, or 3200.
    EXPECT_LT(nativeStage.gpu().statistics().textureBytes, 16 * 4 * 4) << "no tile of the picture is left";
}

TEST_F(MapRendererTest, ATouchNamesItsTileOrItsCheckPoint) {
    MapCheckPointVO checkPoint;
    checkPoint.nodeId = 7;
    checkPoint.x = checkPoint.y = 5;
    std::vector<int> selected;
    renderer.listen(renderer.checkPointSelectedSignal,
                    [&](const MapCheckPointVO& one) { selected.push_back(one.nodeId); });
    renderer.addCheckPoint(checkPoint);
    renderer.setStart({12, 3});

    // 63.5 / 5 and 16 / 5 round down to {12, 3}, the start itself, which must not swallow the
    // touch.
    tap({63.5, 16});
    tap({42, 25});
    renderer.selectCheckPoint(checkPoint);
    // The same point as before the selection, when it named its own tile {8, 5}. Now it belongs to
    // the selected check point and names that one's tile, {5, 5}.
    tap({42, 25});
    renderer.removeCheckPoint(checkPoint);
    tap({32, 32});

    EXPECT_THAT(touched, ElementsAre(Tile{12, 3}, Tile{8, 5}, Tile{5, 5}, Tile{6, 6}));
    // Selecting the check point and tapping it while selected give one signal between them.
    EXPECT_THAT(selected, ElementsAre(7));
}

} // namespace
} // namespace qm
