// How a context's pen draws: its colour (the DC pen colour for DC_PEN), width, dash pattern with
// the gaps in the background colour when the background mode is OPAQUE, and the ROP2 mix; and
// the lines and outlines drawn with it.
#ifndef TESSIVANE_GDI_PEN_STROKE_H
#define TESSIVANE_GDI_PEN_STROKE_H

#include "gdi/device_context.h"
#include "gdi/raster.h"
#include "gdi/scan_conversion.h"

#include <vector>

namespace win32::gdi {

struct PenStroke {
    bool draws = true;
    raster::Rgb colour = 0;
    int width = 1;
    raster::LinePattern pattern;
    raster::Mix mix;
    bool insideFrame = false;

    // The pen's pixels laid as a solid paint: its colour under its mix.
    raster::Paint Paint() const {
        raster::Paint paint;
        paint.colour = colour;
        paint.mix = mix;
        return paint;
    }
};

// Whether a pen style (the PS_STYLE_MASK part) is one this layer draws.
bool IsDrawnPenStyle(UINT style);

PenStroke StrokeFor(const DeviceContext& context, const Pen& pen);

// Draws the lines from each point to the next, in the pixels' coordinates, through every box of
// the context's clip; the last point is left out, as lines leave out their end, unless `closed`
// joins it back to the first.
void StrokeLines(const DeviceContext& context, const std::vector<Vertex>& points, bool closed,
                 const PenStroke& stroke);

} // namespace win32::gdi

#endif
