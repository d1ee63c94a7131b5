/*
 * Checks the map from its stored form to the routes found on it: grid size and coordinate
 * conversion in MapVO, the dealing of check points, the reuse of pooled points, and path finding.
 * Path requests go in through one signal and routes come out through another, with MapProxy
 * between them. Long searches are spread over timer ticks, so those tests move time on by hand
 * through TestLoop.
 */
#include "base/value/Json.h"
#include "model/map/GeoPointPool.h"
#include "model/map/MapModel.h"
#include "model/map/MapProxy.h"
#include "support/LogRecorder.h"
#include "support/TestLoop.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <numeric>

namespace qm {
namespace {

using testing::ElementsAre;

MapVO readMap(std::string_view json) {
    MapVO map;
    map.fromObject(Json::parse(json));
    return map;
}

TEST(MapVO, ConvertsBetweenPlacesAndTiles) {
    // 999 * 0.1 is 99.9, which is cut to 99 columns; 800 * 0.1 gives 80 rows. The repeated,
    // unsorted tile 245 comes back once and in order.
    const MapVO map = readMap(R"({"width":999,"height":800,"dataScale":0.1,"tiles":[245,3,245],
                                  "topLeftLat":-33,"topLeftLon":-1,"bottomRightLat":-35,"bottomRightLon":1})");
    EXPECT_EQ(map.map.tileCount(), 99 * 80);
    EXPECT_EQ(map.toObject()["tiles"], Value({3, 245}));

    // Longitude comes before latitude. Longitude -0.5 lies a quarter of the way across, so x =
    // 0.25 * 999 * 0.1 = 24.975; latitude -34.5 lies three quarters down, so y = 0.75 * 800 * 0.1
    // = 60.
    const Point position = map.calculatePositionFromGeoCoordinates(-0.5, -34.5, false);
    EXPECT_DOUBLE_EQ(position.x, 24.975);
    EXPECT_DOUBLE_EQ(position.y, 60);
    EXPECT_EQ(map.calculateGeoCoordinatesFromPoint(position.x, position.y).toString(), "GeoPointVO(-34.5, -0.5)");
    // Without the false, the position moves to the nearest walkable tile. Indices run down the
    // columns: 245 = 3 * 80 + 5 is tile (3, 5), which is closer than index 3 at (0, 3).
    EXPECT_EQ(map.calculatePositionFromGeoCoordinates(-0.5, -34.5), (Point{3, 5}));

    EXPECT_TRUE(map.containsGeoCoordinates(-1, -33) && map.containsGeoCoordinates(1, -35));
    // The edges belong to the map, as the two corners above show. NaN must be refused too,
    // although every comparison with it is false.
    for (const Point outside : {Point{-1.001, -34}, {0, -32.999}, {1.001, -34}, {NOT_A_NUMBER, NOT_A_NUMBER}}) {
        EXPECT_FALSE(map.containsGeoCoordinates(outside.x, outside.y)) << outside.x;
    }
}

TEST(MapVO, RefusesAGridOfAbsurdSize) {
    // The last scale is 2^32 + 5, which would pass for a harmless 5 if it were cut to 32 bits
    // before the check.
    for (const char* json : {R"({"width":-5,"height":5})", R"({"width":5000,"height":5000})",
                             R"({"width":1,"height":1,"dataScale":4294967301})"}) {
        EXPECT_THROW(readMap(json), std::invalid_argument) << json;
    }
}

TEST(MapModel, DealsEachCheckPointOnceAndPrefersThoseInRange) {
    TestLoop time;
    EventBus bus;
    MapModel model(bus);
    EXPECT_FALSE(model.containsGeoCoordinates(0, 0));
    EXPECT_FALSE(model.getNextCheckPoint({}, 100, 150));

    for (const int x : {99, 100, 150, 151}) {
        model.checkPoints.emplace_back().x = x;
    }
    // A set is used because the order within a pair is not fixed. Dealing the same point twice
    // would leave one element and fail the check.
    const auto dealTwo = [&] {
        return std::set{model.getNextCheckPoint({}, 100, 150)->x, model.getNextCheckPoint({}, 100, 150)->x};
    };
    for (int round = 0; round < 5; ++round) {
        // Both ends of the range count as inside. Once 100 and 150 are dealt, 99 and 151 follow,
        // and then the round starts afresh.
        EXPECT_THAT(dealTwo(), ElementsAre(100, 150));
        EXPECT_THAT(dealTwo(), ElementsAre(99, 151));
    }
}

TEST(GeoPointPool, AWeakPointIsLentAgainUntilItIsTaken) {
    GeoPointPool pool;
    GeoPointVO& scratch = pool.weak(1, 2);
    EXPECT_EQ(&pool.weak(), &scratch);
    // The first get() takes over the scratch point itself, so the next one has to hand out
    // another.
    EXPECT_EQ(&pool.get(), &scratch);
    EXPECT_NE(&pool.get(), &scratch);
    pool.put(scratch);
    EXPECT_EQ(&pool.get(), &scratch);
}

class Routes : public testing::Test {
protected:
    Routes() {
        proxy.listen(calculated, [this](const std::vector<int>& route) { routes.push_back(route); });
    }

