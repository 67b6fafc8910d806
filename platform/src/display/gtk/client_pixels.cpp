#include "display/gtk/client_pixels.h"

#include <algorithm>
#include <cstring>

namespace win32::display::gtk {
namespace {

constexpr std::uint32_t white = 0x00FFFFFF;

cairo_surface_t* NewWhiteSurface(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

std::uint32_t* Row(cairo_surface_t* surface, int y) {
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    return reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
}

} // namespace

ClientPixels::ClientPixels(int initialWidth, int initialHeight)
    : width(std::max(initialWidth, 0)), height(std::max(initialHeight, 0)),
      surface(NewWhiteSurface(width, height)) {}

ClientPixels::~ClientPixels() {
    cairo_surface_destroy(surface);
}

void ClientPixels::Resize(int newWidth, int newHeight) {
    newWidth = std::max(newWidth, 0);
    newHeight = std::max(newHeight, 0);
    if (newWidth == width && newHeight == height) {
        return;
    }
    cairo_surface_t* resized = NewWhiteSurface(newWidth, newHeight);
    const int keptWidth = std::min(width, newWidth);
    const int keptHeight = std::min(height, newHeight);
    if (keptWidth > 0 && cairo_surface_status(resized) == CAIRO_STATUS_SUCCESS &&
        cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        for (int y = 0; y < keptHeight; ++y) {
            std::memcpy(Row(resized, y), Row(surface, y),
                        static_cast<std::size_t>(keptWidth) * sizeof(std::uint32_t));
        }
        cairo_surface_mark_dirty(resized);
    }
    cairo_surface_destroy(surface);
    surface = resized;
    width = newWidth;
    height = newHeight;
}

RECT ClientPixels::CopyFrom(const internal::Surface& client, const RECT& area) {
    const bool wellFormed = client.width >= 0 && client.height >= 0 &&
                            client.pixels.size() >= static_cast<std::size_t>(client.width) *
                                                        static_cast<std::size_t>(client.height);
    RECT copied{std::max<LONG>(area.left, 0), std::max<LONG>(area.top, 0),
                std::min<LONG>({area.right, client.width, width}),
                std::min<LONG>({area.bottom, client.height, height})};
    if (!wellFormed || copied.right <= copied.left || copied.bottom <= copied.top ||
        cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        return RECT{0, 0, 0, 0};
    }
    cairo_surface_flush(surface);
    const std::size_t rowBytes =
        static_cast<std::size_t>(copied.right - copied.left) * sizeof(std::uint32_t);
    for (int y = copied.top; y < copied.bottom; ++y) {
        const std::uint32_t* source =
            client.pixels.data() + static_cast<std::size_t>(y) * client.width + copied.left;
        std::memcpy(Row(surface, y) + copied.left, source, rowBytes);
    }
    cairo_surface_mark_dirty_rectangle(surface, copied.left, copied.top, copied.right - copied.left,
                                       copied.bottom - copied.top);
    return copied;
}

std::uint32_t ClientPixels::PixelAt(int x, int y) const {
    return Row(surface, y)[x] & white;
}

} // namespace win32::display::gtk
