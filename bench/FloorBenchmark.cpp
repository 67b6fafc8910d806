// The floor: the frame written with plain stores, at the stretches RenderFrame is measured at.
#include "FloorFrame.h"
#include "PointSets.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_Floor(benchmark::State& state) {
    PointSet hammersley;
    PointSet stratified;
    PointSet random;
    PointSet ordered;
    BuildPointSets(hammersley, stratified, random, ordered);
    const floor_frame::PanelSets sets{&hammersley, &stratified, &random, &ordered};
    const auto stretch = static_cast<float>(state.range(0));
    std::vector<std::uint8_t> canvas(floor_frame::canvasBytes);
    for (auto _ : state) {
        floor_frame::DrawFloorFrame(canvas, sets, stretch);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Floor)->Name("Floor")->ArgName("stretch")->Arg(0)->Arg(50)->Arg(100);

} // namespace
