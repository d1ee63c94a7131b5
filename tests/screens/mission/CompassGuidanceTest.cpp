/*
 * Walks a player over a small map and checks where the arrow points, how much of the route is left
 * and when he arrives; the last tests cover the progress messages and the need for calibration. In
 * Walk, a fix goes into the guidance, which asks for a path through a signal, and the handler
 * answers inside that same signal with a straight line. Check points and settings are filled in
 * before start(), and the signals leave their last values in fields that the tests read.
 */
#include "screens/mission/compass/guidance/CompassGuidance.h"

#include "base/utils/GeometryUtils.h"
#include "model/map/MapModel.h"
#include "model/settings/CompassGameSettingsVO.h"
#include "screens/mission/compass/guidance/CompassCalibration.h"
#include "screens/mission/compass/guidance/PathProgress.h"
#include "services/geolocation/GeoLocationUpdateData.h"
#include "services/storage/SecureLocalStorageService.h"
#include "support/TestLoop.h"
#include "support/fakes/FakeKeyValueStore.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

constexpr int MAP_TILES = 256;
/// A power of two, so that a tile's coordinates convert back to exactly that tile.
constexpr double DEGREES_A_TILE = 1.0 / 65536;

/// A guidance on a map with one road, along row 100, and a path finder that knows only straight lines.
struct Walk : Owner {
    explicit Walk(Point northWest = {2.5, 46.5}) {
        map.width = map.height = MAP_TILES;
        map.topLeftLon = northWest.x;
        map.topLeftLat = northWest.y;
        map.bottomRightLon = northWest.x + MAP_TILES * DEGREES_A_TILE;
        map.bottomRightLat = northWest.y - MAP_TILES * DEGREES_A_TILE;
        map.createEmptyMap();
        for (int x = 0; x < MAP_TILES; ++x) {
            map.setTileWalkable(Tile{x, 100}.position(), true);
        }
    }

    void addCheckPoint(Tile tile) {
        MapCheckPointVO& checkPoint = model.checkPoints.emplace_back();
        const GeoPointVO place = map.calculateGeoCoordinatesFromPoint(tile.x, tile.y);
        checkPoint.lon = place.lon;
        checkPoint.lat = place.lat;
        checkPoint.x = tile.x;
        checkPoint.y = tile.y;
    }

    void start() {
        guidance.emplace(settings, model);
        listen(guidance->pathNeededSignal, [this](Tile from, Tile to) {
            ++requests;
            if (answers) {
                auto points = GeometryUtils::lineToPoints(from.x, from.y, to.x, to.y);
                // lineToPoints() leaves out the end, so it is added by hand: from column 100 to
                // 200 that makes 101 points, both ends included.
                points.insert(points.end(), {to.x, to.y});
                guidance->setPath(points);
            }
        });
        listen(guidance->progressSignal, [this](int left, bool poor) { std::tie(pointsLeft, poorFix) = {left, poor}; });
        listen(guidance->arrowSignal, [this](double turn, bool off) {
            arrow = GeometryUtils::radiansToDegrees(turn);
            offRoad = off;
        });
        listen(guidance->arrivedSignal, [this] { ++arrivals; });
        guidance->setHeading(0);
    }

    void fix(Point tile, double accuracy = 5) {
        const GeoPointVO place = map.calculateGeoCoordinatesFromPoint(tile.x, tile.y);
        guidance->addFix({place.lon, place.lat, accuracy});
    }

    /// A fix, and the whole glide to it in one step.
    void jumpTo(Point tile, double accuracy = 5) {
        fix(tile, accuracy);
        guidance->advanceTime(settings.geoLocationChangeDuration);
    }

    /// How far the arrow is from a direction, in degrees.
    double arrowError(double degrees) const { return std::abs(std::remainder(arrow - degrees, 360)); }

    TestLoop time;
    FakeKeyValueStore store;
    SecureLocalStorageService storage{store};
    CompassGameSettingsVO settings{storage};
    EventBus bus;
    MapModel model{bus};
    // The model shares ownership of the map. Members are initialised in the order of their
    // declaration, so this line has to stay below the model, as the model does below the bus.
    MapVO& map = *(model.map = std::make_shared<MapVO>());
    std::optional<CompassGuidance> guidance;
    bool answers = true;

