/*
 * Prints benchmark results as a table of figures next to their targets. A benchmark hands its
 * values to Figure::report, which keeps the worst in the library's counters under the figure's
 * name, and the reporter later looks them up by that name. Table rows go to the output stream,
 * while machine details and failures go to the error stream.
 */
#include "benchmark/TableReporter.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <ostream>

namespace qm {

namespace {

// Sets the order of the rows. A figure that is not listed here is never printed, even if a
// benchmark reports it.
constexpr Figure FIGURES[] = {WAIT,       FRAME_CPU,        DRAW_CALLS,   FRAMES_DRAWN, SLICE_CPU,
                              SEARCH_CPU, PLAIN_SEARCH_CPU, TEXTURE_PEAK, HEAP_GROWTH,  TEXTURE_GROWTH};

std::string row(std::string_view what, std::string_view measured, std::string_view target) {
    return fmt::format("| {:<68} | {:>9} | {:>7} |", what, measured, target);
}

std::string row(const std::string& benchmarkName, const Figure& figure, double value) {
    // The unit may be empty but not null, since its first character is read.
    const std::string unit = *figure.unit ? std::string(" ") + figure.unit : "";
    // The value is rounded only for display. The target is compared with the exact value, so 2.04
    // against a target of 2 shows as 2.0 with one decimal and still counts as missed, while
    // exactly 2 does not.
    return row(benchmarkName + ": " + figure.name, fmt::format("{:.{}f}{}", value, figure.decimals, unit),
               figure.target ? fmt::format("{}{}", *figure.target, unit) : "") +
           (figure.target && value > *figure.target ? " MISSED" : "");
}

} // namespace

void Figure::report(benchmark::State& state, double value) const {
    // The first report creates the counter and later ones find it, so reporting 3 and then 2
    // leaves 3. Higher always counts as worse.
    double& worst = state.counters.try_emplace(name, value).first->second.value;
    worst = std::max(worst, value);
}

bool TableReporter::ReportContext(const Context& context) {
    // Not the library's own preamble, whose warning about how the library itself was compiled says nothing of the app.
    const benchmark::CPUInfo& cpu = context.cpu_info;
    GetErrorStream() << fmt::format("{} processors at {:.0f} MHz, load average {:.2f}\n", cpu.num_cpus,
                                    cpu.cycles_per_second / 1e6, fmt::join(cpu.load_avg, ", "));
    GetOutputStream() << row("what", "measured", "target") << "\n|---|--:|--:|\n";
    // Returning false would tell the library not to run the benchmarks.
    return true;
}

void TableReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        const std::string name =
            run.run_name.function_name + (run.aggregate_name.empty() ? "" : ", ") + run.aggregate_name;
        // A failed run prints no figures but does not stop the others; the flag stays set for the
        // rest of the report.
        if (run.error_occurred) {
            _hasFailed = true;
            GetErrorStream() << name << " has failed: " << run.error_message << std::endl;
            continue;
        }
        for (const Figure& figure : FIGURES) {
            if (const auto counter = run.counters.find(figure.name); counter != run.counters.end()) {
                GetOutputStream() << row(name, figure, counter->second) << std::endl;
            }
        }
    }
}

} // namespace qm
