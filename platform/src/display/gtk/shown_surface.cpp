#include "display/gtk/shown_surface.h"

#include <algorithm>

namespace win32::display::gtk {
namespace {

// A client surface's rows are 0x00RRGGBB words without padding, which is CAIRO_FORMAT_RGB24
// wherever cairo's stride for the width is four bytes a pixel (it always asks 32-bit rows).
bool CairoCanReadInPlace(const internal::Surface& surface) {
    return surface.width > 0 && surface.height > 0 &&
           surface.pixels.size() >=
               static_cast<std::size_t>(surface.width) * static_cast<std::size_t>(surface.height) &&
           cairo_format_stride_for_width(CAIRO_FORMAT_RGB24, surface.width) ==
               surface.width * static_cast<int>(sizeof(std::uint32_t));
}

} // namespace

ShownSurface::ShownSurface(SIZE clientSize)
    : width(std::max<int>(clientSize.cx, 0)), height(std::max<int>(clientSize.cy, 0)) {}

void ShownSurface::Resize(SIZE clientSize) {
    width = std::max<int>(clientSize.cx, 0);
    height = std::max<int>(clientSize.cy, 0);
}

RECT ShownSurface::Present(const internal::Surface& surface, const RECT& area) {
    shown = &surface;
    const RECT changed{std::max<LONG>(area.left, 0), std::max<LONG>(area.top, 0),
                       std::min<LONG>({area.right, surface.width, width}),
                       std::min<LONG>({area.bottom, surface.height, height})};
    if (!CairoCanReadInPlace(surface) || changed.right <= changed.left ||
        changed.bottom <= changed.top) {
        return RECT{0, 0, 0, 0};
    }
    return changed;
}

void ShownSurface::Paint(cairo_t* cr) const {
    const bool readable = shown != nullptr && CairoCanReadInPlace(*shown);
    const int shownWidth = readable ? std::min(shown->width, width) : 0;
    const int shownHeight = readable ? std::min(shown->height, height) : 0;
    if (shownWidth < width || shownHeight < height) {
        cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
        cairo_paint(cr);
    }
    if (shownWidth == 0 || shownHeight == 0) {
        return;
    }
    // A cairo surface over the pixels themselves, made for this draw alone, so cairo reads the
    // memory as it is now. Cairo only reads from a source: the pixels stay as the layer left them.
    cairo_surface_t* pixels = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(shown->pixels.data())),
        CAIRO_FORMAT_RGB24, shown->width, shown->height,
        shown->width * static_cast<int>(sizeof(std::uint32_t)));
    cairo_save(cr);
    cairo_set_source_surface(cr, pixels, 0, 0);
    // On a scaled (HiDPI) display each pixel becomes a crisp block, never a blur.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_rectangle(cr, 0, 0, shownWidth, shownHeight);
    cairo_fill(cr);
    cairo_restore(cr);
    // A target that records instead of drawing (an offscreen or a recording surface) may still
    // hold the source; finishing it makes cairo copy what it needs now, since the layer may
    // move or free these pixels once the draw is over.
    cairo_surface_finish(pixels);
    cairo_surface_destroy(pixels);
}

} // namespace win32::display::gtk