    int requests = 0;
    int arrivals = 0;
    int pointsLeft = -1;
    bool poorFix = false;
    // Stays NaN until the first arrow signal, which one test uses to show that none came.
    double arrow = NOT_A_NUMBER;
    bool offRoad = false;
};

/// East along the road from column 10 for `eastward` tiles, then north.
std::vector<int> cornerRoute(int eastward, int northward) {
    // Each leg leaves out its last point, so the corner occurs once, and 30 east and 60 north make
    // 90 points, the last of them at (40, 41).
    return GeometryUtils::lineToPoints(10 + eastward, 100, 10 + eastward, 100 - northward,
                                       GeometryUtils::lineToPoints(10, 100, 10 + eastward, 100));
}

TEST(CompassGuidance, TheArrowPointsAtTheCheckPointWhateverTheBearingTheHeadingAndTheHemisphere) {
    for (const Point northWest : {Point{2.5, 46.5}, {-105.25, 39.75}, {151.25, -33.75}, {-58.5, -34.5}}) {
        for (int bearing = 0; bearing < 360; bearing += 30) {
            // Laid out in degrees of longitude and latitude, so that the grid's own directions are tested too.
            const double radians = GeometryUtils::degreesToRadians(bearing);
            const Point here = northWest + Point{128, -128} * DEGREES_A_TILE;
            const Point there = here + Point{std::sin(radians), std::cos(radians)} * 110 * DEGREES_A_TILE;
            Walk walk(northWest);
            walk.map.setTileWalkable(walk.map.calculatePositionFromGeoCoordinates(here.x, here.y, false), true);
            walk.addCheckPoint(
                *walk.map.setTileWalkable(walk.map.calculatePositionFromGeoCoordinates(there.x, there.y, false), true));
            walk.start();
            walk.guidance->addFix({here.x, here.y, 5});

            for (const int heading : {0, 45, 135, 225, 315, 359}) {
                walk.guidance->setHeading(GeometryUtils::degreesToRadians(heading));
                // Bearing 30 and heading 45 give -15, and an arrow at 345 counts as the same
                // because arrowError() works modulo 360.
                EXPECT_LT(walk.arrowError(bearing - heading), 2)
                    << "at latitude " << northWest.y << ", bearing " << bearing << ", heading " << heading;
            }
        }
    }
}

TEST(CompassGuidance, ThePoorerTheFixTheFurtherTheArrowLooksAheadButNeverOffTheRoute) {
    // The route goes 30 points east, then north. From 18 metres on, the whole metres are added to
    // the points ahead: 18.9 gives 30 + 18 = 48, which is 18 rows up from the corner. Beyond
    // either end the first or the last point is aimed at, the last being (30, -59) from the
    // player, and INT_MAX with 100 metres on top must end there too.
    const struct {
        double accuracy;
        int angleTile;
        bool poor;
        Point aim;
    } cases[] = {
        {17.9, 30, false, {30, 0}}, {18, 30, true, {30, -18}},          {18.9, 30, true, {30, -18}},
        {500, 30, true, {30, -59}}, {NOT_A_NUMBER, 30, false, {30, 0}}, {100, INT_MAX, true, {30, -59}},
        {5, -40, false, {0, 0}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.accuracy << " m, " << row.angleTile << " points ahead");
        Walk walk;
        walk.settings.angleTile = row.angleTile;
        walk.start();
        walk.fix({10, 100}, row.accuracy);
        walk.guidance->setPath(cornerRoute(30, 60));

        EXPECT_EQ(walk.poorFix, row.poor);
        EXPECT_EQ(walk.pointsLeft, 90);
        // atan2 counts from east with y downwards, so 90 more gives a bearing from north: (30,
        // -18) is about -31, hence 59.
        EXPECT_LT(walk.arrowError(GeometryUtils::radiansToDegrees(std::atan2(row.aim.y, row.aim.x)) + 90), 0.01);
    }
}

