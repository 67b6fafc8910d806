// DrawTextA of one label into the canvas after a first frame: every glyph it needs is then in
// the font's cache, and none may be rendered again. As the demo draws it, in opaque mode, the
// glyphs lie on the background the call has just filled and are written from the colours' mixes;
// in transparent mode each glyph is blended over what is there.
#include "BenchDemo.h"

#include <win32_test.h>

#include <benchmark/benchmark.h>

namespace {

void DrawTextLabel(benchmark::State& state, int backgroundMode) {
    BenchDemo demo;
    if (!demo.Ready()) {
        state.SkipWithError("cannot set the demo up");
        return;
    }
    demo.stretch = 0.0f;
    demo.RenderFrame();

    // The first panel's label in its box, drawn as the panel draws it.
    HDC windowDC = demo.GetDC();
    DeviceContext memoryDC(CreateCompatibleDC(windowDC));
    HGDIOBJ keptBitmap = SelectObject(memoryDC.GetHandle(), demo.canvas.GetHandle());
    HGDIOBJ keptFont = SelectObject(memoryDC.GetHandle(), demo.labelFont.GetHandle());
    RECT labelBox{0, 10, 63, 97};
    SetBkMode(memoryDC.GetHandle(), backgroundMode);
    const int renderedBefore = win32test::GlyphRenderCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(DrawTextA(memoryDC.GetHandle(), "Hammersley", -1, &labelBox,
                                           DT_CENTER | DT_VCENTER | DT_SINGLELINE));
    }
    if (win32test::GlyphRenderCount() != renderedBefore) {
        state.SkipWithError("glyphs were rendered again instead of coming from the cache");
    }

    SetBkMode(memoryDC.GetHandle(), OPAQUE);
    SelectObject(memoryDC.GetHandle(), keptFont);
    SelectObject(memoryDC.GetHandle(), keptBitmap);
    memoryDC.Delete();
    demo.ReleaseDC(windowDC);
}
BENCHMARK_CAPTURE(DrawTextLabel, opaque, OPAQUE)->Name("DrawTextA/label");
BENCHMARK_CAPTURE(DrawTextLabel, transparent, TRANSPARENT)->Name("DrawTextA/label-transparent");

} // namespace
