// Pens and brushes: the logical descriptions that GetObjectA hands back, kept as given, and what
// drawing needs besides (a pattern brush's copy of its bitmap, whether the object takes the
// context's DC pen or brush colour).
#ifndef TESSIVANE_GDI_PEN_AND_BRUSH_H
#define TESSIVANE_GDI_PEN_AND_BRUSH_H

#include "gdi/gdi_object.h"
#include "gdi/raster.h"

#include <windows.h>

#include <vector>

namespace win32::gdi {

class Pen : public GdiObject {
public:
    static constexpr ObjectKind objectKind = ObjectKind::Pen;
    explicit Pen(const LOGPEN& description) : GdiObject(objectKind), logPen(description) {}

    // Pixels across; a width of 0 draws one pixel, as a width of 1 does.
    int Thickness() const { return logPen.lopnWidth.x > 1 ? logPen.lopnWidth.x : 1; }
    UINT Style() const { return logPen.lopnStyle & PS_STYLE_MASK; }
    bool DrawsNothing() const { return Style() == PS_NULL; }
    bool DrawsInsideFrame() const { return Style() == PS_INSIDEFRAME; }

    LOGPEN logPen;
    // The DC_PEN stock pen draws in the context's DC pen colour.
    bool takesContextColour = false;
};

class Brush : public GdiObject {
public:
    static constexpr ObjectKind objectKind = ObjectKind::Brush;
    explicit Brush(const LOGBRUSH& description) : GdiObject(objectKind), logBrush(description) {}

    bool PaintsNothing() const { return logBrush.lbStyle == BS_NULL; }

    LOGBRUSH logBrush;
    // The DC_BRUSH stock brush paints in the context's DC brush colour.
    bool takesContextColour = false;
    // A pattern brush's copy of its bitmap, top row first. A monochrome pattern holds black
    // and white, drawn in the context's text and background colours.
    int patternWidth = 0;
    int patternHeight = 0;
    bool patternMonochrome = false;
    std::vector<raster::Rgb> patternPixels;
};

} // namespace win32::gdi

#endif
