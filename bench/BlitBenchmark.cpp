// Bitmap::Blit alone: the whole 24-bit canvas copied onto the window's 32-bit client surface, as
// the paint handler copies it.
#include "CanvasWindow.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Blit(benchmark::State& state) {
    CanvasWindow window;
    if (!window.Ready()) {
        state.SkipWithError("cannot make the window and its canvas");
        return;
    }
    HDC windowDC = window.GetDC();
    for (auto _ : state) {
        if (window.canvas.Blit(windowDC, 0, 0, SRCCOPY) == 0) {
            state.SkipWithError("the copy failed");
            break;
        }
    }
    window.ReleaseDC(windowDC);
}
BENCHMARK(BM_Blit);

} // namespace
