// DrawTextA of one label into the canvas after a first frame has drawn all four: every glyph it
// needs is then in the font's cache, and none may be rendered again.
#include "CanvasWindow.h"

#include <win32_test.h>

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr UINT labelFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

struct Label {
    const char* text;
    RECT box;
};
constexpr std::array<Label, 4> labels{{
    {"Hammersley", {0, 10, 63, 97}},
    {"Stratified", {0, 107, 63, 194}},
    {"Random", {0, 204, 63, 291}},
    {"Ordered", {0, 301, 63, 388}},
}};

void BM_DrawTextLabel(benchmark::State& state) {
    CanvasWindow window;
    if (!window.Ready()) {
        state.SkipWithError("cannot make the window and its canvas");
        return;
    }
    HDC windowDC = window.GetDC();
    DeviceContext memoryDC(CreateCompatibleDC(windowDC));
    HGDIOBJ keptBitmap = SelectObject(memoryDC.GetHandle(), window.canvas.GetHandle());
    HGDIOBJ keptFont = SelectObject(memoryDC.GetHandle(), window.labelFont.GetHandle());
    for (Label label : labels) {
        DrawTextA(memoryDC.GetHandle(), label.text, -1, &label.box, labelFormat);
    }

    const int renderedBefore = win32test::GlyphRenderCount();
    RECT box = labels[0].box;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            DrawTextA(memoryDC.GetHandle(), labels[0].text, -1, &box, labelFormat));
    }
    if (win32test::GlyphRenderCount() != renderedBefore) {
        state.SkipWithError("glyphs were rendered again instead of coming from the cache");
    }

    SelectObject(memoryDC.GetHandle(), keptFont);
    SelectObject(memoryDC.GetHandle(), keptBitmap);
    memoryDC.Delete();
    window.ReleaseDC(windowDC);
}
BENCHMARK(BM_DrawTextLabel);

} // namespace
