// Measures the release app against its targets for speed and memory. With --brief it plays one theme and three rounds,
// which only shows that it works. Google Benchmark's options apply too, such as --benchmark_filter=runner.

#include "base/progress/ProgressVO.h"
#include "benchmark/Bench.h"
#include "benchmark/Driver.h"
#include "benchmark/PlainAStar.h"
#include "benchmark/TableReporter.h"
#include "engine/pathfinding/PathFinder.h"

#include <fmt/format.h>

#include <algorithm>
#include <malloc.h>
#include <numeric>

namespace qm {
namespace {

using benchmark::State;
using Frames = std::vector<Bench::Frame>;

constexpr double MILLISECOND = 1e-3;
// Decimal, so the target of 128 MB stands for 128,000,000 bytes and not for 134,217,728.
constexpr double MEGABYTE = 1e6;

/// How much is played.
struct Plan {
    std::vector<MissionId> themes = {MissionId::FARWEST, MissionId::SEQUOIA,  MissionId::PIRATE,
                                     MissionId::AZTEC,   MissionId::ELDORADO, MissionId::HOLD_UP};
    /// Of a short measurement, the median of so many tries counts.
    int tries = 5;
    // At least two are needed, because the second is what the last is compared with. Both should
    // fall on the same theme, or the difference between two themes would pass for growth: with 6
    // themes, round 1 and round 19 both play theme 1, as 19 % 6 = 1. Keep this in mind when
    // changing either number.
    int rounds = 20;
};

// Replaced as a whole by main for --brief, before any benchmark is registered or run, and only
// read after that.
Plan plan;

// Sorts its own copy, so the caller's order is kept. The index is rounded down: of 5 values the
// 50th percentile is the one at index 2, and of 200 values the 99th is the one at index 198. An
// empty vector, or a percent of 100, makes at() throw.
double percentile(std::vector<double> values, std::size_t percent) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() * percent / 100);
}

// The whole of measure is repeated, its setup included, so it has to leave things such that it can
// run again. With a single try, that try is the median.
double medianOfTries(const std::function<double()>& measure) {
    std::vector<double> values(plan.tries);
    for (double& value : values) {
        // Each try pays for its memory as the first does, instead of finding the last one's lying ready.
        malloc_trim(0);
        value = measure();
    }
    return percentile(values, 50);
}

// Throws on no frames, since a sum of zero would look like a wait that meets its target. The sum
// starts from 0.0 because a plain 0 would make accumulate cut each partial sum down to an int.
double durationOf(const Frames& frames) {
    if (frames.empty()) {
        throw std::runtime_error("No frame was recorded");
    }
    return std::accumulate(frames.begin(), frames.end(), 0.0,
                           [](double sum, const Bench::Frame& frame) { return sum + frame.duration; });
}

// Draw calls are reported frame by frame and rely on the worst report counting. CPU times are
// gathered first, as a percentile needs all of them, and are turned from seconds to milliseconds:
// 0.0004 / 1e-3 = 0.4. Without frames, percentile throws.
void reportFrames(State& state, const Frames& frames) {
    std::vector<double> times;
    for (const Bench::Frame& frame : frames) {
        times.push_back(frame.cpu);
        DRAW_CALLS.report(state, frame.drawCalls);
    }
    FRAME_CPU.report(state, percentile(times, 99) / MILLISECOND);
}

/// Plays on a phone that shows the home screen. Figures from an app that has logged an error are worth nothing.
void play(const std::function<void(Bench&)>& game) {
    Bench bench;
    bench.launchToHome();
    game(bench);
    // Checked after the game, so that errors from the launch and from the game both count. The
    // exception ends the measurement and is caught in add.
    if (!bench.phone.log.errors.empty()) {
        throw std::runtime_error(bench.phone.log.errors.front());
    }
}

// Each theme gets a Bench of its own, so none finds what an earlier one has left loaded. All of
// them report to the same state.
void playEachTheme(const std::function<void(Bench&, MissionId)>& game) {
    for (const MissionId theme : plan.themes) {
        play([&](Bench& bench) { game(bench, theme); });
    }
}

void launch(State& state) {
    // Every try builds a new Bench, so each launch is a first one. It is built before record is
    // called, which keeps its construction out of the recorded frames.
    WAIT.report(state, medianOfTries([] {
                    Bench bench;
                    return durationOf(bench.record([&] {
                        bench.launch();
                        bench.phone.waitUntil([&] { return bench.phone.isOnScreen("homeScreen"); });
                    }));
                }));
}

