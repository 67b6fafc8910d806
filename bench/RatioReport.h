// The console report of the suite followed by each benchmark's time as a ratio to the floor's,
// set against the goal for it where there is one.
#ifndef TESSIVANE_BENCH_RATIO_REPORT_H
#define TESSIVANE_BENCH_RATIO_REPORT_H

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReport : public benchmark::ConsoleReporter {
public:
    // In colour only on a terminal.
    RatioReport();

    void ReportRuns(const std::vector<Run>& runs) override;
    // Prints the ratios once every benchmark has run.
    void Finalize() override;

private:
    // CPU nanoseconds per iteration of each repetition, and the median the library worked out
    // when it reports aggregates, by benchmark name.
    std::map<std::string, std::vector<double>> repetitions;
    std::map<std::string, double> medians;

    // The median CPU time of a benchmark, or a negative value when it did not run.
    double MedianOf(const std::string& name) const;
};

#endif
