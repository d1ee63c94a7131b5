/*
 * Runs the app against a local HTTPS server and checks which park it ends up with when replies are
 * good, bad, late or absent. Server and phone live as long as a test, so a park stored by one
 * launch() is there for the next, and a test can launch once with good replies and then spoil
 * them. serve() decides what a path answers from then on, and expectTheGoodPark() compares the
 * model and the stored file with the good reply.
 */
#include "base/files/FileUtils.h"
#include "base/value/Json.h"
#include "model/map/MapModel.h"
#include "model/map/PathSignals.h"
#include "services/server/IServerService.h"
#include "services/server/ServerRequest.h"
#include "support/LoopbackServer.h"
#include "support/TestPhone.h"

#include <gmock/gmock.h>

namespace qm {
namespace {

namespace fs = std::filesystem;

const std::string MAP_PATH = "/connect/node/109343";
const std::string HOTSPOTS_PATH = "/hotspot.json";
constexpr std::size_t PACKAGED_CHECK_POINTS = 47;

std::string mapNode(const Value& map) {
    // The map is JSON inside JSON: the outer document holds it as a string, so it is written twice
    // and its quotes are escaped.
    return Json::write({{"field_json", {{"und", Value::array({{{"value", Json::write(map)}}})}}}});
}

/// A park of 20 by 20 tiles, one degree wide, with a short road in its corner.
std::string parkNode(const std::string& name, int width = 20) {
    // Tiles are numbered down the columns, x * height + y, so 0, 20 and 40 are (0, 0), (1, 0) and
    // (2, 0), the road that the route test walks.
    return mapNode({{"name", name},
                    {"width", width},
                    {"height", 20},
                    {"topLeftLat", 1},
                    {"topLeftLon", 0},
                    {"bottomRightLat", 0},
                    {"bottomRightLon", 1},
                    {"imageURL", "elsewhere"},
                    {"tiles", {0, 20, 40}}});
}

/// The second is set aside for a mission, so there are two checkpoints.
const std::string HOTSPOTS = R"({"hotspots": [
    {"hotspot": {"nid": "7", "section": 0, "geofield": "{\"coordinates\": [0.645, 0.84]}"}},
    {"hotspot": {"nid": 8, "section": "2", "geofield": "{\"coordinates\": [0.5, 0.5]}"}},
    {"hotspot": {"nid": 9, "section": 8, "geofield": "{\"coordinates\": [0, 1]}"}}]})";

/// Launches the app against a real HTTPS server.
class ParkDownload : public testing::Test {
protected:
    ParkDownload() {
        phone.useServer(server.url());
        serve(MAP_PATH, parkNode("good"));
        serve(HOTSPOTS_PATH, HOTSPOTS);
    }

    void serve(const std::string& path, const std::string& body, int status = 200) {
        // The handler runs after serve() has returned, so it captures copies of the body and the
        // status.
        server.on(path, [=](const auto&, auto& response) {
            response.status = status;
            response.body = body;
        });
    }

    void launch() {
        // The old run ends first and its errors are dropped, so that a test counts those of the
        // new launch alone. The stored files stay.
        phone.kill();
        phone.log.errors.clear();
        phone.launch({.realHttp = true, .certificates = server.certificate()});
        phone.waitForScreen("homeScreen");
    }

    MapModel& model() { return phone.get<MapModel>(); }
    fs::path storedMap() const { return phone.device.system.folders.storage / "data/map.json"; }

    void expectTheGoodPark() {
        EXPECT_EQ(model().map->name, "good");
        EXPECT_EQ(model().checkPoints.size(), 2u);
        EXPECT_EQ(FileUtils::readUTFBytesFromFile(storedMap()), parkNode("good"));
    }

    LoopbackServer server;
    TestPhone phone;
};

