/*
 * Plays the compass stage of a mission on a fake phone and checks the pointer, the messages, the
 * sensors and the ways in which the stage ends. Most tests swap the park for a map with one
 * straight road and a single checkpoint, so that the right bearing is known. That map has to be
 * laid after the app is launched and before the mission is opened. The tests then feed in headings
 * and positions, let the phone's clock run, and read the screen or the state of the fake device.
 */
#include "hosts/desktop/phone/PackagedPark.h"
#include "model/map/IMapProxy.h"
#include "model/map/MapModel.h"
#include "model/settings/CompassGameSettingsVO.h"
#include "screens/mission/compass/Vibration.h"
#include "services/geolocation/IGeoLocationService.h"
#include "support/MissionJourney.h"
#include "widgets/TextureName.h"

#include <numeric>

namespace qm {
namespace {

constexpr const char* CALIBRATE = "Your compass seems to be off";
constexpr const char* CALCULATING = "Route being calculated...";
constexpr const char* CALCULATING_AGAIN = "Route being calculated again, please wait...";

/// Plays on a park with one straight road, so that the right way is known.
class CompassWalk : public MissionJourney {
protected:
    // Rows are counted from north to south, so START lies 120 tiles south of DUE_NORTH on the same
    // column.
    static constexpr int ROAD_COLUMN = 250;
    static constexpr Tile START{ROAD_COLUMN, 300};
    static constexpr Tile DUE_NORTH{ROAD_COLUMN, 180};

    /// Lays the road, and a tile of it under the only checkpoint.
    void layOutPark(Tile checkPoint) {
        MapModel& model = phone.get<MapModel>();
        model.map->createEmptyMap();
        const int rows = model.map->map.height();
        std::vector<int> roads(rows);
        // Tiles are numbered down each column, as x * rows + y, so a road along one column is an
        // unbroken run of numbers. With 400 rows, tile (250, 300) is number 100300; dividing by
        // 400 gives back 250, with 300 left over.
        std::iota(roads.begin(), roads.end(), ROAD_COLUMN * rows);
        // A checkpoint away from the road becomes a lone walkable tile with no way to it. For one
        // on the road this only repeats a number.
        roads.push_back(checkPoint.x * rows + checkPoint.y);
        for (const int index : roads) {
            model.map->setTileWalkable(Tile{index / rows, index % rows}.position(), true);
        }
        // The proxy gets the same tiles that were marked in the model. The two have to agree, or
        // routes would be sought on other roads than those the model knows.
        phone.get<IMapProxy>().setMap(model.map->map.width(), rows, roads);

        model.checkPoints.resize(1);
        MapCheckPointVO& only = model.checkPoints.front();
        only.lon = placeOf(checkPoint).longitude;
        only.lat = placeOf(checkPoint).latitude;
        only.x = checkPoint.x;
        only.y = checkPoint.y;
        phone.standAt(placeOf(START));
    }

    GeoPosition placeOf(Tile tile) {
        const GeoPointVO place = phone.get<MapModel>().map->calculateGeoCoordinatesFromPoint(tile.x, tile.y);
        return {.latitude = place.lat, .longitude = place.lon};
    }

    void openCompass(MissionId id = MissionId::FARWEST) {
        visitor.startMission(id);
        visitor.readStory();
        phone.wait(1);
    }

    void launchToCompass(Tile checkPoint = DUE_NORTH) {
        launchToHome();
        layOutPark(checkPoint);
        openCompass();
    }

    // Half a second is enough for the pointer to come to rest. A test of the movement itself has
    // to read it sooner.
    double arrowAtHeading(double heading) {
        phone.heading(heading);
        phone.wait(0.5);
        return visitor.readCompass().value();
    }

    void leaveMission() {
        phone.tapPicture(TextureName::BACK_BUTTON);
        phone.waitForScreen("missionSelector");
    }

    bool isAnySensorOn() const {
        const FakeDevice& device = phone.device;
        return device.location.running || device.heading.running || device.motion.running;
    }

