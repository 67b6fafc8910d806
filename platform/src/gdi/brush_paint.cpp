#include "gdi/brush_paint.h"

#include "gdi/handle_table.h"

namespace win32::gdi {

namespace {

constexpr int hatchSize = 8;
// (HBRUSH)(COLOR_xxx + 1) names a system colour instead of a brush.
constexpr std::uintptr_t largestColourBrush = 31;

// Whether the cell (x, y) of an 8x8 hatch tile lies on one of its lines.
bool OnHatch(ULONG_PTR hatch, int x, int y) {
    const bool horizontal = y == 0;
    const bool vertical = x == 0;
    const bool falling = x == y;                // top left to bottom right
    const bool rising = x + y == hatchSize - 1; // bottom left to top right
    switch (hatch) {
    case HS_HORIZONTAL:
        return horizontal;
    case HS_VERTICAL:
        return vertical;
    case HS_FDIAGONAL:
        return falling;
    case HS_BDIAGONAL:
        return rising;
    case HS_CROSS:
        return horizontal || vertical;
    case HS_DIAGCROSS:
        return falling || rising;
    default:
        return false;
    }
}

} // namespace

const Brush* ResolveBrush(HBRUSH handle) {
    const auto value = reinterpret_cast<std::uintptr_t>(handle);
    if (value >= 1 && value <= largestColourBrush) {
        handle = GetSysColorBrush(static_cast<int>(value - 1));
    }
    return Resolve<Brush>(handle);
}

bool IsHatchStyle(ULONG_PTR hatch) {
    return hatch <= HS_DIAGCROSS;
}

raster::Paint BrushPaint(const DeviceContext& context, const Brush& brush, int mix) {
    raster::Paint paint;
    paint.mix = raster::Mix{mix};
    paint.colour = raster::RgbFromColorRef(brush.takesContextColour ? context.modes.dcBrushColour
                                                                    : brush.logBrush.lbColor);
    if (brush.logBrush.lbStyle != BS_HATCHED && brush.logBrush.lbStyle != BS_PATTERN) {
        return paint;
    }
    paint.originX = context.modes.brushOrigin.x - context.pixelsOrigin.x;
    paint.originY = context.modes.brushOrigin.y - context.pixelsOrigin.y;
    const raster::Rgb background = raster::RgbFromColorRef(context.backgroundColour);
    if (brush.logBrush.lbStyle == BS_HATCHED) {
        paint.tileWidth = hatchSize;
        paint.tileHeight = hatchSize;
        const bool opaque = context.backgroundMode == OPAQUE;
        for (int y = 0; y < hatchSize; ++y) {
            for (int x = 0; x < hatchSize; ++x) {
                const bool line = OnHatch(brush.logBrush.lbHatch, x, y);
                paint.tile.push_back(line ? paint.colour : background);
                paint.tileDrawn.push_back(line || opaque ? 1 : 0);
            }
        }
        return paint;
    }
    paint.tileWidth = brush.patternWidth;
    paint.tileHeight = brush.patternHeight;
    paint.tile = brush.patternPixels;
    if (brush.patternMonochrome) {
        const raster::Rgb text = raster::RgbFromColorRef(context.textColour);
        for (raster::Rgb& pixel : paint.tile) {
            pixel = pixel != 0 ? background : text;
        }
    }
    return paint;
}

void PaintRows(const DeviceContext& context, const std::vector<RowSpans>& rows,
               const raster::Paint& paint) {
    const raster::PixelTarget pixels = context.Pixels();
    ForEachClipBox(context, [&](const raster::Extent& clip) {
        for (const RowSpans& row : rows) {
            if (row.y < clip.top || row.y >= clip.bottom) {
                continue;
            }
            for (const Span& span : row.spans) {
                raster::PaintRect(pixels, clip,
                                  raster::Extent{span.left, row.y, span.right, row.y + 1}, paint);
            }
        }
    });
}

} // namespace win32::gdi
