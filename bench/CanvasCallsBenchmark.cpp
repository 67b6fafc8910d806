// The two parts of a frame that take most of its time, each alone on the demo's canvas: the
// white fill of the whole canvas, and the 4,500 SetPixelV calls of the crosses; and each of them
// where its short path does not apply: a fill whose rows start one pixel in, and the crosses
// drawn into two contexts in turn (so the last context is never the one asked for) or through a
// clip region; and the pixels of the last column of rows with no padding, which the short path
// hands on.
#include "BenchDemo.h"
#include "CanvasSize.h"
#include "PlotWidth.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

// The canvas selected into a memory context for as long as a benchmark runs.
class CanvasContext {
public:
    explicit CanvasContext(BenchDemo& owner)
        : demo(owner), windowDC(owner.GetDC()), memoryDC(CreateCompatibleDC(windowDC)),
          keptBitmap(SelectObject(memoryDC, owner.canvas.GetHandle())) {}
    ~CanvasContext() {
        SelectObject(memoryDC, keptBitmap);
        DeleteDC(memoryDC);
        demo.ReleaseDC(windowDC);
    }
    CanvasContext(const CanvasContext&) = delete;
    CanvasContext& operator=(const CanvasContext&) = delete;

    HDC Handle() const { return memoryDC; }

private:
    BenchDemo& demo;
    HDC windowDC;
    HDC memoryDC;
    HGDIOBJ keptBitmap;
};

void FillCanvas(benchmark::State& state, RECT area) {
    BenchDemo demo;
    if (!demo.Ready()) {
        state.SkipWithError("cannot set the demo up");
        return;
    }
    CanvasContext canvas(demo);
    const auto white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    for (auto _ : state) {
        FillRect(canvas.Handle(), &area, white);
    }
}
BENCHMARK_CAPTURE(FillCanvas, whole, RECT{0, 0, canvasWidth, canvasHeight})
    ->Name("FillRect/canvas");
BENCHMARK_CAPTURE(FillCanvas, allButTheFirstColumn, RECT{1, 0, canvasWidth, canvasHeight})
    ->Name("FillRect/canvas-offset");

enum class CrossesContext { Alone, TwoInTurn, Clipped };

// The crosses of the four panels at stretch 0, placed as the panels place them.
void SetPixelCrosses(benchmark::State& state, CrossesContext how) {
    BenchDemo demo;
    if (!demo.Ready()) {
        state.SkipWithError("cannot set the demo up");
        return;
    }
    CanvasContext canvas(demo);
    // Another memory context, with its own bitmap, that the crosses alternate with.
    const HDC other = CreateCompatibleDC(nullptr);
    const HGDIOBJ otherBitmap = SelectObject(other, CreateCompatibleBitmap(other, 800, 400));
    if (how == CrossesContext::Clipped) {
        const HRGN region = CreateRectRgn(0, 0, canvasWidth, canvasHeight);
        SelectClipRgn(canvas.Handle(), region);
        DeleteObject(region);
    }
    const HDC second = how == CrossesContext::TwoInTurn ? other : canvas.Handle();
    constexpr std::array<int, 4> plotTops{10, 107, 204, 301};
    constexpr int plotHeight = 87;
    constexpr int plotLeft = 65;
    const std::array<const PointSet*, 4> sets{&demo.hammersleyPoints, &demo.stratifiedPoints,
                                              &demo.randomPoints, &demo.orderedPoints};
    const auto width = static_cast<double>(PlotWidth(775, plotHeight, 0.0f));
    for (auto _ : state) {
        for (std::size_t panel = 0; panel < sets.size(); ++panel) {
            for (const Point2& p : *sets[panel]) {
                const int py =
                    plotTops[panel] + static_cast<int>(plotHeight * static_cast<double>(p.y));
                const int px = plotLeft + static_cast<int>(width * static_cast<double>(p.x));
                SetPixelV(canvas.Handle(), px, py, 0);
                SetPixelV(second, px - 1, py, 0);
                SetPixelV(canvas.Handle(), px, py - 1, 0);
                SetPixelV(second, px + 1, py, 0);
                SetPixelV(canvas.Handle(), px, py + 1, 0);
            }
        }
    }
    SelectClipRgn(canvas.Handle(), nullptr);
    DeleteObject(SelectObject(other, otherBitmap));
    DeleteDC(other);
}
BENCHMARK_CAPTURE(SetPixelCrosses, alone, CrossesContext::Alone)->Name("SetPixelV/crosses");

// As many pixels as the crosses, down the last column of a 24-bit bitmap 800 pixels wide: rows
// of 2,400 bytes with no padding, so that a pixel's three bytes end its row.
void SetPixelRowEnds(benchmark::State& state) {
    constexpr int width = 800;
    constexpr int height = 400;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HDC dc = CreateCompatibleDC(nullptr);
    if (bitmap == nullptr || dc == nullptr) {
        state.SkipWithError("cannot make the bitmap");
        return;
    }
    const HGDIOBJ kept = SelectObject(dc, bitmap);
    for (auto _ : state) {
        for (int i = 0; i < 4500; ++i) {
            SetPixelV(dc, width - 1, i % height, 0);
        }
    }
    SelectObject(dc, kept);
    DeleteDC(dc);
    DeleteObject(bitmap);
}
BENCHMARK(SetPixelRowEnds)->Name("SetPixelV/row-ends");
BENCHMARK_CAPTURE(SetPixelCrosses, twoInTurn, CrossesContext::TwoInTurn)
    ->Name("SetPixelV/crosses-two-contexts");
BENCHMARK_CAPTURE(SetPixelCrosses, clipped, CrossesContext::Clipped)
    ->Name("SetPixelV/crosses-clipped");

} // namespace
