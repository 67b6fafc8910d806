#include "FloorFrame.h"

#include "PlotWidth.h"

#include <cstring>

namespace floor_frame {

namespace {

constexpr std::uint8_t white = 0xFF;
constexpr std::uint8_t black = 0x00;

// The panel layout the demo composes: the plot tops, then the sizes shared by every panel.
constexpr std::array<int, 4> plotTops{10, 107, 204, 301};
constexpr int panelLeft = 0;
constexpr int panelMaxWidth = 775;
constexpr int plotHeight = 87;
constexpr int frameLeft = 63;
constexpr int plotLeft = 65;

std::uint8_t* PixelAt(std::uint8_t* bits, int x, int y) {
    return bits + static_cast<std::size_t>(canvasHeight - 1 - y) * canvasStride +
           static_cast<std::size_t>(x) * 3;
}

// Both colours are grey, so a run of pixels is a run of equal bytes.
void StoreRun(std::uint8_t* bits, int x, int y, int count, std::uint8_t value) {
    std::memset(PixelAt(bits, x, y), value, static_cast<std::size_t>(count) * 3);
}

void StorePixel(std::uint8_t* bits, int x, int y, std::uint8_t value) {
    std::uint8_t* pixel = PixelAt(bits, x, y);
    pixel[0] = value;
    pixel[1] = value;
    pixel[2] = value;
}

void DrawPanel(std::uint8_t* bits, const PointSet& points, float stretch, int x0, int y0) {
    const int width = PlotWidth(panelMaxWidth, plotHeight, stretch);
    const int left = x0 + frameLeft;
    const int right = x0 + width + plotLeft + 1;
    const int outerWidth = right - left + 1;
    StoreRun(bits, left, y0 - 2, outerWidth, black);
    StoreRun(bits, left, y0 + plotHeight + 1, outerWidth, black);
    for (int y = y0 - 1; y <= y0 + plotHeight; ++y) {
        StorePixel(bits, left, y, black);
        StoreRun(bits, left + 1, y, outerWidth - 2, white);
        StorePixel(bits, right, y, black);
    }

    const auto widthF = static_cast<float>(width);
    const auto heightF = static_cast<float>(plotHeight);
    for (const Point2& p : points) {
        const int py =
            y0 + static_cast<int>(static_cast<double>(heightF) * static_cast<double>(p.y));
        const int px = x0 + plotLeft +
                       static_cast<int>(static_cast<double>(widthF) * static_cast<double>(p.x));
        StorePixel(bits, px, py, black);
        StorePixel(bits, px - 1, py, black);
        StorePixel(bits, px, py - 1, black);
        StorePixel(bits, px + 1, py, black);
        StorePixel(bits, px, py + 1, black);
    }
}

} // namespace

void DrawFloorFrame(std::span<std::uint8_t> canvas, const PanelSets& sets, float stretch) {
    std::memset(canvas.data(), white, canvasBytes);
    for (std::size_t panel = 0; panel < sets.size(); ++panel) {
        DrawPanel(canvas.data(), *sets[panel], stretch, panelLeft, plotTops[panel]);
    }
}

} // namespace floor_frame
