// The demo's frame and its whole moving pass, at the stretches the floor is measured at.
#include "BenchDemo.h"

#include <win32_test.h>

#include <benchmark/benchmark.h>

namespace {

void BM_RenderFrame(benchmark::State& state) {
    BenchDemo demo;
    if (!demo.Ready()) {
        state.SkipWithError("cannot set the demo up");
        return;
    }
    demo.stretch = static_cast<float>(state.range(0));
    // The first frame renders the label glyphs; every later one finds them cached.
    demo.RenderFrame();
    for (auto _ : state) {
        demo.RenderFrame();
    }
}
BENCHMARK(BM_RenderFrame)->Name("RenderFrame")->ArgName("stretch")->Arg(0)->Arg(50)->Arg(100);

// One pass of the frame loop that composes: the pump, which finds nothing queued but the paint
// that the last pass asked for and copies the canvas to the window in the demo's paint handler,
// then the frame and the invalidation.
void BM_MovingPass(benchmark::State& state) {
    BenchDemo demo;
    if (!demo.Ready()) {
        state.SkipWithError("cannot set the demo up");
        return;
    }
    demo.stretch = static_cast<float>(state.range(0));
    demo.RenderFrame();
    InvalidateRect(demo.handle, nullptr, FALSE);
    PumpPendingMessages(nullptr, nullptr);

    const int presentedBefore = win32test::PresentCount(demo.handle);
    for (auto _ : state) {
        PumpPendingMessages(nullptr, nullptr);
        demo.RenderFrame();
        InvalidateRect(demo.handle, nullptr, FALSE);
    }
    // Each pass's pump paints the frame of the pass before it; the last frame is painted here.
    PumpPendingMessages(nullptr, nullptr);
    const int presented = win32test::PresentCount(demo.handle) - presentedBefore;
    if (static_cast<benchmark::IterationCount>(presented) != state.iterations()) {
        state.SkipWithError("a pass did not paint the frame of the pass before it");
    }
}
BENCHMARK(BM_MovingPass)->Name("MovingPass")->ArgName("stretch")->Arg(0)->Arg(50)->Arg(100);

} // namespace
