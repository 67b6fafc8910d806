#include "RatioReport.h"

#include <algorithm>
#include <cstdio>

#include <unistd.h>

namespace {

// What each figure is read against: the floor at the same stretch, or at stretch 0 (the
// smallest floor, so the strictest reading) for what does not depend on the stretch. A limit
// of 0 means the figure has no goal and is shown for reference.
struct Ratio {
    const char* benchmark;
    const char* floor;
    double limit;
};
constexpr Ratio ratios[] = {
    {"RenderFrame/stretch:0", "Floor/stretch:0", 1.7},
    {"RenderFrame/stretch:50", "Floor/stretch:50", 1.5},
    {"RenderFrame/stretch:100", "Floor/stretch:100", 1.3},
    {"MovingPass/stretch:0", "Floor/stretch:0", 4.0},
    {"MovingPass/stretch:50", "Floor/stretch:50", 3.5},
    {"MovingPass/stretch:100", "Floor/stretch:100", 2.5},
    {"DrawTextA/label", "Floor/stretch:0", 0.05},
    {"DrawTextA/label-transparent", "Floor/stretch:0", 0.0},
    {"Blit", "Floor/stretch:0", 2.2},
    {"FillRect/canvas", "Floor/stretch:0", 0.0},
    {"FillRect/canvas-offset", "Floor/stretch:0", 0.0},
    {"SetPixelV/crosses", "Floor/stretch:0", 0.0},
    {"SetPixelV/crosses-two-contexts", "Floor/stretch:0", 0.0},
    {"SetPixelV/crosses-clipped", "Floor/stretch:0", 0.0},
    {"SetPixelV/row-ends", "Floor/stretch:0", 0.0},
    {"Fill/portable", "Floor/stretch:0", 0.0},
    {"Fill/wide", "Floor/stretch:0", 0.0},
    {"Widen/portable", "Floor/stretch:0", 0.0},
    {"Widen/shuffle", "Floor/stretch:0", 0.0},
    {"BuildPointSets", "Floor/stretch:0", 0.0},
};

double Nanoseconds(const benchmark::BenchmarkReporter::Run& run) {
    return run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
}

} // namespace

RatioReport::RatioReport()
    : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular) {}

void RatioReport::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) {
            continue;
        }
        const std::string name = run.run_name.str();
        if (run.run_type == Run::RT_Iteration) {
            repetitions[name].push_back(Nanoseconds(run));
        } else if (run.aggregate_name == "median") {
            medians[name] = Nanoseconds(run);
        }
    }
}

double RatioReport::MedianOf(const std::string& name) const {
    if (const auto found = medians.find(name); found != medians.end()) {
        return found->second;
    }
    const auto found = repetitions.find(name);
    if (found == repetitions.end() || found->second.empty()) {
        return -1.0;
    }
    std::vector<double> times = found->second;
    std::sort(times.begin(), times.end());
    const std::size_t middle = times.size() / 2;
    return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

void RatioReport::Finalize() {
    ConsoleReporter::Finalize();
    std::FILE* out = stdout;
    std::fprintf(out, "\nRatios to the floor (median CPU time per iteration, microseconds)\n");
    std::fprintf(out, "%-30s %10s  %-18s %10s  %7s  %-8s\n", "Benchmark", "Time", "Floor", "Time",
                 "Ratio", "Goal");
    for (const Ratio& ratio : ratios) {
        const double time = MedianOf(ratio.benchmark);
        const double floorTime = MedianOf(ratio.floor);
        if (time < 0 || floorTime <= 0) {
            continue;
        }
        const double value = time / floorTime;
        char goal[32] = "-";
        if (ratio.limit > 0) {
            std::snprintf(goal, sizeof goal, "<= %.2f %s", ratio.limit,
                          value <= ratio.limit ? "met" : "missed");
        }
        std::fprintf(out, "%-30s %10.1f  %-18s %10.1f  %7.3f  %s\n", ratio.benchmark, time / 1000,
                     ratio.floor, floorTime / 1000, value, goal);
    }
    std::fflush(out);
}
