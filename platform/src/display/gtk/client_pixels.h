// The driver's copy of a window's client pixels, which GTK paints from whenever it draws.
#ifndef TESSIVANE_PLATFORM_GTK_CLIENT_PIXELS_H
#define TESSIVANE_PLATFORM_GTK_CLIENT_PIXELS_H

#include "common/surface.h"

#include <windows.h>

#include <cairo.h>

namespace win32::display::gtk {

// A cairo image surface in CAIRO_FORMAT_RGB24, whose pixels are the same 0x00RRGGBB words as a
// client surface, so presenting is a copy of rows.
class ClientPixels {
public:
    // Starts white, as a window is before it first paints.
    ClientPixels(int width, int height);
    ~ClientPixels();
    ClientPixels(const ClientPixels&) = delete;
    ClientPixels& operator=(const ClientPixels&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    cairo_surface_t* Surface() const { return surface; }

    // A new size; the pixels both sizes share are kept, new ones start white.
    void Resize(int newWidth, int newHeight);
    // Copies `area` of `client` (clipped to both) and returns what was copied, possibly empty.
    RECT CopyFrom(const internal::Surface& client, const RECT& area);
    // 0x00RRGGBB at (x, y); the caller keeps within the size.
    std::uint32_t PixelAt(int x, int y) const;

private:
    int width;
    int height;
    cairo_surface_t* surface;
};

} // namespace win32::display::gtk

#endif
