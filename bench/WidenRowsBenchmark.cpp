// The widening copy of the canvas (785 x 400 24-bit pixels onto 32-bit ones) in each of its
// forms alone: the portable one, which processors without the shuffle take, and the shuffle.
#include "CanvasSize.h"
#include "gdi/pixel_rows.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using win32::gdi::raster::detail::WidenRow;

void WidenCanvas(benchmark::State& state, WidenRow widen) {
    if (widen == nullptr) {
        state.SkipWithError("this processor has no shuffle");
        return;
    }
    const std::size_t rowBytes = (canvasWidth * 3 + 3) / 4 * 4;
    const std::vector<std::uint8_t> canvas(rowBytes * canvasHeight, 0x5A);
    std::vector<std::uint32_t> surface(static_cast<std::size_t>(canvasWidth) * canvasHeight);
    for (auto _ : state) {
        for (int row = 0; row < canvasHeight; ++row) {
            widen(surface.data() + static_cast<std::size_t>(row) * canvasWidth,
                  canvas.data() + static_cast<std::size_t>(row) * rowBytes, canvasWidth);
        }
        benchmark::DoNotOptimize(surface.data());
    }
}
BENCHMARK_CAPTURE(WidenCanvas, portable, &win32::gdi::raster::detail::WidenBgr24RowPortable)
    ->Name("Widen/portable");
BENCHMARK_CAPTURE(WidenCanvas, shuffle, win32::gdi::raster::detail::WidenBgr24RowShuffle())
    ->Name("Widen/shuffle");

} // namespace
