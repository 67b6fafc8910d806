// Arcs of an ellipse and the figures they bound: Arc, ArcTo and AngleArc draw the part of the
// outline swept from the start radial to the end one (counterclockwise on the screen unless the
// arc direction says otherwise), Pie fills the sector and joins the ends to the centre, Chord
// fills the segment and joins the ends to each other. A pixel belongs to the sweep when its
// centre does.
#include "common/lack_of_memory.h"
#include "gdi/brush_paint.h"
#include "gdi/device_context.h"
#include "gdi/figure_rows.h"
#include "gdi/handle_table.h"
#include "gdi/pen_stroke.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

using namespace win32::gdi;
using win32::gdi::raster::Extent;

namespace {

constexpr double fullTurn = 2 * std::numbers::pi;

enum class ArcFigure { Arc, Pie, Chord };

// An angle in [0, 2 pi).
double Turned(double angle) {
    const double turned = std::fmod(angle, fullTurn);
    return turned < 0 ? turned + fullTurn : turned;
}

// The ellipse fitted to a box in the pixels' coordinates, with y growing upwards for the angles.
struct Sweep {
    double centreX = 0;
    double centreY = 0;
    double radiusX = 0;
    double radiusY = 0;
    double start = 0; // the angle the sweep starts from, counterclockwise
    double extent = fullTurn;

    double AngleOf(double x, double y) const { return std::atan2(centreY - y, x - centreX); }
    bool Holds(double x, double y) const { return Turned(AngleOf(x, y) - start) <= extent; }
    // Where the radial at `angle` meets the ellipse, as the pixel holding that point, kept on
    // the box.
    Vertex PointAt(double angle) const {
        const double x = centreX + radiusX * std::cos(angle);
        const double y = centreY - radiusY * std::sin(angle);
        const auto pixel = [](double value, double centre, double radius) {
            const double low = centre - radius;
            const double high = centre + radius - 1;
            return static_cast<std::int64_t>(
                std::floor(std::clamp(value, low, std::max(low, high))));
        };
        return Vertex{pixel(x, centreX, radiusX), pixel(y, centreY, radiusY)};
    }
};

Sweep SweepOf(const Extent& box, double startAngle, double endAngle, bool counterclockwise) {
    Sweep sweep;
    sweep.centreX = (static_cast<double>(box.left) + static_cast<double>(box.right)) / 2;
    sweep.centreY = (static_cast<double>(box.top) + static_cast<double>(box.bottom)) / 2;
    sweep.radiusX = (static_cast<double>(box.right) - static_cast<double>(box.left)) / 2;
    sweep.radiusY = (static_cast<double>(box.bottom) - static_cast<double>(box.top)) / 2;
    sweep.start = counterclockwise ? startAngle : endAngle;
    const double extent = Turned(counterclockwise ? endAngle - startAngle : startAngle - endAngle);
    // Ends on the same radial sweep the whole ellipse.
    sweep.extent = extent == 0 ? fullTurn : extent;
    return sweep;
}

// The runs of the rows that lie on the target's columns and whose pixel centres pass the test.
std::vector<RowSpans> Kept(const std::vector<RowSpans>& rows, std::int64_t width,
                           const std::function<bool(double, double)>& keeps) {
    std::vector<RowSpans> result;
    for (const RowSpans& row : rows) {
        RowSpans kept{row.y, {}};
        for (const Span& span : row.spans) {
            const std::int64_t from = std::max<std::int64_t>(span.left, 0);
            const std::int64_t to = std::min<std::int64_t>(span.right, width);
            for (std::int64_t x = from; x < to; ++x) {
                if (!keeps(static_cast<double>(x) + 0.5, static_cast<double>(row.y) + 0.5)) {
                    continue;
                }
                if (!kept.spans.empty() && kept.spans.back().right == x) {
                    ++kept.spans.back().right;
                } else {
                    kept.spans.push_back(Span{x, x + 1});
                }
            }
        }
        if (!kept.spans.empty()) {
            result.push_back(std::move(kept));
        }
    }
    return result;
}

// Draws the figure; the pixel points where the arc begins and ends come back in `ends`.
void DrawArcFigure(DeviceContext& context, const Extent& box, const Sweep& sweep, ArcFigure figure,
                   Vertex ends[2]) {
    // Each end is taken half a pixel inside the sweep, so that it lands on a pixel of the arc.
    const double inside =
        std::min(sweep.extent / 2, 0.5 / std::max({sweep.radiusX, sweep.radiusY, 1.0}));
    ends[0] = sweep.PointAt(sweep.start + inside);
    ends[1] = sweep.PointAt(sweep.start + sweep.extent - inside);
    if (box.IsEmpty()) {
        return;
    }
    const PenStroke stroke = StrokeFor(context, *context.pen.object);
    const raster::PixelTarget pixels = context.Pixels();
    const FigureParts parts = FigureOf(
        box, stroke,
        [](const Extent& fitted, std::int64_t grow, const RowWindow& rows) {
            return EllipseRows(Grown(fitted, grow), rows);
        },
        RowWindow{0, pixels.height});
    const auto inSweep = [&](double x, double y) { return sweep.Holds(x, y); };
    const Brush& brush = *context.brush.object;
    if (figure != ArcFigure::Arc && !brush.PaintsNothing()) {
        // The segment lies to the left of the chord from the sweep's end B back to its start A,
        // with y growing upwards.
        const double ax = static_cast<double>(ends[0].x) + 0.5;
        const double ay = static_cast<double>(ends[0].y) + 0.5;
        const double bx = static_cast<double>(ends[1].x) + 0.5;
        const double by = static_cast<double>(ends[1].y) + 0.5;
        const bool whole = sweep.extent == fullTurn;
        const auto onSegmentSide = [=](double x, double y) {
            return whole || (ay - by) * (x - bx) - (ax - bx) * (y - by) >= 0;
        };
        const auto keeps = figure == ArcFigure::Pie
                               ? std::function<bool(double, double)>(inSweep)
                               : std::function<bool(double, double)>(onSegmentSide);
        PaintRows(context, Kept(parts.inside, pixels.width, keeps),
                  BrushPaint(context, brush, context.modes.rop2));
    }
    PaintRows(context, Kept(parts.outline, pixels.width, inSweep), stroke.Paint());
    if (figure == ArcFigure::Pie) {
        const Vertex centre{static_cast<std::int64_t>(std::floor(sweep.centreX)),
                            static_cast<std::int64_t>(std::floor(sweep.centreY))};
        StrokeLines(context, {ends[1], centre, ends[0]}, false, stroke);
    } else if (figure == ArcFigure::Chord) {
        StrokeLines(context, {ends[1], ends[0]}, false, stroke);
    }
}

// Draws the figure of the sweep and, for the calls that start from the current position, the
// line to the arc's first end, moving the position to its last.
BOOL FinishArc(DeviceContext& context, const Extent& box, const Sweep& sweep, ArcFigure figure,
               bool fromPosition, bool counterclockwise) {
    Vertex ends[2];
    DrawArcFigure(context, box, sweep, figure, ends);
    if (fromPosition) {
        const Vertex& first = counterclockwise ? ends[0] : ends[1];
        const Vertex& last = counterclockwise ? ends[1] : ends[0];
        StrokeLines(
            context,
            {Vertex{context.PixelX(context.position.x), context.PixelY(context.position.y)}, first},
            false, StrokeFor(context, *context.pen.object));
        const auto logical = [](std::int64_t pixel, std::int64_t origin) {
            return static_cast<LONG>(
                std::clamp<std::int64_t>(pixel - origin, INT32_MIN, INT32_MAX));
        };
        context.position =
            POINT{logical(last.x, context.PixelX(0)), logical(last.y, context.PixelY(0))};
    }
    return TRUE;
}

BOOL ArcCall(HDC dc, int left, int top, int right, int bottom, int startX, int startY, int endX,
             int endY, ArcFigure figure, bool fromPosition) {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    const Extent box = context->PixelExtent(Extent{left, top, right, bottom}.Normalized());
    const Sweep circle = SweepOf(box, 0, 0, true);
    const auto angleOf = [&](int x, int y) {
        return circle.AngleOf(static_cast<double>(context->PixelX(x)),
                              static_cast<double>(context->PixelY(y)));
    };
    const bool counterclockwise = context->modes.arcDirection == AD_COUNTERCLOCKWISE;
    const Sweep sweep =
        SweepOf(box, angleOf(startX, startY), angleOf(endX, endY), counterclockwise);
    return FinishArc(*context, box, sweep, figure, fromPosition, counterclockwise);
}

} // namespace

