/*
 * Plays the catch screen on a simulated phone: a mission is loaded through the event bus, the
 * screen is pushed on the root navigator, and the tests turn the phone, tap and feed camera
 * pictures while they read back what is drawn. open() loads before it pushes, and item() and
 * arrows() look at the frame that is shown at that moment. Catches and releases are checked
 * through the models, the fake device and a relaunch.
 */
#include "app/Application.h"
#include "base/context/EventBus.h"
#include "base/progress/ProgressVO.h"
#include "engine/scene3d/Mesh.h"
#include "engine/scene3d/MeshLibrary.h"
#include "model/missions/LoadMissionEvent.h"
#include "model/missions/MissionsModel.h"
#include "screens/mission/MissionItemCollectedSignal.h"
#include "screens/mission/catch/CatchItemScreen.h"
#include "services/Globals.h"
#include "services/IDisplayLayers.h"
#include "support/ColorMatchers.h"
#include "support/Journey.h"
#include "widgets/TextureName.h"

namespace qm {
namespace {

using testing::ElementsAre;

constexpr Point CENTER{187.5, 333.5};

/// Shows the catch screen on the root navigator, so that no test has to walk to a checkpoint first.
class CatchItem : public Journey {
protected:
    StackScreenNavigator& navigator() { return phone.get<Application>().navigator(); }

    /// Loads a mission of which so many items are collected, and returns the progress that was reported.
    std::vector<double> load(MissionId id, int collected = 0) {
        launchToHome();
        const auto mission = missions().selectedMission = missions().getMissionById(id);
        collectAllBut(id, mission->itemsTotal() - collected);
        std::vector<double> reports;
        const Owner listener;
        listener.listen<ProgressChangeEvent>(phone.get<ProgressVO>(), Event::CHANGE,
                                             [&](const auto& event) { reports.push_back(event.totalProgress); });
        phone.get<EventBus>().dispatchEvent(LoadMissionEvent::load(mission));
        phone.waitUntil([&] { return !reports.empty() && reports.back() == 1; });
        return reports;
    }

    void open(int collected = 0) {
        // Loading comes first, so that the mission and its first missing item are selected when
        // the screen is made.
        load(MissionId::PIRATE, collected);
        navigator().addScreen("catch", {.create = makeScreen<CatchItemScreen>});
        navigator().pushScreen("catch");
        phone.wait(0.1);
    }

    Sight::Mesh item() { return phone.sight().meshes.at(0); }

    /// Where the arrows point, in quarter turns clockwise from straight up.
    std::vector<int> arrows() {
        std::vector<int> turns;
        for (const Sight::Thing& picture : phone.sight().pictures) {
            if (picture.name == TextureName::missions_shared_CatchItemScreenArrow) {
                // Minus a quarter turn rounds to -1, which % alone would leave negative; (-1 + 4)
                // % 4 gives 3, the arrow to the left.
                turns.push_back((toInt32(roundHalfUp(picture.rotation / (PI / 2))) + 4) % 4);
                EXPECT_EQ(picture.area.center(), picture.center) << "It sticks out of the screen";
            }
        }
        return turns;
    }

    /// Turns the phone as the arrows say, at two degrees a frame, until the screen says that the item is there.
    void followArrows() {
        // Indexed by quarter turns, as yaw and pitch: up raises the pitch, right raises the yaw.
        // Two arrows at once add up to a diagonal step.
        constexpr Point STEPS[] = {{0, 2}, {2, 0}, {0, -2}, {-2, 0}};
        Point angles;
        // The limit ends the search after 600 steps if the item is never found, so the caller has
        // to check the text itself.
        for (int frame = 0; frame < 600 && !phone.sees("Super, catch it!"); ++frame) {
            for (const int arrow : arrows()) {
                angles = angles + STEPS[arrow];
            }
            angles.y = std::clamp(angles.y, -85.0, 85.0);
            phone.look(angles.x, angles.y);
        }
    }

