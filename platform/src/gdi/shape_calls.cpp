// The filled figures beyond Rectangle: polygons, ellipses and rounded rectangles, each with its
// interior painted by the brush and its outline drawn by the pen.
#include "gdi/brush_paint.h"
#include "gdi/device_context.h"
#include "gdi/handle_table.h"
#include "gdi/pen_stroke.h"
#include "gdi/scan_conversion.h"

#include <algorithm>
#include <functional>
#include <vector>

using namespace win32::gdi;
using win32::gdi::raster::Extent;

namespace {

constexpr int mostPoints = 1 << 28;

// The rows of a figure fitted to `box` grown by `grow` pixels on every side (shrunk for a
// negative `grow`), within the rows asked for.
using FigureRows =
    std::function<std::vector<RowSpans>(const Extent& box, std::int64_t grow, const RowWindow&)>;

Extent Grown(const Extent& box, std::int64_t grow) {
    return Extent{box.left - grow, box.top - grow, box.right + grow, box.bottom + grow};
}

// The figures here are convex: each row is one run, from its first run's left to its last's
// right.
Span RowRun(const RowSpans& row) {
    return Span{row.spans.front().left, row.spans.back().right};
}

// The rows of `figure` in [window.top, window.bottom) less the pixels that have one of their
// four neighbours outside it; `figure` holds the rows one beyond the window too.
std::vector<RowSpans> WithoutEdge(const std::vector<RowSpans>& figure, const RowWindow& window) {
    std::vector<RowSpans> result;
    for (std::size_t index = 1; index + 1 < figure.size(); ++index) {
        const RowSpans& row = figure[index];
        const RowSpans& above = figure[index - 1];
        const RowSpans& below = figure[index + 1];
        if (row.y < window.top || row.y >= window.bottom || above.y != row.y - 1 ||
            below.y != row.y + 1) {
            continue;
        }
        const Span run = RowRun(row);
        const Span left = RowRun(above);
        const Span right = RowRun(below);
        const std::int64_t from = std::max({run.left + 1, left.left, right.left});
        const std::int64_t to = std::min({run.right - 1, left.right, right.right});
        if (from < to) {
            result.push_back(RowSpans{row.y, {Span{from, to}}});
        }
    }
    return result;
}

// The rows of `figure` in the window, each cut down to where `other` has a row too.
std::vector<RowSpans> Intersection(const std::vector<RowSpans>& figure,
                                   const std::vector<RowSpans>& other) {
    std::vector<RowSpans> result;
    auto match = other.begin();
    for (const RowSpans& row : figure) {
        while (match != other.end() && match->y < row.y) {
            ++match;
        }
        if (match == other.end() || match->y != row.y) {
            continue;
        }
        const Span run = RowRun(row);
        const Span cut = RowRun(*match);
        if (std::max(run.left, cut.left) < std::min(run.right, cut.right)) {
            result.push_back(
                RowSpans{row.y, {Span{std::max(run.left, cut.left), std::min(run.right, cut.right)}}});
        }
    }
    return result;
}

// The rows of `outer` in the window less the runs of `inner`, which lies inside it.
std::vector<RowSpans> Ring(const std::vector<RowSpans>& outer, const std::vector<RowSpans>& inner,
                           const RowWindow& window) {
    std::vector<RowSpans> result;
    auto hole = inner.begin();
    for (const RowSpans& row : outer) {
        if (row.y < window.top || row.y >= window.bottom) {
            continue;
        }
        while (hole != inner.end() && hole->y < row.y) {
            ++hole;
        }
        const Span run = RowRun(row);
        if (hole == inner.end() || hole->y != row.y) {
            result.push_back(row);
            continue;
        }
        const Span cut = RowRun(*hole);
        result.push_back(RowSpans{row.y, {Span{run.left, cut.left}, Span{cut.right, run.right}}});
    }
    return result;
}

// Draws a figure fitted to a box: the brush fills the inside of the pen's outline, which is
// centred on the box's edge (inside it for PS_INSIDEFRAME). Without a pen the figure is one pixel
// smaller across and down, as Rectangle's is. Only the target's rows are worked out.
BOOL DrawFigure(HDC dc, int left, int top, int right, int bottom, const FigureRows& rowsOf) {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    const Extent box = context->PixelExtent(Extent{left, top, right, bottom}.Normalized());
    const PenStroke stroke = StrokeFor(*context, *context->pen.object);
    const Brush& brush = *context->brush.object;
    const raster::Paint fill = BrushPaint(*context, brush, context->modes.rop2);
    const RowWindow rows{0, context->Pixels().height};
    if (!stroke.draws) {
        if (!brush.PaintsNothing()) {
            const Extent smaller{box.left, box.top, box.right - 1, box.bottom - 1};
            PaintRows(*context, rowsOf(smaller, 0, rows), fill);
        }
        return TRUE;
    }
    if (box.IsEmpty()) {
        return TRUE;
    }
    const std::int64_t before = stroke.insideFrame ? 0 : (stroke.width - 1) / 2;
    const std::int64_t after = stroke.insideFrame ? stroke.width - 1 : stroke.width / 2;
    // The outline is the figure the pen's outer edge makes less the one its inner edge makes,
    // and at least the outer figure's edge pixels, so that no thin part of it breaks.
    const std::vector<RowSpans> outer =
        rowsOf(box, before, RowWindow{rows.top - 1, rows.bottom + 1});
    const std::vector<RowSpans> inside =
        Intersection(rowsOf(box, -(after + 1), rows), WithoutEdge(outer, rows));
    if (!brush.PaintsNothing()) {
        PaintRows(*context, inside, fill);
    }
    raster::Paint pen;
    pen.colour = stroke.colour;
    pen.mix = stroke.mix;
    PaintRows(*context, Ring(outer, inside, rows), pen);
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

BOOL WINAPI Polygon(HDC dc, const POINT* points, int count) {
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

BOOL WINAPI PolyPolygon(HDC dc, const POINT* points, const INT* counts, int polygons) {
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

BOOL WINAPI Ellipse(HDC dc, int left, int top, int right, int bottom) {
    return DrawFigure(dc, left, top, right, bottom,
                      [](const Extent& box, std::int64_t grow, const RowWindow& rows) {
                          return EllipseRows(Grown(box, grow), rows);
                      });
}

BOOL WINAPI RoundRect(HDC dc, int left, int top, int right, int bottom, int cornerWidth,
                      int cornerHeight) {
    const std::int64_t width = std::abs(static_cast<std::int64_t>(cornerWidth));
    const std::int64_t height = std::abs(static_cast<std::int64_t>(cornerHeight));
    return DrawFigure(dc, left, top, right, bottom,
                      [&](const Extent& box, std::int64_t grow, const RowWindow& rows) {
                          return RoundRectRows(Grown(box, grow),
                                               std::max<std::int64_t>(width + 2 * grow, 0),
                                               std::max<std::int64_t>(height + 2 * grow, 0), rows);
                      });
}
