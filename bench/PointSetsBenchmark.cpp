#include "PointSets.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BuildPointSets(benchmark::State& state) {
    for (auto _ : state) {
        PointSet hammersley;
        PointSet stratified;
        PointSet random;
        PointSet ordered;
        BuildPointSets(hammersley, stratified, random, ordered);
        benchmark::DoNotOptimize(ordered.data());
    }
}
BENCHMARK(BM_BuildPointSets)->Name("BuildPointSets");

} // namespace