void missionLoad(State& state) {
    playEachTheme([&](Bench& bench, MissionId theme) {
        // The tries share one Bench, unlike those of launch, so each has to leave the mission
        // again before the next can start it.
        WAIT.report(state, medianOfTries([&] {
                        const ProgressVO& progress = bench.phone.get<ProgressVO>();
                        // The first function sets the load off and the second tells when it is
                        // over, here when the progress is exactly 1.
                        const Frames frames = bench.recordLoad([&] { bench.visitor.startMission(theme); },
                                                               [&] { return progress.totalProgress() == 1; });
                        // Comes after the frames are recorded, so that leaving is not part of the
                        // wait.
                        bench.leaveMission();
                        return durationOf(frames);
                    }));
    });
}

void runnerLoad(State& state) {
    playEachTheme([&](Bench& bench, MissionId theme) {
        // Built like missionLoad, but the load is over when the game is on the screen, not when a
        // progress is full.
        WAIT.report(state, medianOfTries([&] {
                        const Frames frames = bench.recordLoad([&] { bench.player.open(theme); },
                                                               [&] { return bench.phone.isOnScreen("runnerGame"); });
                        bench.leaveRunnerGame();
                        return durationOf(frames);
                    }));
    });
}

void compassScreen(State& state) {
    playEachTheme([&](Bench& bench, MissionId theme) {
        bench.visitor.startMission(theme);
        bench.visitor.readStory();
        // The mission is started and its story read before record, so that only the way to the
        // item is measured.
        reportFrames(state, bench.record([&] { bench.visitor.followCompass(); }));
    });
}

void catchScreen(State& state) {
    constexpr int DEGREES_LOOKED_AROUND = 720;
    playEachTheme([&](Bench& bench, MissionId theme) {
        bench.visitor.startMission(theme);
        bench.visitor.readStory();
        bench.visitor.followCompass();
        bench.visitor.readStory();
        reportFrames(state, bench.record([&] {
            // The yaw runs on from 0 to 719 and does not wrap at 360, which makes two whole turns
            // in steps of one degree.
            for (int yaw = 0; yaw < DEGREES_LOOKED_AROUND; ++yaw) {
                bench.phone.look(yaw, 0);
            }
            bench.visitor.catchItem();
        }));
    });
}

void runnerScreen(State& state) {
    playEachTheme([&](Bench& bench, MissionId theme) {
        bench.player.open(theme);
        bench.player.start();
        reportFrames(state, bench.record([&] { bench.player.playUntilStar(); }));
    });
}

void resultsScreen(State& state) {
    playEachTheme([&](Bench& bench, MissionId theme) {
        bench.player.open(theme);
        bench.player.start();
        bench.player.playUntilStar();
        // The game is played to its star outside of record, so that its frames do not mix with
        // those of the results.
        reportFrames(state, bench.record([&] { bench.watchResults(); }));
    });
}

void homeAtRest(State& state) {
    play([&](Bench& bench) {
        // Gives the drawing that belongs to the arrival on the home screen time to end. The
        // counter is not reset, so the figure is the difference over the minute that follows, and
        // a single frame in it already misses the target of 0.
        bench.phone.wait(5);
        const long long before = bench.gpu().framesDrawn;
        bench.phone.wait(60);
        FRAMES_DRAWN.report(state, static_cast<double>(bench.gpu().framesDrawn - before));
    });
}

constexpr int SIDE = 600;
constexpr int STEPS = 1000;
// One tile in from the last row and column, 599, so that there is still room for a wall on the far
// sides.
constexpr Tile WALLED_IN{SIDE - 2, SIDE - 2};
constexpr int ROUTES = 200;

/// A quarter of the tiles are in the way, and one walkable tile is walled in.
const TileGrid& obstacleGrid() {
    // Built on the first call and kept until the program ends, so every search works on the same
    // grid and the reference stays valid.
    static const TileGrid grid = [] {
        TileGrid grid(SIDE, SIDE);
        // The default seed and the plain remainder give the same grid on every run. A distribution
        // from the standard library could give another one with another library.
        std::mt19937 random;
        for (int index = 0; index < grid.tileCount(); ++index) {
            grid.setWalkable(grid.tileOf(index), random() % 4 != 0);
        }
        // Must follow the random fill, which would otherwise overwrite the wall. The tile itself
        // is set too, as the fill may have blocked it.
        grid.setWalkable(WALLED_IN, true);
        for (const Tile step : NEIGHBOUR_STEPS) {
            grid.setWalkable(WALLED_IN + step, false);
        }
        return grid;
    }();
    return grid;
}

