/*
 * Runs the registered benchmarks and prints each one's label in place of the library's table. The
 * exit code reports failure for bad arguments, an exception or a run that ended in an error.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdlib>

#include "platform/log/Log.h"

namespace {

/// Prints a benchmark's figures or, where it has none, the time of one of its iterations.
class Report final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override {
        const auto& load = context.cpu_info.load_avg;
        fmt::print("{} cores, load {:.1f}. Times are processor time unless they say \"by the clock\".\n",
                   context.cpu_info.num_cpus, load.empty() ? 0 : load.front());
        // Returning false would keep the benchmarks from running.
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            fmt::print("\n{}\n{}", run.run_name.function_name, LinesOf(run));
            // Once set it stays set, so one failed run decides the exit code whatever follows.
            failed |= run.error_occurred;
        }
        std::fflush(stdout);
    }

    bool failed = false;

private:
    static std::string LinesOf(const Run& run) {
        // An error wins over a label, since figures gathered before it may be incomplete.
        if (run.error_occurred) return fmt::format("  FAILED: {}\n", run.error_message);
        if (!run.report_label.empty()) return run.report_label;
        return fmt::format("  {:<58}{:>9.2f} {}\n", "once, by the clock", run.GetAdjustedRealTime(),
                           benchmark::GetTimeUnitString(run.time_unit));
    }
};

}  // namespace

int main(int argc, char** argv) {
    using namespace platform;
    // Takes the library's own flags out of `argv`; whatever is left counts as unrecognised.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;

    Log::SetErrorsOnly(true);
    Report report;
    try {
        benchmark::RunSpecifiedBenchmarks(&report);
    } catch (const std::exception& error) {
        fmt::print(stderr, "lumo-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return report.failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