    CompassGameSettingsVO& settings() { return phone.get<CompassGameSettingsVO>(); }
};

TEST_F(CompassWalk, EverySkinPointsNorthHoweverThePhoneIsTurned) {
    launchToHome();
    layOutPark(DUE_NORTH);
    for (const MissionId id : THEMED_MISSIONS) {
        SCOPED_TRACE(id.name());
        openCompass(id);
        for (const double heading : {0, 60, 150, 200, 330}) {
            // The pointer is read as an angle from -180 to 180, and std::remainder brings the
            // expected one into that range: heading 200 gives 160 and heading 330 gives 30.
            EXPECT_NEAR(arrowAtHeading(heading), std::remainder(-heading, 360), 0.01);
        }
        // The next round starts its mission from the selector, so this one has to be left first.
        leaveMission();
    }
}

TEST_F(CompassWalk, ThePointerTakesTheShorterWayRound) {
    launchToCompass();
    arrowAtHeading(10);
    phone.heading(350);
    // The pointer is on its way from -10 to 10. By the shorter way it is near 0 halfway through;
    // by the longer way it would be near 180.
    phone.wait(0.15);
    EXPECT_NEAR(visitor.readCompass().value(), 0, 2);
}

TEST_F(CompassWalk, ARestrictedCompassStaysInItsSectorExceptForTheRevolver) {
    launchToHome();
    layOutPark(DUE_NORTH);
    settings().restrictCompass = true;
    openCompass(MissionId::PIRATE);
    // The checkpoint is due north, so a heading of 360 - wanted asks for the wanted angle. The
    // pointer stops at 70 to either side: 179 is held at 70, while 181 is the same as -179 and is
    // held at -70. 320 is -40, which is inside the sector.
    for (const auto& [wanted, shown] : {std::pair{30, 30}, {100, 70}, {179, 70}, {181, -70}, {320, -40}}) {
        EXPECT_NEAR(arrowAtHeading(360 - wanted), shown, 0.01) << wanted;
    }
    leaveMission();
    openCompass(MissionId::HOLD_UP);
    // The same setting is still on, but this mission shows the full 120.
    EXPECT_NEAR(arrowAtHeading(240), 120, 0.01);
}

TEST_F(CompassWalk, WithoutACompassThePointerTurnsByItself) {
    phone.device.heading.supported = false;
    launchToCompass();
    // With no heading to follow, the angle depends on the time alone: the second spent in
    // openCompass() and these 3.5. A change to either wait would change the expected value.
    phone.wait(3.5);
    EXPECT_NEAR(visitor.readCompass().value(), -15, 0.01);
}

TEST_F(CompassWalk, APoorFixIsToldBeforeAStrayAndBothBeforeTheDistance) {
    launchToCompass();
    // Lets half a minute pass for the fix to take effect, then holds the phone to the north, so
    // that the answer is the bearing itself.
    const auto standAt = [this](Tile tile, double accuracy) {
        phone.standAt(placeOf(tile), accuracy);
        phone.wait(30);
        return arrowAtHeading(0);
    };
    EXPECT_TRUE(phone.sees("Go that way"));

    // This place is both 30 tiles off the road and poorly measured, and the message about
    // precision has to win. The next place is just as far off but well measured, so there the
    // stray is told.
    standAt({ROAD_COLUMN + 30, 290}, 25);
    EXPECT_TRUE(phone.mentions("Low GPS precision"));
    EXPECT_TRUE(phone.seesPicture(TextureName::missions_shared_GeoLocationAlertIcon));

    // Westward, though not by the shortest way: the search for the road goes out in squares.
    EXPECT_NEAR(standAt({ROAD_COLUMN + 30, 280}, 5), -90, 46);
    EXPECT_TRUE(phone.sees("Please come back to the park roads"));

    // Row 250 leaves 70 tiles to the checkpoint and row 200 leaves 20, which brings a different
    // message and three vibrations.
    standAt({ROAD_COLUMN, 250}, 5);
    EXPECT_TRUE(phone.sees("You're almost there..."));
    const int vibrations = phone.device.vibrator.vibrations;
    standAt({ROAD_COLUMN, 200}, 5);
    EXPECT_TRUE(phone.sees("A few more metres"));
    EXPECT_EQ(phone.device.vibrator.vibrations, vibrations + 3);
}

TEST_F(CompassWalk, TheLongestMessageStaysOnTheNarrowestScreen) {
    launchToHome({.screen = "640x1136@326"});
    layOutPark(DUE_NORTH);
    openCompass();
    phone.standAt(placeOf({ROAD_COLUMN, 290}), 25);
    phone.wait(10);
    arrowAtHeading(0);
    const Sight::Thing message = phone.text("Low GPS precision! !\nMake sure to follow the park roads");
    // The message has to end within 95 percent of the stage's width, which leaves a small margin
    // at the right edge.
    EXPECT_LT(message.object->globalBounds().right(), 0.95 * phone.sight().stageSize.x);
}

TEST_F(CompassWalk, LeavingTheParkOrSwitchingLocationOffEndsTheMissionAndKeepsItsItems) {
    // Pairs a piece of the alert's text with what brings the alert about: a move of 2000 due
    // south, out of the park, or location switched off.
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"go back to the park", [this] { phone.standAt(walked(visitor.position(), 180, 2000)); }},
        {"We need your geolocalisation", [this] { phone.switchLocation(false); }},
    };
    launchToHome();
    int caught = 0;
    for (const auto& [alert, cause] : endings) {
        SCOPED_TRACE(alert);
        openCompass();
        // An item is caught first, so that there is something to lose. Reading the story then
        // leads back to the compass for the next one.
        visitor.collectItem();
        visitor.readStory();
        cause();
        phone.wait(5);
        EXPECT_TRUE(phone.mentions(alert));
        EXPECT_FALSE(phone.device.heading.running);

        phone.tap("OK");
        phone.waitForScreen("missionSelector");
        EXPECT_FALSE(phone.mentions(alert)) << "The alert has come more than once";
        EXPECT_FALSE(phone.device.system.keepAwake);

        // Undoes both causes, whichever it was, so that the next round can begin inside the park
        // with location on.
        phone.switchLocation(true);
        visitor.moveTo(phone.placeInPark());
        // Only a relaunch shows that the item was saved and not just remembered. The count goes on
        // from round to round, from 1 to 2.
        relaunchToHome();
        EXPECT_EQ(mission(MissionId::FARWEST).itemsCollected(), ++caught);
    }
}

