// The filled figures beyond Rectangle: polygons, ellipses and rounded rectangles, each with its
// interior painted by the brush and its outline drawn by the pen.
#include "common/lack_of_memory.h"
#include "gdi/brush_paint.h"
#include "gdi/device_context.h"
#include "gdi/figure_rows.h"
#include "gdi/handle_table.h"
#include "gdi/pen_stroke.h"
#include "gdi/scan_conversion.h"

#include <algorithm>
#include <vector>

using namespace win32::gdi;
using win32::gdi::raster::Extent;

namespace {

constexpr int mostPoints = 1 << 28;

// Draws a figure fitted to a box: the brush fills the inside of the pen's outline.
BOOL DrawFigure(HDC dc, int left, int top, int right, int bottom, const FigureRows& rowsOf) {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    const Extent box = context->PixelExtent(Extent{left, top, right, bottom}.Normalized());
    const PenStroke stroke = StrokeFor(*context, *context->pen.object);
    const FigureParts parts = FigureOf(box, stroke, rowsOf, RowWindow{0, context->Pixels().height});
    const Brush& brush = *context->brush.object;
    if (!brush.PaintsNothing()) {
        PaintRows(*context, parts.inside, BrushPaint(*context, brush, context->modes.rop2));
    }
    PaintRows(*context, parts.outline, stroke.Paint());
    return TRUE;
}

// Fills the outlines with the brush by the context's fill mode, then draws each closed with the
// pen.
void DrawPolygons(const DeviceContext& context, const std::vector<std::vector<Vertex>>& outlines) {
    const Brush& brush = *context.brush.object;
    if (!brush.PaintsNothing()) {
        const FillRule rule =
            context.modes.polyFillMode == WINDING ? FillRule::Winding : FillRule::Alternate;
        PaintRows(context, PolygonRows(outlines, rule, RowWindow{0, context.Pixels().height}),
                  BrushPaint(context, brush, context.modes.rop2));
    }
    const PenStroke stroke = StrokeFor(context, *context.pen.object);
    for (const std::vector<Vertex>& outline : outlines) {
        StrokeLines(context, outline, true, stroke);
    }
}

std::vector<Vertex> InPixels(const DeviceContext& context, const POINT* points, int count) {
    std::vector<Vertex> outline;
    outline.reserve(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        outline.push_back(Vertex{context.PixelX(points[index].x), context.PixelY(points[index].y)});
    }
    return outline;
}

} // namespace

BOOL WINAPI Polygon(HDC dc, const POINT* points, int count) try {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    if (points == nullptr || count < 2 || count > mostPoints) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DrawPolygons(*context, {InPixels(*context, points, count)});
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI PolyPolygon(HDC dc, const POINT* points, const INT* counts, int polygons) try {
    const DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    if (points == nullptr || counts == nullptr || polygons < 1 || polygons > mostPoints) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::int64_t total = 0;
    for (int polygon = 0; polygon < polygons; ++polygon) {
        total += counts[polygon];
        if (counts[polygon] < 2 || total > mostPoints) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
    }
    std::vector<std::vector<Vertex>> outlines;
    const POINT* first = points;
    for (int polygon = 0; polygon < polygons; ++polygon) {
        outlines.push_back(InPixels(*context, first, counts[polygon]));
        first += counts[polygon];
    }
    DrawPolygons(*context, outlines);
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI Ellipse(HDC dc, int left, int top, int right, int bottom) try {
    return DrawFigure(dc, left, top, right, bottom,
                      [](const Extent& box, std::int64_t grow, const RowWindow& rows) {
                          return EllipseRows(Grown(box, grow), rows);
                      });
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI RoundRect(HDC dc, int left, int top, int right, int bottom, int cornerWidth,
                      int cornerHeight) try {
    const std::int64_t width = std::abs(static_cast<std::int64_t>(cornerWidth));
    const std::int64_t height = std::abs(static_cast<std::int64_t>(cornerHeight));
    return DrawFigure(dc, left, top, right, bottom,
                      [&](const Extent& box, std::int64_t grow, const RowWindow& rows) {
                          return RoundRectRows(Grown(box, grow),
                                               std::max<std::int64_t>(width + 2 * grow, 0),
                                               std::max<std::int64_t>(height + 2 * grow, 0), rows);
                      });
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)