TEST(CompassGuidance, TheFirstFixIsTakenAtOnceAndLaterOnesAreGlidedTo) {
    Walk walk;
    walk.addCheckPoint({200, 100});
    walk.start();
    walk.fix({100, 100});
    EXPECT_EQ(walk.pointsLeft, 101);

    walk.fix({150, 100});
    EXPECT_EQ(walk.pointsLeft, 101);
    walk.guidance->advanceTime(1);
    // One unit of time covers a fifth of the way: from column 100 to 110, with 200 - 110 + 1 = 91
    // points left.
    EXPECT_EQ(walk.pointsLeft, 91);

    // A new fix starts from where the glide stands, and one that is no place changes nothing.
    walk.fix({60, 100});
    walk.fix({NOT_A_NUMBER, 100});
    walk.guidance->advanceTime(1);
    // From 110, a fifth of the way to 60 leads to column 100; a start from 150 would have led to
    // 132.
    EXPECT_EQ(walk.pointsLeft, 101);
}

TEST(CompassGuidance, AStrayPlayerIsSentBackToTheRoadFromBeyondTwentyTiles) {
    Walk walk;
    walk.addCheckPoint({200, 100});
    walk.start();
    walk.fix({50, 100});
    const auto strayTo = [&walk](double row) {
        // With a single walkable tile left, the distance to the road is exactly the difference in
        // rows, 20 and then 20.5.
        walk.map.createEmptyMap();
        walk.map.setTileWalkable({50, 100}, true);
        walk.jumpTo({50, row});
        walk.guidance->setHeading(0);
    };

    strayTo(120);
    EXPECT_FALSE(walk.offRoad);
    EXPECT_LT(walk.arrowError(90), 0.01);
    strayTo(120.5);
    EXPECT_TRUE(walk.offRoad);
    EXPECT_LT(walk.arrowError(0), 0.01);
}

TEST(CompassGuidance, ANewRouteIsAskedForFromBeyondFiveTilesOfTheOldOne) {
    Walk walk;
    walk.addCheckPoint({200, 100});
    walk.start();
    walk.fix({50, 100});
    // Column 45 is five tiles from the old route's start at 50, and column 44 is six. The new
    // route from there has 200 - 44 + 1 = 157 points.
    walk.jumpTo({45, 100});
    EXPECT_EQ(walk.requests, 1);
    walk.jumpTo({44, 100});
    EXPECT_EQ(walk.requests, 2);
    EXPECT_EQ(walk.pointsLeft, 157);
}

TEST(CompassGuidance, ThePlayerArrivesOnceWithFivePointsLeft) {
    Walk walk;
    walk.addCheckPoint({200, 100});
    walk.start();
    walk.fix({100, 100});
    walk.jumpTo({195, 100});
    EXPECT_EQ(walk.arrivals, 0);
    // In column 196 the points 196 to 200 are left, which is five. The arriving step reports no
    // progress, so the count stays at the 6 of column 195.
    walk.jumpTo({196, 100});
    walk.jumpTo({197, 100});
    EXPECT_EQ(walk.arrivals, 1);
    EXPECT_EQ(walk.pointsLeft, 6);
}

TEST(CompassGuidance, AnArrivalInsideTheRouteRequestEndsTheStepThatAsked) {
    Walk walk;
    // A single walked tile is now enough to win without a route, so a step that went on after the
    // arrival would show up as a second one. The route itself has four points, fewer than the five
    // that count as arrived.
    walk.settings.tilesToFinishWithGoodGPSMin = walk.settings.tilesToFinishWithGoodGPSMax = 1;
    walk.addCheckPoint({103, 100});
    walk.start();
    walk.fix({100, 100});

    EXPECT_EQ(walk.arrivals, 1);
    EXPECT_EQ(walk.requests, 1);
    EXPECT_TRUE(std::isnan(walk.arrow));
}

TEST(CompassGuidance, WithoutARouteEnoughDifferentTilesWinByTheGoalOfTheLastFix) {
    Walk walk;
    walk.answers = false;
    walk.settings.tilesToFinishWithGoodGPSMin = walk.settings.tilesToFinishWithGoodGPSMax = 6;
    walk.settings.tilesToFinishWithBadGPSMin = walk.settings.tilesToFinishWithBadGPSMax = 3;
    walk.addCheckPoint({200, 100});
    walk.start();
    for (const double column : {10, 11, 12, 13, 12, 11, 10, 11}) {
        walk.jumpTo({column, 100});
    }
    EXPECT_GE(walk.requests, 8);

    // The poor fix lowers the goal from six tiles to three. Column 12 was walked before and wins
    // nothing, although four tiles are known; column 14 is new and does.
    walk.jumpTo({12, 100}, 30);
    EXPECT_EQ(walk.arrivals, 0);
    walk.jumpTo({14, 100}, 30);
    EXPECT_EQ(walk.arrivals, 1);
}

