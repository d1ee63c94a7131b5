#pragma once

#include <benchmark/benchmark.h>

#include <optional>

namespace qm {

/// A quantity that benchmarks report, and the most that it should come to.
struct Figure {
    const char* name;
    const char* unit;
    int decimals;
    /// None for a figure that is there to compare another with.
    std::optional<double> target;

    /// Of several reports in one run, such as one for each theme, the worst counts.
    void report(benchmark::State& state, double value) const;
};

inline constexpr Figure WAIT{"wait", "s", 2, 0.5};
inline constexpr Figure FRAME_CPU{"CPU for a frame, 99th percentile", "ms", 2, 0.5};
inline constexpr Figure DRAW_CALLS{"draw calls in a frame, at most", "", 0, 20};
inline constexpr Figure FRAMES_DRAWN{"frames drawn", "", 0, 0};
inline constexpr Figure SLICE_CPU{"CPU for a slice of 1000 steps", "ms", 2, 0.2};
inline constexpr Figure SEARCH_CPU{"CPU for a search, on average", "ms", 2, 1};
inline constexpr Figure PLAIN_SEARCH_CPU{"CPU for a search, to compare", "ms", 2, std::nullopt};
inline constexpr Figure TEXTURE_PEAK{"texture memory at its peak", "MB", 0, 128};
inline constexpr Figure HEAP_GROWTH{"heap, against the second round", "%", 1, 2};
inline constexpr Figure TEXTURE_GROWTH{"textures, against the second round", "%", 1, 2};

/// Prints each figure beside its target, as the rows of the README's table.
class TableReporter final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;

    /// Whether a benchmark could not be run to its end. A missed target is marked, but is no failure.
    bool hasFailed() const { return _hasFailed; }

private:
    bool _hasFailed = false;
};

} // namespace qm
