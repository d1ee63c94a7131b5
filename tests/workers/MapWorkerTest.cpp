/*
 * Runs a map worker through its message channels and checks its replies, its shared properties and
 * how it ends. A request is a flat run of items, a name followed by its arguments, and a reply is
 * such a run too, so a test must receive exactly as many items as the reply has. Routes do not
 * travel in the reply: they lie in a shared property named after the request's id. A separate
 * shared flag cancels a running search.
 */
#include "workers/map/MapWorker.h"

#include "support/LogRecorder.h"
#include "workers/Controller.h"

#include <gmock/gmock.h>

#include <numeric>

namespace qm {
namespace {

using namespace std::chrono_literals;

class MapWorkerTest : public testing::Test, public Controller {
protected:
    MapWorkerTest() : Controller([](Worker& thread) { return std::make_unique<MapWorker>(thread); }) {}

    // Tiles are numbered row by row, so 0 to 5 fill the 3 by 2 grid. The 99 lies outside it and
    // must not spoil the map.
    void setSmallMap() { send("setMap", 3, 2, std::vector{0, 1, 2, 3, 4, 5, 99}); }

    void expectRoute(int id) {
        send("calculatePath", id, 0, 0, 1, 0);
        EXPECT_EQ(receive(3), Value({"complete", "calculatePath", id}));
    }

    /// Returns once the worker is searching a wide plain for a tile that is cut off from it.
    void startHopelessSearch(int id) {
        // Tiles 0 to 997,999 fill rows 0 to 997. The only other tile is 999,999, the corner at
        // (999, 999), which has no neighbours, so the search must exhaust the whole plain before
        // it can fail.
        constexpr int SIDE = 1000, LAST = SIDE - 1;
        std::vector<int> tiles(SIDE * (SIDE - 2));
        std::iota(tiles.begin(), tiles.end(), 0);
        tiles.push_back(SIDE * SIDE - 1);
        // True asks for cancellation. The worker resets the flag when it begins a search, so the
        // loop below sees false only once the search is under way. Setting it after the send could
        // cancel the search instead.
        worker.setSharedProperty(CANCEL_FLAG, true);
        send("setMap", SIDE, SIDE, tiles, "calculatePath", id, 0, 0, LAST, LAST);
        while (worker.getSharedProperty<bool>(CANCEL_FLAG)) {
            // The wait doubles as a pause between looks at the flag, and fails if the worker
            // answers too early.
            ASSERT_FALSE(toApp->waitForMessage(1ms));
        }
    }

    static constexpr const char* CANCEL_FLAG = "pathCalculationInProgress";
};

TEST_F(MapWorkerTest, HandsARouteOverAsSharedBytes) {
    setSmallMap();
    send("nonsense", 42);
    // The worker waits for the items of a request.
    for (const Value& message : Value{"calculatePath", 7, 0, 0, 2, 0}) {
        send(message);
        // The pause makes it likely that the worker has run out of items and must wait for the
        // next one.
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_EQ(receive(3), Value({"complete", "calculatePath", 7}));
    // Big-endian 32-bit integers: a count of 6, then the x and y pairs (0, 0), (1, 0) and (2, 0).
    EXPECT_EQ(*worker.getSharedProperty<SharedBytes>("data_7"),
              (Bytes{0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0}));
}

TEST_F(MapWorkerTest, AnswersEachFailedSearchWithItsReason) {
    send("setMap", 3, 1, std::vector{0, 2});
    // With tiles 0 and 2 in a row of three, x = 3 and x = -1 are off the grid, x = 1 is a gap, and
    // x = 2 exists but is cut off by that gap.
    const std::tuple<int, int, const char*> cases[] = {{3, 0, "Start tile not found"},
                                                       {0, -1, "Finish tile not found"},
                                                       {0, 1, "The end tile is not a valid tile"},
                                                       {0, 2, "Path not found"}};
    for (const auto& [startX, finishX, text] : cases) {
        send("calculatePath", 1, startX, 0, finishX, 0);
        EXPECT_EQ(receive(5), Value({"error", "calculatePath", 1, 0, text}));
    }
    EXPECT_FALSE(worker.getSharedProperty<SharedBytes>("data_1"));
}

TEST_F(MapWorkerTest, AnUncaughtErrorIsReportedAndTheEarlierGridStays) {
    send("calculatePath", 1, 0, 0, 0, 0);
    // An error outside the expected search failures carries neither request name nor id, hence
    // four items instead of five.
    EXPECT_EQ(receive(4), Value({"error", 0, 0, "There is no map to search"}));

    setSmallMap();
    // 100,000 by 100,000 is 10,000,000,000 tiles, more than a 32-bit int can count.
    send("setMap", -1, 2, std::vector{0}, "setMap", 100'000, 100'000, std::vector{0});
    EXPECT_EQ(receive(4), Value({"error", 0, 0, "A grid cannot have -1 by 2 tiles"}));
    EXPECT_EQ(receive(4)[1], 0);
    expectRoute(2);
}

TEST_F(MapWorkerTest, ACancelledSearchStopsAndTheNextOneRuns) {
    startHopelessSearch(1);
    worker.setSharedProperty(CANCEL_FLAG, true);
    EXPECT_EQ(receive(5), Value({"error", "calculatePath", 1, 0, "Path finding cancelled"}));
    expectRoute(2);
}

TEST_F(MapWorkerTest, EndsInTheMiddleOfASearch) {
    startHopelessSearch(1);
    worker.terminate();
    EXPECT_EQ(receive(5).back(), "Path finding cancelled");
}

TEST_F(MapWorkerTest, EndsWhileItWaitsForTheRestOfARequest) {
    send("calculatePath", 1, 0);
    // An empty channel means that the worker has taken all three items and lacks the rest of the
    // request.
    while (toWorker->peek()) {
        std::this_thread::yield();
    }
    worker.terminate();
    EXPECT_FALSE(toApp->peek());
}

TEST_F(MapWorkerTest, LogsToItsOwnHubAndOnlyInDebugMode) {
    const LogRecorder controllerLog;
    testing::internal::CaptureStderr();
    setSmallMap();
    send("setDebugMode", true, "setDebugMode", true, "setDebugMode", false, "setDebugMode", true);
    // Messages are handled in order, so this reply proves that the debug switches before it have
    // been processed.
    expectRoute(1);
    worker.terminate();

    // Only a change from off to on writes a line: the first and the last switch do, the repeated
    // one does not.
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("([^\n]* > MapWorker debugging enabled\n){2}"));
    EXPECT_THAT(controllerLog.lines, testing::IsEmpty());
}

} // namespace
} // namespace qm