TEST(CompassGuidance, ACheckPointOffTheMapIsPassedOverAtTheNextTile) {
    Walk walk;
    walk.addCheckPoint({-20, 100});
    walk.addCheckPoint({120, 100});
    walk.start();
    walk.fix({100, 100});
    EXPECT_EQ(walk.requests, 0);
    // The check point off the map is dropped here, and from 101 to 120 the route has 20 points.
    walk.jumpTo({101, 100});
    EXPECT_EQ(walk.pointsLeft, 20);
}

TEST(CompassGuidance, OnAnotherMapThePlayerIsPlacedAnewEvenOnTheSameTile) {
    Walk walk;
    walk.start();
    walk.fix({100, 100});
    // Even the same map object counts as another map, so the player's old tile must not make the
    // next one look unchanged.
    walk.guidance->setMap(walk.model.map);
    walk.guidance->setUserTile({100, 100});
    EXPECT_EQ(walk.guidance->startTile(), (Tile{100, 100}));
}

TEST(CompassGuidance, OnceStoppedALateRouteWinsNothingButTheArrowStillTurns) {
    Walk walk;
    walk.addCheckPoint({200, 100});
    walk.start();
    walk.fix({100, 100});
    walk.guidance->stop();
    // A route of one point would mean arrival if the guidance were still running.
    walk.guidance->setPath(std::vector{100, 100});
    walk.guidance->setHeading(PI / 2);

    EXPECT_EQ(walk.arrivals, 0);
    EXPECT_LT(walk.arrowError(0), 0.01);
}

TEST(PathProgress, WarmsUpAfterTenSecondsAndVibratesOnlyOnGettingNearer) {
    // Times are in milliseconds, and 10000 still belongs to the warm-up, so even 10 points left
    // change nothing there. From 41 to 40 the message gets nearer and the phone vibrates; at 45 it
    // falls back in silence. Each row builds on the one before, so their order matters.
    const struct {
        double elapsed;
        int pointsLeft;
        std::string_view message;
        unsigned vibrations;
    } steps[] = {
        {0, 300, "Go that way", 0},
        {10000, 10, "Go that way", 0},
        {10001, 100, "Great, you're getting warmer...", 0},
        {11000, 201, "Go that way", 0},
        {12000, 200, "Go that way", 0},
        {13000, 160, "We're getting somewhere, keep going", 1},
        {14000, 41, "You're almost there...", 2},
        {15000, 40, "A few more metres", 3},
        {16000, 38, "A few more metres", 0},
        {17000, 45, "You're almost there...", 0},
    };
    PathProgress progress;
    for (const auto& step : steps) {
        const PathProgressMessage answer = progress.update(step.pointsLeft, step.elapsed);
        EXPECT_EQ(answer.message, step.message) << step.elapsed;
        EXPECT_EQ(answer.vibrationsCount, step.vibrations) << step.elapsed;
    }
}

TEST(CompassCalibration, ReadsEachPlatformsAccuracy) {
    // On iOS a smaller number is better, up to the limit of 25, and a negative one is bad; on
    // Android a larger one is better, and 3 suffices. An empty answer means that the number tells
    // nothing, which is not the same as false.
    const struct {
        Platform platform;
        double accuracy;
        std::optional<bool> needed;
    } cases[] = {
        {Platform::IOS, -1, true},     {Platform::IOS, 0, false},    {Platform::IOS, 25, false},
        {Platform::IOS, 25.5, true},   {Platform::ANDROID, 0, true}, {Platform::ANDROID, 2, true},
        {Platform::ANDROID, 3, false}, {Platform::ANDROID, -1, {}},  {Platform::ANDROID, 1.5, {}},
        {Platform::OTHER, 0, {}},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(CompassCalibration::isNeeded(row.platform, row.accuracy, 25), row.needed) << row.accuracy;
    }
}

} // namespace
} // namespace qm