BOOL WINAPI Arc(HDC dc, int left, int top, int right, int bottom, int startX, int startY, int endX,
                int endY) try {
    return ArcCall(dc, left, top, right, bottom, startX, startY, endX, endY, ArcFigure::Arc, false);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI ArcTo(HDC dc, int left, int top, int right, int bottom, int startX, int startY,
                  int endX, int endY) try {
    return ArcCall(dc, left, top, right, bottom, startX, startY, endX, endY, ArcFigure::Arc, true);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI Pie(HDC dc, int left, int top, int right, int bottom, int startX, int startY, int endX,
                int endY) try {
    return ArcCall(dc, left, top, right, bottom, startX, startY, endX, endY, ArcFigure::Pie, false);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI Chord(HDC dc, int left, int top, int right, int bottom, int startX, int startY,
                  int endX, int endY) try {
    return ArcCall(dc, left, top, right, bottom, startX, startY, endX, endY, ArcFigure::Chord,
                   false);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI AngleArc(HDC dc, int x, int y, DWORD radius, FLOAT startAngle, FLOAT sweepAngle) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    if (radius > static_cast<DWORD>(INT32_MAX) || !std::isfinite(startAngle) ||
        !std::isfinite(sweepAngle)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::int64_t size = radius;
    const Extent box = context->PixelExtent(Extent{x - size, y - size, x + size, y + size});
    constexpr double radiansPerDegree = std::numbers::pi / 180;
    const double start = static_cast<double>(startAngle) * radiansPerDegree;
    const double sweepTurns = static_cast<double>(sweepAngle) * radiansPerDegree;
    const bool counterclockwise = sweepAngle >= 0;
    Sweep sweep = SweepOf(box, start, start + sweepTurns, counterclockwise);
    // A sweep of a whole turn or more draws the whole circle; one of nothing, no arc at all.
    if (std::abs(sweepTurns) >= fullTurn) {
        sweep.extent = fullTurn;
    } else if (sweepTurns == 0) {
        sweep.extent = 0;
    }
    return FinishArc(*context, sweep.extent > 0 ? box : Extent{}, sweep, ArcFigure::Arc, true,
                     counterclockwise);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)