    /// One road of 2500 tiles, which takes three slices from end to end.
    void setLongRoad() {
        std::vector<int> tiles(2500);
        std::iota(tiles.begin(), tiles.end(), 0);
        proxy.setMap(2500, 1, tiles);
    }

    TestLoop time;
    LogRecorder log;
    EventBus bus;
    CalculatePathSignal calculate;
    PathCalculatedSignal calculated;
    MapProxy proxy{bus, calculate, calculated};
    std::vector<std::vector<int>> routes;
};

TEST_F(Routes, AShortRouteIsAnsweredAtOnceAndMayBeFollowedFromItsListener) {
    // There is no grid yet, so this request waits until setLongRoad() supplies one. The one-time
    // listener then sends a second request while the first answer is still being delivered.
    calculate.send(3, 0, 3, 0);
    calculated.addOnce(proxy, [this] { calculate.send(1, 0, 0, 0); });
    setLongRoad();
    EXPECT_THAT(routes, ElementsAre(ElementsAre(3, 0), ElementsAre(1, 0, 0, 0)));
    time.wait(500);
    EXPECT_EQ(routes.size(), 2u);
}

TEST_F(Routes, ALongSearchTakesASliceEvery50Milliseconds) {
    setLongRoad();
    calculate.send(0, 0, 2499, 0);
    // The first slice runs at once and the others at 50 and 100 ms, so nothing has arrived at 80
    // ms. The route lists x and y for each of the 2500 tiles, hence 5000 numbers.
    time.wait(80);
    EXPECT_THAT(routes, ElementsAre());
    time.wait(20);
    EXPECT_THAT(routes, ElementsAre(testing::SizeIs(5000)));
}

TEST_F(Routes, OnlyTheNewestRequestIsAnsweredAndANewGridDropsTheSearch) {
    setLongRoad();
    calculate.send(0, 0, 2499, 0);
    calculate.send(5, 0, 5, 0);
    calculate.send(6, 0, 6, 0);
    time.wait(500);

    calculate.send(0, 0, 2499, 0);
    // A new grid makes the running search meaningless: it ends without a route and without a
    // logged error.
    proxy.setMap(1, 1, {});
    time.wait(500);
    EXPECT_THAT(routes, ElementsAre(ElementsAre(6, 0)));
    EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(Routes, FailuresAreLoggedAndLeaveTheFinderReady) {
    // With one row the index equals x, so tiles 1 and 3 are walkable and 2 blocks the way between
    // them. The last request succeeds from tile 0, which is not walkable: that is demanded of the
    // end tile, not of the start.
    proxy.setMap(4, 1, std::vector{1, 3});
    calculate.send(-1, 0, 1, 0);
    calculate.send(1, 0, 4, 0);
    calculate.send(1, 0, 2, 0);
    calculate.send(1, 0, 3, 0);
    calculate.send(0, 0, 1, 0);
    EXPECT_THAT(log.errors, ElementsAre("Start tile not found", "Finish tile not found",
                                        "The end tile is not a valid tile > 0", "Path not found"));
    EXPECT_THAT(routes, ElementsAre(ElementsAre(0, 0, 1, 0)));
}

} // namespace
} // namespace qm
