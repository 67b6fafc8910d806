// The benchmarks draw on the headless display whatever the environment asks for, so that the
// figures measure the drawing, not a desktop.
//   tessivane-bench [--ratios] [Google Benchmark options]
// --ratios follows the console report with each figure as a ratio to the floor; unless told
// otherwise it then runs every benchmark five times, the runs of all of them in a random order so
// that a figure and its floor are measured over the same minutes, and takes the medians.
#include "RatioReport.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    setenv("TESSIVANE_DRIVER", "headless", 1);

    std::vector<char*> arguments;
    bool ratios = false;
    bool repetitionsGiven = false;
    bool interleavingGiven = false;
    for (int i = 0; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--ratios") {
            ratios = true;
            continue;
        }
        repetitionsGiven = repetitionsGiven || argument.starts_with("--benchmark_repetitions");
        interleavingGiven =
            interleavingGiven || argument.starts_with("--benchmark_enable_random_interleaving");
        arguments.push_back(argv[i]);
    }
    static char fiveRepetitions[] = "--benchmark_repetitions=5";
    static char aggregatesOnly[] = "--benchmark_report_aggregates_only=true";
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    if (ratios && !repetitionsGiven) {
        arguments.push_back(fiveRepetitions);
        arguments.push_back(aggregatesOnly);
    }
    if (ratios && !interleavingGiven) {
        arguments.push_back(interleaved);
    }
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 1;
    }
    if (ratios) {
        RatioReport report;
        benchmark::RunSpecifiedBenchmarks(&report);
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return 0;
}
