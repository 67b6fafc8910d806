// Pens and brushes: the logical descriptions that GetObjectA hands back, kept as given.
#ifndef TESSIVANE_GDI_PEN_AND_BRUSH_H
#define TESSIVANE_GDI_PEN_AND_BRUSH_H

#include "gdi/gdi_object.h"

#include <windows.h>

namespace win32::gdi {

class Pen : public GdiObject {
public:
    static constexpr ObjectKind objectKind = ObjectKind::Pen;
    explicit Pen(const LOGPEN& description) : GdiObject(objectKind), logPen(description) {}

    // Pixels across; a width of 0 draws one pixel, as a width of 1 does.
    int Thickness() const { return logPen.lopnWidth.x > 1 ? logPen.lopnWidth.x : 1; }
    bool DrawsNothing() const { return logPen.lopnStyle == PS_NULL; }

    LOGPEN logPen;
};

class Brush : public GdiObject {
public:
    static constexpr ObjectKind objectKind = ObjectKind::Brush;
    explicit Brush(const LOGBRUSH& description) : GdiObject(objectKind), logBrush(description) {}

    bool PaintsNothing() const { return logBrush.lbStyle == BS_NULL; }

    LOGBRUSH logBrush;
};

} // namespace win32::gdi

#endif