    /// A picture as the sensor sees it, with a colour in each corner of the world.
    static Bitmap cameraFrame(Color topLeft) {
        // The first row is green and white, and topLeft begins the second. A quarter turn
        // clockwise brings topLeft to the start of the screen's top row and green to its end,
        // which is what expectCameraPicture() looks for.
        const Color corners[2][2] = {{0x00FF00, 0xFFFFFF}, {topLeft, 0x0000FF}};
        Bitmap frame(64, 48);
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                frame.setPixel(x, y, corners[2 * y / frame.height][2 * x / frame.width]);
            }
        }
        return frame;
    }

    void expectCameraPicture(Color topLeft) {
        const Bitmap shown = phone.screenshot();
        EXPECT_THAT(shown.colorAt(0, 0), IsColor(topLeft));
        EXPECT_THAT(shown.colorAt(shown.width - 1, 0), IsColor(0x00FF00));
        EXPECT_THAT(shown.colorAt(0, shown.height - 1), IsColor(0x0000FF));
        EXPECT_THAT(shown.colorAt(shown.width - 1, shown.height - 1), IsColor(0xFFFFFF));
        EXPECT_THAT(shown.colorAt(shown.width / 2 - 20, shown.height / 4), IsColor(topLeft)) << "It is off centre";
    }
};

TEST_F(CatchItem, LoadingReportsEachMeshAndSelectsTheFirstMissingItem) {
    phone.device.camera.supported = true;
    const std::vector<double> reports = load(MissionId::PIRATE, 2);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    // Eight meshes share the second half of the progress, so each adds 0.5 / 8 = 0.0625. Nine
    // values are compared because the 0.5 before the first mesh counts too.
    EXPECT_THAT(std::vector(reports.end() - 9, reports.end()),
                ElementsAre(0.5, 0.5625, 0.625, 0.6875, 0.75, 0.8125, 0.875, 0.9375, 1));
    const MissionItemId third = missions().selectedMission->items()[2].id;
    EXPECT_EQ(missions().selectedItem->id, third);
    EXPECT_EQ(Globals::main().meshLibrary().getMesh(third.value())->scale, 0.3);
    EXPECT_EQ(phone.device.camera.permissionRequests, 1);
    EXPECT_FALSE(phone.device.camera.running);
}

TEST_F(CatchItem, TheItemStaysPutInTheWorldAndTheArrowsPointToIt) {
    // The first item starts due west, on the horizon, and circles to the left at half a degree a frame.
    open();
    // West is yaw -90, so from -40 the item lies to the left (3) and from -150 to the right (1).
    // The last view has it in sight, which the bearing measured below needs.
    const struct {
        double yaw;
        double pitch;
        std::vector<int> arrows;
    } views[] = {{-40, 0, {3}}, {-150, 0, {1}}, {-100, 60, {2}}, {-100, -60, {0}}, {-20, 60, {3, 2}}, {-100, 0, {}}};
    for (const auto& view : views) {
        phone.look(view.yaw, view.pitch);
        phone.wait(0.05);
        EXPECT_EQ(arrows(), view.arrows) << view.yaw << ", " << view.pitch;
        EXPECT_TRUE(phone.sees(view.arrows.empty() ? "Super, catch it!" : "Look around you"));
    }

    // The offset is divided by half the screen's height, so a point 333.5 to the side of the
    // middle lies at 45 degrees.
    const auto bearing = [this] { return std::atan((item().center.x - CENTER.x) / CENTER.y) * 180 / PI; };
    const double before = bearing();
    phone.wait(0.5);
    // Half a second is 30 frames of 0.5 / 3 degrees, which makes 5 degrees, negative because the
    // item goes left.
    EXPECT_NEAR(bearing() - before, -5, 0.01) << "In sight, it slows to a third";

    // With the phone turned away, the item still projects near the middle of the screen, so only
    // its negative depth tells that it is behind.
    phone.look(75, 0);
    phone.wait(0.05);
    EXPECT_LT(item().depth, 0);
    EXPECT_TRUE(phone.sees("Look around you"));
}

TEST_F(CatchItem, FollowingTheArrowsFindsItemsOfEveryKindOfMotion) {
    open();
    for (const MissionItemVO& next : missions().selectedMission->items()) {
        missions().selectedItem = next;
        navigator().replaceScreen("catch");
        followArrows();
        EXPECT_TRUE(phone.sees("Super, catch it!")) << next.id.value();
        EXPECT_EQ(item().name, next.id.value());
    }
}

