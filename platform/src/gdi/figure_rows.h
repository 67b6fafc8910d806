// The rows of a figure fitted to a box (an ellipse, a rounded rectangle) split into what the
// brush fills and what the pen draws: the outline centred on the box's edge (inside it for
// PS_INSIDEFRAME), or, without a pen, no outline and a figure one pixel smaller across and down,
// as Rectangle's is. Only the rows asked for are worked out.
#ifndef TESSIVANE_GDI_FIGURE_ROWS_H
#define TESSIVANE_GDI_FIGURE_ROWS_H

#include "gdi/pen_stroke.h"
#include "gdi/raster.h"
#include "gdi/region.h"
#include "gdi/scan_conversion.h"

#include <functional>
#include <vector>

namespace win32::gdi {

// The rows of a convex figure fitted to `box` grown by `grow` pixels on every side (shrunk for
// a negative `grow`), within the rows asked for; each row one run.
using FigureRows = std::function<std::vector<RowSpans>(const raster::Extent& box, std::int64_t grow,
                                                       const RowWindow&)>;

raster::Extent Grown(const raster::Extent& box, std::int64_t grow);

struct FigureParts {
    std::vector<RowSpans> inside;
    std::vector<RowSpans> outline;
};

FigureParts FigureOf(const raster::Extent& box, const PenStroke& stroke, const FigureRows& rowsOf,
                     const RowWindow& rows);

} // namespace win32::gdi

#endif
