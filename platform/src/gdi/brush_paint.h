// What a brush lays on the pixels of a context: its colour, hatch or pattern, aligned to the
// context's brush origin, in the context's text and background colours where the brush takes
// them, mixed by the context's ROP2.
#ifndef TESSIVANE_GDI_BRUSH_PAINT_H
#define TESSIVANE_GDI_BRUSH_PAINT_H

#include "gdi/device_context.h"
#include "gdi/raster.h"
#include "gdi/region.h"

#include <vector>

namespace win32::gdi {

// The brush a user call was given: a brush handle, or (HBRUSH)(COLOR_xxx + 1) for a system
// colour; null with ERROR_INVALID_HANDLE for anything else.
const Brush* ResolveBrush(HBRUSH handle);

// The hatch styles CreateHatchBrush takes, HS_HORIZONTAL to HS_DIAGCROSS.
bool IsHatchStyle(ULONG_PTR hatch);

// `mix` is the context's ROP2 for shapes; calls that always copy (FillRect, FillRgn) pass
// R2_COPYPEN.
raster::Paint BrushPaint(const DeviceContext& context, const Brush& brush, int mix);

// Paints rows of spans, in the pixels' coordinates, through every box of the context's clip.
void PaintRows(const DeviceContext& context, const std::vector<RowSpans>& rows,
               const raster::Paint& paint);

} // namespace win32::gdi

#endif
