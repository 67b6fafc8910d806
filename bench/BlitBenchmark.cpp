// Bitmap::Blit alone: the whole 24-bit canvas copied onto the window's 32-bit client surface, as
// the paint handler copies it.
#include "BenchDemo.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Blit(benchmark::State& state) {
    BenchDemo demo;
    if (!demo.Ready()) {
        state.SkipWithError("cannot set the demo up");
        return;
    }
    demo.stretch = 50.0f;
    demo.RenderFrame();
    DeviceContext windowDC(demo.GetDC());
    for (auto _ : state) {
        if (demo.canvas.Blit(windowDC, 0, 0, SRCCOPY) == 0) {
            state.SkipWithError("the copy failed");
            break;
        }
    }
    demo.ReleaseDC(windowDC.GetHandle());
}
BENCHMARK(BM_Blit)->Name("Blit");

} // namespace
