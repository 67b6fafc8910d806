#include "gdi/pen_stroke.h"

namespace win32::gdi {

namespace {

constexpr raster::LinePattern dashPattern{{18, 6}, 2};
constexpr raster::LinePattern dotPattern{{3, 3}, 2};
constexpr raster::LinePattern dashDotPattern{{9, 6, 3, 6}, 4};
constexpr raster::LinePattern dashDotDotPattern{{9, 3, 3, 3, 3, 3}, 6};

raster::LinePattern PatternOf(UINT style) {
    switch (style) {
    case PS_DASH:
        return dashPattern;
    case PS_DOT:
        return dotPattern;
    case PS_DASHDOT:
        return dashDotPattern;
    case PS_DASHDOTDOT:
        return dashDotDotPattern;
    default:
        return raster::LinePattern{};
    }
}

} // namespace

bool IsDrawnPenStyle(UINT style) {
    return style <= PS_INSIDEFRAME;
}

PenStroke StrokeFor(const DeviceContext& context, const Pen& pen) {
    PenStroke stroke;
    stroke.draws = !pen.DrawsNothing();
    stroke.colour = raster::RgbFromColorRef(pen.takesContextColour ? context.modes.dcPenColour
                                                                   : pen.logPen.lopnColor);
    stroke.width = pen.Thickness();
    // Dashes are drawn by one-pixel pens; a wider pen of a dashed style draws solid.
    if (stroke.width == 1) {
        stroke.pattern = PatternOf(pen.Style());
    }
    stroke.pattern.fillGaps = context.backgroundMode == OPAQUE;
    stroke.pattern.gapColour = raster::RgbFromColorRef(context.backgroundColour);
    stroke.mix = raster::Mix{context.modes.rop2};
    stroke.insideFrame = pen.DrawsInsideFrame();
    return stroke;
}

void StrokeLines(const DeviceContext& context, const std::vector<Vertex>& points, bool closed,
                 const PenStroke& stroke) {
    if (!stroke.draws || points.empty()) {
        return;
    }
    const raster::PixelTarget pixels = context.Pixels();
    const std::size_t lines = closed ? points.size() : points.size() - 1;
    ForEachClipBox(context, [&](const raster::Extent& clip) {
        for (std::size_t index = 0; index < lines; ++index) {
            const Vertex& from = points[index];
            const Vertex& to = points[(index + 1) % points.size()];
            raster::DrawLine(pixels, clip, from.x, from.y, to.x, to.y, stroke.colour, stroke.width,
                             stroke.pattern, stroke.mix);
        }
    });
}

} // namespace win32::gdi