/// Starts and finishes drawn from the walkable tiles of the obstacle grid, the same on every run. The walled-in tile is
/// left to the hardest search.
const std::vector<std::pair<Tile, Tile>>& routeEnds() {
    static const std::vector<std::pair<Tile, Tile>> ends = [] {
        const TileGrid& grid = obstacleGrid();
        std::mt19937 random(11);
        const auto walkable = [&] {
            Tile tile;
            do {
                // Drawn again until it fits. The walled-in tile is walkable, so it needs a check
                // of its own. Nothing keeps a start and its finish from being the same tile.
                tile = grid.tileOf(static_cast<int>(random() % grid.tileCount()));
            } while (!grid.isWalkable(tile) || tile == WALLED_IN);
            return tile;
        };
        std::vector<std::pair<Tile, Tile>> ends(ROUTES);
        for (auto& [start, finish] : ends) {
            start = walkable();
            finish = walkable();
        }
        return ends;
    }();
    return ends;
}

// Continues the search in slices until its status is something other than SEARCHING, whether or
// not a route was found. The route stays in the finder, where the caller can read it.
PathFinder::Status searchToTheEnd(PathFinder& finder, Tile start, Tile finish) {
    finder.start(obstacleGrid(), start, finish);
    PathFinder::Status status = PathFinder::Status::SEARCHING;
    while (status == PathFinder::Status::SEARCHING) {
        status = finder.advance(STEPS, [] { return false; });
    }
    return status;
}

/// The hardest search there is: the finish is walled in, so every tile that can be reached is.
void routeSearch(State& state) {
    PathFinder finder;
    SLICE_CPU.report(state, medianOfTries([&] {
                         const double start = Driver::secondsOutside();
                         finder.start(obstacleGrid(), {1, 1}, WALLED_IN);
                         // Starts at 1 because the call that ends the loop does not reach its
                         // body: three answers of SEARCHING and then the end are four calls, and
                         // four slices. The figure is the average of them, with the cost of start
                         // spread over them.
                         int slices = 1;
                         while (finder.advance(STEPS, [] { return false; }) == PathFinder::Status::SEARCHING) {
                             ++slices;
                         }
                         return (Driver::secondsOutside() - start) / slices / MILLISECOND;
                     }));
}

/// As the textbook search counts it.
int costOf(const std::vector<int>& route) {
    int cost = 0;
    for (std::size_t at = 2; at < route.size(); at += 2) {
        cost += route[at] != route[at - 2] && route[at + 1] != route[at - 1] ? 7 : 5;
    }
    return cost;
}

/// Routes whose cost is not that of the textbook search's are worth no figure.
void routes(State& state) {
    PathFinder finder;
    PlainAStar plain;
    // Every route is checked before the clock starts, so the textbook search adds nothing to the
    // figure. This also builds the grid and the ends, which the timed part then finds ready.
    for (const auto& [start, finish] : routeEnds()) {
        const int expected = plain.search(obstacleGrid(), start, finish);
        const PathFinder::Status status = searchToTheEnd(finder, start, finish);
        // Where nothing is found the cost is NO_ROUTE, so two searches that agree that there is no
        // way pass, and one that finds none where the other does is an error.
        const int cost = status == PathFinder::Status::FOUND ? costOf(finder.route()) : PlainAStar::NO_ROUTE;
        if (cost != expected) {
            throw std::runtime_error(fmt::format("A route from ({}, {}) to ({}, {}) costs {}, not {}", start.x, start.y,
                                                 finish.x, finish.y, cost, expected));
        }
    }
    SEARCH_CPU.report(state, medianOfTries([&] {
                          const double begin = Driver::secondsOutside();
                          for (const auto& [start, finish] : routeEnds()) {
                              searchToTheEnd(finder, start, finish);
                          }
                          return (Driver::secondsOutside() - begin) / ROUTES / MILLISECOND;
                      }));
}

