/*
 * Tests the debug tools' map editor from the first tap to the file on the disk: maps are made from
 * a satellite picture, painted with strokes, given a start and an end, and routed. MapEditor
 * translates tiles into screen points, so that a test can speak in tiles, and reads results back
 * as pixels of a screenshot or from the live model. A relaunch shows what has reached the disk,
 * and failures are provoked by putting folders where files belong.
 */
#include "base/files/FileUtils.h"
#include "journeys/DebugJourney.h"
#include "model/map/MapModel.h"
#include "model/map/user/MapsService.h"
#include "model/settings/CompassGameSettingsVO.h"
#include "screens/debug/compass/CompassDebugLayer.h"
#include "support/Visitor.h"
#include "widgets/map/MapRenderer.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color ROUTE = 0xFF0000;
constexpr double HEADER_HEIGHT = 62;

/// A new map fills the screen below the header, with tiles 5 points wide.
Point pointOf(Tile tile) {
    // The halves aim at the middle of the tile: tile 10, 20 gives the point 52.5, 164.5.
    return tile.position() * 5 + Point{2.5, HEADER_HEIGHT + 2.5};
}

class MapEditor : public DebugJourney {
protected:
    void makeMap() {
        phone.tap("+", "Show me", "Create");
        phone.waitForScreen("maps");
    }

    void open(std::string_view name) {
        phone.tap(name);
        phone.waitForScreen("map");
    }

    void pick(std::string_view tool, Tile tile) {
        phone.tap(tool);
        phone.tapAt(pointOf(tile));
    }

    Color colorAt(Point point) { return phone.screenshot().colorAt(toInt32(point.x * 2), toInt32(point.y * 2)); }
    // Looked up at each call, so that no reference is kept across a relaunch; at(0) throws when
    // there is no map.
    MapVO& map() { return *phone.get<MapsService>().getAllMaps().at(0); }

    FakeSatelliteMap& satellite = phone.device.satelliteMap;
    const std::filesystem::path folder = phone.device.system.folders.storage / "maps";
};

TEST_F(MapEditor, AMapIsMadePaintedRoutedOnWalkedOnAndRemoved) {
    phone.standAt(phone.placeInPark());
    openTool("Maps", "maps");
    makeMap();
    EXPECT_FALSE(satellite.exists);
    EXPECT_TRUE(map().containsGeoCoordinates(phone.placeInPark().longitude, phone.placeInPark().latitude));

    open("Map");
    phone.tap("+");
    phone.drag(pointOf({10, 20}), pointOf({60, 20}));
    phone.drag(pointOf({60, 20}), pointOf({60, 90}));
    phone.pressBack();
    phone.waitForScreen("maps");

    relaunchToHome();
    // The strokes cover 51 and 71 tiles and share the corner 60, 20, which counts once.
    EXPECT_EQ(map().map.walkableIndices().size(), 51 + 70);
    openTool("Maps", "maps");
    open("Map");
    // End lies two tiles off the painted path and Start five, and a route is still found.
    pick("End", {62, 90});
    phone.tap("Calc");
    EXPECT_TRUE(phone.sees("Please select start point"));
    phone.tap("OK");
    pick("Start", {5, 20});
    EXPECT_EQ(colorAt(pointOf({60, 30})), MapRenderer::WALKABLE_COLOR);
    phone.tap("Calc");
    EXPECT_EQ(colorAt(pointOf({60, 30})), ROUTE);

    phone.settings.showDebugUI = true;
    relaunchToHome();
    Visitor visitor(phone);
    visitor.startMission(MissionId::PIRATE);
    visitor.readStory();
    phone.tap("Debug", "Select Map", "Map");
    const MapRenderer& overlay = shown<CompassDebugLayer>().mapRenderer();
    const auto onOverlay = [&](Tile tile) {
        return overlay.localToGlobal((tile.position() + Point{0.5, 0.5}) * (overlay.width() / 75));
    };
    phone.loseSignal();
    phone.tap("Select Start");
    phone.tapAt(onOverlay({10, 20}));
    phone.tap("Select Start", "Select Finish");
    phone.tapAt(onOverlay({60, 70}));
    // The route turns at 60, 20 and ends at 60, 70: row 40 lies on it, row 85 is walkable but
    // beyond the finish.
    EXPECT_EQ(colorAt(onOverlay({60, 40})), ROUTE);
    EXPECT_EQ(colorAt(onOverlay({60, 85})), MapRenderer::WALKABLE_COLOR);
    // With both picks at one touch, the tester has arrived; the overlay goes with the compass.
    phone.tap("Select Start");
    phone.tapAt(onOverlay({60, 70}));
    phone.waitForScreen("beforeCatchItem");
    EXPECT_FALSE(phone.sees("Select Map"));

    relaunchToHome();
    openTool("Maps", "maps");
    open("Map");
    phone.tap("Remove map", "Cancel", "Remove map", "Yes, Remove");
    phone.waitForScreen("maps");
    EXPECT_FALSE(phone.sees("Map"));
    EXPECT_FALSE(exists(folder / "Map.json"));
    EXPECT_FALSE(phone.device.location.running);
}