TEST_F(CompassWalk, AFixWithoutAPlaceOrAnAccuracyIsPassedOverAndTheWalkGoesOn) {
    launchToHome();
    openCompass();
    phone.loseSignal();
    const IGeoLocationService& location = phone.get<IGeoLocationService>();
    const GeoPosition known{.latitude = location.lastLatitude(), .longitude = location.lastLongitude()};
    const int writes = phone.device.store.writes;
    const std::size_t events = phone.device.socialNetwork.events.size();

    // The first fix has no place, and the second has one but no usable accuracy. A coordinate that
    // is not a number fails every comparison, so if it were let through it could pass for a place
    // outside the park and end the mission.
    phone.fix({.latitude = NOT_A_NUMBER, .longitude = NOT_A_NUMBER});
    phone.fix(walked(known, 0, 20), INFINITE);
    phone.wait(5);
    EXPECT_FALSE(phone.mentions("go back to the park"));
    EXPECT_EQ(location.lastLatitude(), known.latitude);
    EXPECT_EQ(location.lastLongitude(), known.longitude);
    EXPECT_EQ(phone.device.store.writes, writes);
    EXPECT_EQ(phone.device.socialNetwork.events.size(), events);

    visitor.followCompass();
    EXPECT_TRUE(phone.isOnScreen("beforeCatchItem"));
}

TEST_F(CompassWalk, AnUnreachableCheckPointLeavesThePlayerWaitingUntilTheyHaveWalkedEnough) {
    expectError("Path not found");
    launchToHome();
    // The checkpoint is 150 columns from the road and joined to nothing, so no path can be found.
    layOutPark({100, 300});
    // With both ends of the range at 50, the distance to walk is exactly known. Row 260 is 40
    // tiles from the start, which is not enough; row 240 is 60, which is.
    settings().tilesToFinishWithGoodGPSMin = settings().tilesToFinishWithGoodGPSMax = 50;
    openCompass();

    phone.standAt(placeOf({ROAD_COLUMN, 260}));
    phone.wait(30);
    EXPECT_TRUE(phone.sees(CALCULATING));
    EXPECT_NEAR(phone.picture(TextureName::missions_shared_BusyIndicator).center.y, phone.sight().stageSize.y / 2, 1);
    EXPECT_FALSE(phone.sees("Go that way"));

    phone.standAt(placeOf({ROAD_COLUMN, 240}));
    phone.waitForScreen("beforeCatchItem");
}

