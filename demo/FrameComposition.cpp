#include "SamplingDemo.h"

#include "CanvasSize.h"
#include "PlotWidth.h"

namespace {

constexpr RECT canvasArea{0, 0, canvasWidth, canvasHeight};

struct Panel {
    const PointSet SamplingDemo::*points;
    std::int32_t y0;
    const char* label;
};

constexpr std::int32_t panelLeft = 0;
constexpr std::int32_t panelMaxWidth = 775;
constexpr std::int32_t plotHeight = 87;

// Panel geometry relative to (x0, y0): the label box, then the frame, whose outline leaves one
// spare row or column all round the plot for the arms of the crosses at its edges.
constexpr std::int32_t labelBoxWidth = 63;
constexpr std::int32_t frameLeft = 63;
constexpr std::int32_t frameRightPastPlotWidth = 67;
constexpr std::int32_t frameMargin = 2;
constexpr std::int32_t plotLeft = 65;

constexpr COLORREF crossColour = RGB(0, 0, 0);

} // namespace

void SamplingDemo::RenderFrame() {
    // Top to bottom, 97 pixels apart.
    static constexpr Panel panels[] = {
        {&SamplingDemo::hammersleyPoints, 10, "Hammersley"},
        {&SamplingDemo::stratifiedPoints, 107, "Stratified"},
        {&SamplingDemo::randomPoints, 204, "Random"},
        {&SamplingDemo::orderedPoints, 301, "Ordered"},
    };

    HDC windowDC = GetDC();
    DeviceContext memoryDC(CreateCompatibleDC(windowDC));
    HGDIOBJ keptBitmap = SelectObject(memoryDC.GetHandle(), canvas.GetHandle());
    HGDIOBJ keptFont = SelectObject(memoryDC.GetHandle(), labelFont.GetHandle());

    FillRect(memoryDC.GetHandle(), &canvasArea, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    for (const Panel& panel : panels) {
        const PointSet& set = this->*panel.points;
        DrawPointPanel(set.data(), static_cast<std::uint32_t>(set.size()), memoryDC, stretch,
                       panelLeft, panel.y0, panelMaxWidth, plotHeight, panel.label);
    }

    // Restored in the reverse order of selection, so the canvas is free for the paint handler.
    SelectObject(memoryDC.GetHandle(), keptFont);
    SelectObject(memoryDC.GetHandle(), keptBitmap);
    memoryDC.Delete();
    ReleaseDC(windowDC);
}

void SamplingDemo::DrawPointPanel(const Point2* points, std::uint32_t count, DeviceContext& dc,
                                  float stretch, std::int32_t x0, std::int32_t y0,
                                  std::int32_t maxWidth, std::int32_t height, const char* label) {
    const std::int32_t width = PlotWidth(maxWidth, height, stretch);

    // The default pen outlines the frame in black, the default brush fills it white.
    Rectangle(dc.GetHandle(), x0 + frameLeft, y0 - frameMargin,
              x0 + width + frameRightPastPlotWidth, y0 + height + frameMargin);

    RECT labelBox{x0, y0, x0 + labelBoxWidth, y0 + height};
    DrawTextA(dc.GetHandle(), label, -1, &labelBox, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    const auto widthF = static_cast<float>(width);
    const auto heightF = static_cast<float>(height);
    for (std::uint32_t i = 0; i < count; ++i) {
        const Point2& p = points[i];
        // y grows downward: a point with y = 0 lies on the plot's top row.
        const std::int32_t py =
            y0 + static_cast<std::int32_t>(static_cast<double>(heightF) * static_cast<double>(p.y));
        const std::int32_t px =
            x0 + plotLeft +
            static_cast<std::int32_t>(static_cast<double>(widthF) * static_cast<double>(p.x));
        SetPixelV(dc.GetHandle(), px, py, crossColour);
        SetPixelV(dc.GetHandle(), px - 1, py, crossColour);
        SetPixelV(dc.GetHandle(), px, py - 1, crossColour);
        SetPixelV(dc.GetHandle(), px + 1, py, crossColour);
        SetPixelV(dc.GetHandle(), px, py + 1, crossColour);
    }
}
