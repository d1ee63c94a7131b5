// Measures the release app against its targets for speed and memory. With --brief it plays one theme and three rounds,
// which only shows that it works. Google Benchmark's options apply too, such as --benchmark_filter=runner.

#include "base/progress/ProgressVO.h"
#include "benchmark/Bench.h"
#include "benchmark/Driver.h"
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
constexpr double MEGABYTE = 1e6;

/// How much is played.
struct Plan {
    std::vector<MissionId> themes = {MissionId::FARWEST, MissionId::SEQUOIA,  MissionId::PIRATE,
                                     MissionId::AZTEC,   MissionId::ELDORADO, MissionId::HOLD_UP};
    /// Of a short measurement, the median of so many tries counts.
    int tries = 5;
    int rounds = 20;
};

Plan plan;

double percentile(std::vector<double> values, std::size_t percent) {
    std::sort(values.begin(), values.end());
    return values.at(values.size() * percent / 100);
}

double medianOfTries(const std::function<double()>& measure) {
    std::vector<double> values(plan.tries);
    for (double& value : values) {
        // Each try pays for its memory as the first does, instead of finding the last one's lying ready.
        malloc_trim(0);
        value = measure();
    }
    return percentile(values, 50);
}

double durationOf(const Frames& frames) {
    if (frames.empty()) {
        throw std::runtime_error("No frame was recorded");
    }
    return std::accumulate(frames.begin(), frames.end(), 0.0,
                           [](double sum, const Bench::Frame& frame) { return sum + frame.duration; });
}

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
    if (!bench.phone.log.errors.empty()) {
        throw std::runtime_error(bench.phone.log.errors.front());
    }
}

void playEachTheme(const std::function<void(Bench&, MissionId)>& game) {
    for (const MissionId theme : plan.themes) {
        play([&](Bench& bench) { game(bench, theme); });
    }
}

void launch(State& state) {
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
        WAIT.report(state, medianOfTries([&] {
                        const ProgressVO& progress = bench.phone.get<ProgressVO>();
                        const Frames frames = bench.recordLoad([&] { bench.visitor.startMission(theme); },
                                                               [&] { return progress.totalProgress() == 1; });
                        bench.leaveMission();
                        return durationOf(frames);
                    }));
    });
}

void runnerLoad(State& state) {
    playEachTheme([&](Bench& bench, MissionId theme) {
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
        reportFrames(state, bench.record([&] { bench.watchResults(); }));
    });
}

void homeAtRest(State& state) {
    play([&](Bench& bench) {
        bench.phone.wait(5);
        const long long before = bench.gpu().framesDrawn;
        bench.phone.wait(60);
        FRAMES_DRAWN.report(state, static_cast<double>(bench.gpu().framesDrawn - before));
    });
}

/// The hardest search there is: a quarter of the tiles are in the way, and the finish is walled in.
void routeSearch(State& state) {
    constexpr int SIDE = 600;
    constexpr int STEPS = 1000;
    constexpr Tile FINISH{SIDE - 2, SIDE - 2};
    TileGrid grid(SIDE, SIDE);
    std::mt19937 random;
    for (int index = 0; index < grid.tileCount(); ++index) {
        grid.setWalkable(grid.tileOf(index), random() % 4 != 0);
    }
    grid.setWalkable(FINISH, true);
    for (const Tile step : NEIGHBOUR_STEPS) {
        grid.setWalkable(FINISH + step, false);
    }

    PathFinder finder;
    SLICE_CPU.report(state, medianOfTries([&] {
                         const double start = Driver::secondsOutside();
                         finder.start(grid, {1, 1}, FINISH);
                         int slices = 1;
                         while (finder.advance(STEPS, [] { return false; }) == PathFinder::Status::SEARCHING) {
                             ++slices;
                         }
                         return (Driver::secondsOutside() - start) / slices / MILLISECOND;
                     }));
}

double heapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

double percentChange(double from, double to) {
    return 100 * std::abs(to - from) / from;
}

/// A round is a walk to an item, its catch, and a whole runner game. The themes take turns.
void rounds(State& state) {
    Driver::setUploadsTextures(false);
    play([&](Bench& bench) {
        // What the heap holds with no more than the logo on the screen belongs to the driver and to the benchmark.
        bench.launch();
        const double foreignBytes = heapBytes();
        bench.phone.waitForScreen("homeScreen");
        bench.phone.log.errors.clear();

        std::vector<double> heaps(plan.rounds);
        std::vector<double> textures(plan.rounds);
        for (int round = 0; round < plan.rounds; ++round) {
            const MissionId theme = plan.themes[round % plan.themes.size()];
            bench.collectOneItem(theme);
            bench.playRunnerGame(theme);
            bench.phone.wait(5);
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
    add(fmt::format("{} rounds of mission and runner", plan.rounds), rounds);
}

} // namespace
} // namespace qm

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (argc == 2 && argv[1] == std::string_view("--brief")) {
        qm::plan = {.themes = {qm::MissionId::FARWEST}, .tries = 1, .rounds = 3};
    } else if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 2;
    }
    qm::addBenchmarks();
    qm::TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return reporter.hasFailed() ? 1 : 0;
}