TEST_F(ParkDownload, AGoodReplyIsUsedAndKept) {
    launch();
    expectTheGoodPark();
    EXPECT_THAT(phone.log.errors, testing::IsEmpty());
    EXPECT_EQ(model().map->imageURL, "app:/debug/map.png");

    const MapCheckPointVO first = model().checkPoints.at(0);
    EXPECT_EQ(first.nodeId, 7);
    // Longitude 0.645 of one degree over 20 tiles is 12.9. Latitude counts down from the top edge
    // at 1, so 0.84 gives 0.16 * 20 = 3.2.
    EXPECT_EQ((Tile{first.x, first.y}), (Tile{12, 3})) << "cut from (12.9, 3.2)";

    std::vector<int> route;
    model().listen(phone.get<PathCalculatedSignal>(), [&](const std::vector<int>& points) { route = points; });
    // Nothing is waited for after this, so the route has to arrive before send() returns.
    phone.get<CalculatePathSignal>().send(0, 0, 2, 0);
    EXPECT_THAT(route, testing::ElementsAre(0, 0, 1, 0, 2, 0));
}

TEST_F(ParkDownload, ABadReplyNeverReplacesTheLastGoodPark) {
    launch();
    // Each row spoils both replies, the map's and the hotspots'. The first map is well formed and
    // must be refused for its status alone.
    const std::tuple<std::string, std::string, int> badReplies[] = {
        {parkNode("with a failing status"), R"({"hotspots": []})", 500},
        {"<html>Log in to the park's Wi-Fi</html>", "", 200},
        {R"({"field_json": []})", R"({"hotspots": {}})", 200},
        {mapNode({{"name", "without a size"}}), "null", 200},
        {parkNode("absurd", 1'000'000), R"({"hotspots": [{"hotspot": {"geofield": "{\"coordinates\": [0, 0]}"}}, 5]})",
         200},
    };
    for (const auto& [map, hotspots, status] : badReplies) {
        SCOPED_TRACE(map);
        serve(MAP_PATH, map, status);
        serve(HOTSPOTS_PATH, hotspots, status);
        launch();
        expectTheGoodPark();
        EXPECT_GE(phone.log.errors.size(), 2u);
    }
}

TEST_F(ParkDownload, AServerThatIsDownOrUntrustedLeavesTheLastGoodPark) {
    launch();
    LoopbackServer impostor;
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody listens.
    const std::string closedPort = LoopbackServer(LoopbackServer::Scheme::HTTP).url();
    for (const std::string& address : {closedPort, impostor.url()}) {
        SCOPED_TRACE(address);
        phone.useServer(address);
        launch();
        expectTheGoodPark();
    }
    // The impostor's certificate is not the one the phone was given, so the connection must end
    // before a request is sent.
    EXPECT_THAT(impostor.requests(), testing::IsEmpty());
}

TEST_F(ParkDownload, AHangIsNotWaitedForAndItsLateReplyIsDropped) {
    launch();
    server.on(MAP_PATH, [this](const auto&, auto& response) {
        server.hang();
        response.body = parkNode("late");
    });
    serve(HOTSPOTS_PATH, R"({"hotspots": []})");
    launch();
    expectTheGoodPark();

    // This one waits behind the two late ones.
    const auto last = std::make_shared<ServerRequest>("anything");
    // The listener does nothing; the end of its subscription is the sign that the request has
    // completed.
    const Subscription waiting = model().listen(last->completeSignal, [] {});
    phone.get<IServerService>().send(last);
    server.release();
    phone.waitUntil([&] { return !waiting.active(); });
    expectTheGoodPark();
}

TEST_F(ParkDownload, ADamagedStoredReplyFallsToThePackagedParkAndThenToNone) {
    serve(MAP_PATH, "", 503);
    serve(HOTSPOTS_PATH, "", 503);
    // Fifty characters end in the middle of the JSON, so the stored file exists but cannot be
    // parsed.
    FileUtils::writeUTFBytesToFile(storedMap(), parkNode("cut short").substr(0, 50));
    launch();
    const GeoPosition place = phone.placeInPark();
    EXPECT_TRUE(model().containsGeoCoordinates(place.longitude, place.latitude));
    EXPECT_EQ(model().checkPoints.size(), PACKAGED_CHECK_POINTS);

    fs::remove(phone.device.system.folders.application / "data/map.json");
    // No source of a park is left now, and the app must still reach the home screen, which
    // launch() waits for.
    launch();
    phone.fix(place);
    EXPECT_FALSE(model().containsGeoCoordinates(place.longitude, place.latitude));
}

} // namespace
} // namespace qm