TEST_F(CompassWalk, ANewRouteThatKeepsThePlayerWaitingSaysSoUntilTheArrowMoves) {
    expectError("The end tile is not a valid tile");
    launchToCompass();
    // The roads are taken away only after the first route has been found, so it is the next
    // request that fails. Moving six tiles south, away from the checkpoint, brings that request
    // about.
    phone.get<IMapProxy>().setMap(500, 400, {});
    phone.standAt(placeOf({ROAD_COLUMN, START.y + 6}));

    // The message is held back at first: after three seconds it is not there yet, and it comes
    // only when the wait goes on.
    phone.wait(3);
    EXPECT_FALSE(phone.sees(CALCULATING_AGAIN));
    phone.waitForText(CALCULATING_AGAIN);
    phone.heading(90);
    EXPECT_FALSE(phone.sees(CALCULATING_AGAIN));
}

TEST_F(CompassWalk, AWinInsideTheRouteRequestLeavesNothingRunning) {
    launchToHome({.debug = true});
    // The second back-end repeats its last fix inside the request for fixes, so it wins while the screen is being
    // built.
    for (const std::string_view backEnd : {GeoLocationService::RUNTIME, GeoLocationService::NATIVEKIT}) {
        SCOPED_TRACE(backEnd);
        settings().geoLocationService = backEnd;
        // The relaunch reads the back-end from the saved settings, so they have to be saved before
        // it. The park has to be laid again afterwards.
        settings().save();
        relaunchToHome();
        // The checkpoint is three tiles from the start, near enough for the very first fix to win.
        layOutPark({ROAD_COLUMN, START.y - 3});
        phone.wait(1);
        openCompass();

        EXPECT_TRUE(phone.isOnScreen("beforeCatchItem"));
        // Sensors that were switched on after such an early win would have no screen left to
        // switch them off.
        EXPECT_FALSE(isAnySensorOn());
        EXPECT_FALSE(phone.device.system.keepAwake);
    }
}

TEST_F(CompassWalk, EachScreenHasOnlyItsOwnSensorsOn) {
    const FakeDevice& device = phone.device;
    launchToHome();
    visitor.startMission(MissionId::AZTEC);
    EXPECT_FALSE(isAnySensorOn() || device.system.keepAwake);

    visitor.readStory();
    // The compass needs location and heading and keeps the phone awake, while motion belongs to
    // catching the item. The stories before and between them use no sensor at all.
    EXPECT_TRUE(device.location.running && device.heading.running && device.system.keepAwake);
    EXPECT_FALSE(device.motion.running);

    visitor.followCompass();
    EXPECT_FALSE(isAnySensorOn() || device.system.keepAwake);

    visitor.readStory();
    EXPECT_TRUE(device.motion.running);
    visitor.catchItem();
    phone.waitForScreen("itemCollectedScreen");
    EXPECT_FALSE(isAnySensorOn());

    visitor.readStory();
    leaveMission();
    EXPECT_FALSE(device.heading.running || device.system.keepAwake);
}

TEST_F(CompassWalk, TheCalibrationCardComesAndGoesWithTheAccuracyAndWithTheScreen) {
    launchToCompass();
    // The second number is the accuracy. After 1 and then 0 the card is up, and 3 takes it down
    // again.
    phone.heading(0, 1);
    phone.heading(5, 0);
    EXPECT_TRUE(phone.sees(CALIBRATE));
    phone.waitUntil([this] { return phone.seesPicture("missions$compassCalibration$HandAnimation0002"); }, 1);
    phone.heading(0, 3);
    EXPECT_FALSE(phone.sees(CALIBRATE));

    // Brings the poor accuracy back, so that it is leaving the screen that has to clear the card.
    phone.heading(0, 1);
    leaveMission();
    EXPECT_FALSE(phone.sees(CALIBRATE));
}

TEST_F(CompassWalk, VibrationsComeHalfASecondApartAndANewSeriesEndsTheOld) {
    launchToHome();
    const int& vibrations = phone.device.vibrator.vibrations;
    Vibration::vibrate(3);
    // Asking for no vibrations does not cut the running series short: its pulses still come at
    // once and after half a second.
    Vibration::vibrate(0);
    phone.wait(0.4);
    EXPECT_EQ(vibrations, 1);
    phone.wait(0.2);
    EXPECT_EQ(vibrations, 2);

    Vibration::vibrate(1);
    phone.wait(2);
    // The old series had one pulse left. If it had gone on beside the new one, the count would be
    // 4.
    EXPECT_EQ(vibrations, 3);
}

} // namespace
} // namespace qm
