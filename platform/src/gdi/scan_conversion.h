// Which pixels a filled figure covers. A pixel belongs to a figure when its centre lies inside,
// with a centre on a left or top edge in and one on a right or bottom edge out, so figures that
// share an edge share no pixel and the rectangle [left, right) x [top, bottom) covers exactly
// its pixels. Only the rows of `rows` are worked out, so a figure far larger than any target
// costs no more than the rows asked for.
#ifndef TESSIVANE_GDI_SCAN_CONVERSION_H
#define TESSIVANE_GDI_SCAN_CONVERSION_H

#include "gdi/raster.h"
#include "gdi/region.h"

#include <cstdint>
#include <vector>

namespace win32::gdi {

struct Vertex {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// ALTERNATE: a pixel is inside when a ray from it crosses the outline an odd number of times.
// WINDING: when the outline winds round it a non-zero number of times.
enum class FillRule { Alternate, Winding };

struct RowWindow {
    std::int64_t top = 0;
    std::int64_t bottom = 0;
};

// One or more closed outlines (each closed from its last point to its first), filled together.
std::vector<RowSpans> PolygonRows(const std::vector<std::vector<Vertex>>& outlines, FillRule rule,
                                  const RowWindow& rows);
// The ellipse that fits the box.
std::vector<RowSpans> EllipseRows(const raster::Extent& box, const RowWindow& rows);
// The box with its corners rounded by an ellipse `cornerWidth` wide and `cornerHeight` high.
std::vector<RowSpans> RoundRectRows(const raster::Extent& box, std::int64_t cornerWidth,
                                    std::int64_t cornerHeight, const RowWindow& rows);

} // namespace win32::gdi

#endif
