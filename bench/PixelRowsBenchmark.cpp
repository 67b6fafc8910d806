// The canvas's two row loops in each of their forms alone: the white fill of its 785 x 400
// 24-bit pixels, and their widening copy onto 32-bit ones. The portable forms are what
// processors without the wider instructions take.
#include "CanvasSize.h"
#include "gdi/pixel_rows.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using win32::gdi::raster::detail::FillRows;
using win32::gdi::raster::detail::WidenRow;

const std::size_t rowBytes = (canvasWidth * 3 + 3) / 4 * 4;

void FillCanvas(benchmark::State& state, FillRows fill) {
    if (fill == nullptr) {
        state.SkipWithError("this processor has no wide stores");
        return;
    }
    std::vector<std::uint8_t> canvas(rowBytes * canvasHeight);
    for (auto _ : state) {
        fill(canvas.data(), static_cast<std::ptrdiff_t>(rowBytes), canvasHeight, canvasWidth,
             0xFFFFFF);
        benchmark::DoNotOptimize(canvas.data());
    }
}
BENCHMARK_CAPTURE(FillCanvas, portable, &win32::gdi::raster::detail::FillBgr24RowsPortable)
    ->Name("Fill/portable");
BENCHMARK_CAPTURE(FillCanvas, wide, win32::gdi::raster::detail::FillBgr24RowsWide())
    ->Name("Fill/wide");

void WidenCanvas(benchmark::State& state, WidenRow widen) {
    if (widen == nullptr) {
        state.SkipWithError("this processor has no shuffle");
        return;
    }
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