/// The same searches as `routes`, for comparison.
void plainRoutes(State& state) {
    PlainAStar plain;
    PLAIN_SEARCH_CPU.report(state, medianOfTries([&] {
                                const double begin = Driver::secondsOutside();
                                for (const auto& [start, finish] : routeEnds()) {
                                    plain.search(obstacleGrid(), start, finish);
                                }
                                // Divided by the number of routes as in routes, so that the two
                                // figures can be compared directly.
                                return (Driver::secondsOutside() - begin) / ROUTES / MILLISECOND;
                            }));
}

// Large blocks are mapped by malloc on their own and do not count in uordblks, so hblkhd is added
// to it.
double heapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

// Shrinking counts like growing: from 50 to 51 and from 50 to 49 are both 2. The first value must
// not be 0, as it is the divisor.
double percentChange(double from, double to) {
    return 100 * std::abs(to - from) / from;
}

/// A round is a walk to an item, its catch, and a whole runner game. The themes take turns.
void rounds(State& state) {
    // This is a setting of the Driver as a whole, not of one Bench, so it is turned back on at the
    // end for the benchmarks that follow.
    Driver::setUploadsTextures(false);
    play([&](Bench& bench) {
        // What the heap holds with no more than the logo on the screen belongs to the driver and to the benchmark.
        bench.launch();
        // Taken off every round's heap, as it would hide growth: with 90 foreign bytes, an app
        // that goes from 10 to 11 seems to grow by 1 percent instead of 10.
        const double foreignBytes = heapBytes();
        bench.phone.waitForScreen("homeScreen");
        // Leaves only what the rounds log for the check at the end of play.
        bench.phone.log.errors.clear();

        // Both have their full size before the first round, so storing a result does not add to
        // the heap that is being measured.
        std::vector<double> heaps(plan.rounds);
        std::vector<double> textures(plan.rounds);
        for (int round = 0; round < plan.rounds; ++round) {
            const MissionId theme = plan.themes[round % plan.themes.size()];
            bench.collectOneItem(theme);
            bench.playRunnerGame(theme);
            bench.phone.wait(5);
            // Must come before the heap is read, or what the bench has recorded would be counted
            // as the app's.
            bench.clearRecords();
            heaps[round] = heapBytes() - foreignBytes;
            textures[round] = static_cast<double>(bench.gpu().textureBytes);
        }
        TEXTURE_PEAK.report(state, static_cast<double>(bench.gpu().peakTextureBytes) / MEGABYTE);
        HEAP_GROWTH.report(state, percentChange(heaps[1], heaps.back()));
        TEXTURE_GROWTH.report(state, percentChange(textures[1], textures.back()));
    });
    Driver::setUploadsTextures(true);
}

// One iteration, because each measure repeats what it needs by itself. An exception is turned into
// an error of this benchmark alone, so the others still run.
void add(const std::string& name, void (*measure)(State&)) {
    benchmark::RegisterBenchmark(name.c_str(), [measure](State& state) {
        for ([[maybe_unused]] const auto once : state) {
            try {
                measure(state);
            } catch (const std::exception& failure) {
                state.SkipWithError(failure.what());
            }
        }
    })->Iterations(1);
}

void addBenchmarks() {
    add("launch to the home screen's fade, offline", launch);
    add("loading a mission", missionLoad);
    add("loading a runner game", runnerLoad);
    add("compass", compassScreen);
    add("catch", catchScreen);
    add("runner", runnerScreen);
    add("results", resultsScreen);
    add("home screen, a minute at rest", homeAtRest);
    add("route search on a 600 by 600 grid", routeSearch);
    add(fmt::format("{} routes on that grid", ROUTES), routes);
    add("the same routes by a textbook A*", plainRoutes);
    add(fmt::format("{} rounds of mission and runner", plan.rounds), rounds);
}

} // namespace
} // namespace qm

int main(int argc, char** argv) {
    // Takes the options it knows out of argv. That is why --brief can be the only argument left,
    // even beside a filter.
    benchmark::Initialize(&argc, argv);
    if (argc == 2 && argv[1] == std::string_view("--brief")) {
        qm::plan = {.themes = {qm::MissionId::FARWEST}, .tries = 1, .rounds = 3};
    } else if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    // Has to follow the choice of the plan, as the number of rounds is part of a benchmark's name.
    qm::addBenchmarks();
    qm::TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.hasFailed() ? 1 : 0;
}
