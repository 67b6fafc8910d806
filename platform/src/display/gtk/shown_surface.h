// What a window's client area shows: the window's own client surface, painted straight from
// its memory whenever GTK draws, so presenting copies nothing.
#ifndef TESSIVANE_PLATFORM_GTK_SHOWN_SURFACE_H
#define TESSIVANE_PLATFORM_GTK_SHOWN_SURFACE_H

#include "common/surface.h"

#include <windows.h>

#include <cairo.h>

namespace win32::display::gtk {

class ShownSurface {
public:
    explicit ShownSurface(SIZE clientSize);

    int Width() const { return width; }
    int Height() const { return height; }
    // Whether a surface was presented: before, the client area shows white.
    bool HasSurface() const { return shown != nullptr; }
    // A new client size; the surface shown keeps its own size until it is presented again.
    void Resize(SIZE clientSize);

    // From now on shows `surface`, which must outlive this object or the next Present (the
    // layer keeps a window's surfaces until its native window closes). Returns the part of
    // `area` that changes on screen: clipped to the client area and the surface, possibly
    // empty.
    RECT Present(const internal::Surface& surface, const RECT& area);

    // Paints the client area from the surface's current pixels; white where it has none (before
    // the first present, or past a surface smaller than the client area).
    void Paint(cairo_t* cr) const;

private:
    int width;
    int height;
    const internal::Surface* shown = nullptr;
};

} // namespace win32::display::gtk

#endif