TEST_F(MapEditor, AStrokeSetsEveryTileThatItCrosses) {
    openTool("Maps", "maps");
    makeMap();
    open("Map");
    phone.drag(pointOf({30, 30}), pointOf({40, 40}));
    pick("Start", {30, 30});
    EXPECT_THAT(map().map.walkableIndices(), IsEmpty());

    phone.tap("+");
    phone.touch(TouchPhase::BEGAN, pointOf({2, 2}));
    // Two touches, five tiles: the line from 2, 2 to 6, 4 drops half a tile per column and passes
    // 3, 3 then 4, 3 then 5, 4. Erasing 4, 3 leaves the four expected below.
    phone.touch(TouchPhase::MOVED, pointOf({6, 4}));
    phone.touch(TouchPhase::ENDED, pointOf({6, 4}));
    pick("-", {4, 3});

    std::vector<Tile> painted;
    for (const int index : map().map.walkableIndices()) {
        painted.push_back(map().map.tileOf(index));
    }
    EXPECT_THAT(painted, ElementsAre(Tile{2, 2}, Tile{3, 3}, Tile{5, 4}, Tile{6, 4}));
}

TEST_F(MapEditor, TheSatelliteMapShowsOnlyWhileItsScreenStandsStill) {
    phone.standAt(phone.placeInPark());
    openTool("Maps", "maps");
    phone.tap("+");
    phone.wait(0.1);
    EXPECT_TRUE(satellite.exists && !satellite.visible);

    phone.wait(2);
    EXPECT_TRUE(satellite.visible && satellite.marker);
    // In pixels, two to the point: the 62 point header takes 124, which leaves 1210 of 1334.
    EXPECT_EQ(satellite.viewPort, (Rectangle{0, 2 * HEADER_HEIGHT, 750, 1334 - 2 * HEADER_HEIGHT}));

    phone.pressBack();
    EXPECT_FALSE(satellite.visible);
    phone.waitForScreen("maps");
    EXPECT_FALSE(satellite.exists);
}

TEST_F(MapEditor, CreateWaitsForTheSatelliteMapAndAsksForOneSnapshot) {
    openTool("Maps", "maps");
    satellite.silent = true;
    phone.tap("+", "Create");
    // The silent satellite map has not reported its creation yet, so Create must not ask for a
    // picture.
    EXPECT_EQ(satellite.snapshotRequests, 0);

    satellite.created.dispatch();
    phone.fix(phone.placeInPark());
    // The second tap falls while the first snapshot is awaited, and must not ask again; nor may
    // the later fix bring up the marker.
    phone.tap("Create", "Create");
    phone.fix(phone.placeInPark());
    EXPECT_EQ(satellite.snapshotRequests, 1);
    EXPECT_FALSE(satellite.marker);
}

TEST_F(MapEditor, AnImpossibleDataScaleMakesNoMap) {
    phone.get<CompassGameSettingsVO>().defaultMapDataScale = -2;
    openTool("Maps", "maps");
    expectError("No map can be made");
    phone.tap("+", "Create", "Back");
    phone.waitForScreen("maps");
    EXPECT_FALSE(phone.sees("Map"));
}

TEST_F(MapEditor, MapsAreListedAsInADictionaryAndAFailedSaveIsOnlyLogged) {
    for (const std::string name : {"Zoo", "étang", "Fort", "abri"}) {
        FileUtils::writeUTFBytesToFile(folder / (name + ".json"), R"({"name": ")" + name + R"("})");
    }
    relaunchToHome();
    openTool("Maps", "maps");
    // By bytes, Fort would come first and étang last; a dictionary ignores case and accents.
    EXPECT_LT(phone.text("abri").center.y, phone.text("étang").center.y);
    EXPECT_LT(phone.text("étang").center.y, phone.text("Fort").center.y);

    // This map has neither tiles nor a picture.
    expectError("No file of this device");
    open("Zoo");
    std::filesystem::remove(folder / "Zoo.json");
    // A folder with something in it cannot be overwritten by a file, so the save on the way out
    // has to fail.
    create_directories(folder / "Zoo.json" / "in the way");
    expectError("Zoo.json");
    phone.tap("Back");
    phone.waitForScreen("maps");
}

TEST_F(MapEditor, AMapThatTheDiskKeepsStaysOpenWhenItIsRemoved) {
    openTool("Maps", "maps");
    makeMap();
    open("Map");
    std::filesystem::remove(folder / "Map.json");
    // A folder that is not empty withstands a plain remove, so the deletion fails while the map is
    // open.
    create_directories(folder / "Map.json" / "in the way");
    expectError("Map.json");
    phone.tap("Remove map", "Yes, Remove");
    phone.wait(1);
    EXPECT_TRUE(phone.isOnScreen("map"));

    phone.tap("Back");
    phone.waitForScreen("maps");
    EXPECT_FALSE(phone.sees("Map"));
}

} // namespace
} // namespace qm