TEST_F(CatchItem, ATouchWithinFiftyPointsRecordsTheCatchOnceASecondLater) {
    // Seven of the eight items are collected already, so this catch also completes the mission.
    open(7);
    const Owner listener;
    std::vector<std::string> announced;
    listener.listen(phone.get<MissionItemCollectedSignal>(),
                    [&](const MissionItemVO& caught) { announced.push_back(caught.id.value()); });
    const auto tapBeside = [this](double distance) {
        phone.waitUntil([this] { return item().depth > 0 && (item().center - CENTER).length() < 100; }, 120);
        phone.tapAt(item().center + Point{distance, 0});
    };
    phone.device.socialNetwork.events.clear();
    tapBeside(50.5);
    phone.wait(1.5);
    EXPECT_TRUE(announced.empty());

    tapBeside(49.5);
    tapBeside(0);
    phone.wait(0.7);
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(phone.sight().texts.empty());
    phone.wait(3);
    EXPECT_THAT(announced, ElementsAre(missions().selectedItem->id.value()));
    EXPECT_THAT(phone.device.socialNetwork.eventNames(), ElementsAre("itemCaught", "missionComplete"));

    relaunchToHome();
    EXPECT_TRUE(missions().getMissionById(MissionId::PIRATE)->isComplete());
}

TEST_F(CatchItem, TheCameraPictureIsUprightCoversTheScreenAndOutlivesTheGpuContext) {
    phone.device.camera.supported = true;
    open();
    // The sensor's picture lies on its side, so its width has to match the screen's height of 667.
    EXPECT_EQ(phone.device.camera.requestedMode.width, 667);
    phone.showCamera(cameraFrame(0xFF0000));
    expectCameraPicture(0xFF0000);
    phone.showCamera(cameraFrame(0xFF00FF));
    expectCameraPicture(0xFF00FF);

    phone.look(-100, 0);
    phone.loseGpuContext();
    phone.wait(0.05);
    // No new frame was shown since the context was lost, so the last one has to come back by
    // itself.
    expectCameraPicture(0xFF00FF);
    // Screenshots have two pixels a point. Eight pixels above the item's middle, the bare camera
    // picture would show one of its two upper colours, so a colour that is neither means that the
    // mesh is drawn.
    const Point middle = item().center * 2;
    EXPECT_THAT(phone.screenshot().colorAt(toInt32(middle.x), toInt32(middle.y) - 8),
                testing::Not(testing::AnyOf(0xFF00FFU, 0x00FF00U)));

    navigator().replaceScreen("catch");
    phone.frame();
    EXPECT_TRUE(phone.device.camera.running);
}

TEST_F(CatchItem, WithoutPermissionTheSkyShowsAndTheCameraStaysOff) {
    phone.device.camera.supported = true;
    phone.device.camera.answer = Permission::DENIED;
    open();
    EXPECT_FALSE(phone.device.camera.running);
    const Color sky = phone.screenshot().colorAt(20, 20);
    EXPECT_GT(sky & 0xFF, std::max(sky >> 16, 0x80U));
}

TEST_F(CatchItem, LeavingStopsTheSensorAndTheDrawingAndTheSelectorReleasesTheRest) {
    phone.device.camera.supported = true;
    open();
    // Read while the mesh is still drawn, because item() has nothing to return once the screen is
    // left.
    const std::string name = item().name;
    EXPECT_TRUE(phone.device.motion.running);
    navigator().popScreen();
    phone.wait(5);
    EXPECT_FALSE(phone.device.motion.running);
    EXPECT_FALSE(phone.device.camera.running);
    EXPECT_TRUE(phone.sight().meshes.empty());
    EXPECT_EQ(Globals::main().meshLibrary().getMesh(name), nullptr);
    const int frames = phone.changedFrames;
    phone.wait(1);
    EXPECT_EQ(phone.changedFrames, frames);
}

} // namespace
} // namespace qm
