#include "user/window_surface.h"

#include "user/window_geometry.h"
#include "user/window_table.h"

#include <algorithm>
#include <cstring>

namespace win32::internal {
namespace {

// The window colour, for pixels nobody has painted yet.
constexpr std::uint32_t unpaintedPixel = 0x00FFFFFF;
// A client area beyond this is drawn only in its top-left part, so a window of absurd size
// cannot exhaust memory (8192 x 8192 pixels are 256 MiB).
constexpr int maxSurfaceSide = 8192;

SIZE SurfaceSizeFor(const WindowRecord& record) {
    const SIZE client = ClientSizeOf(record);
    return SIZE{std::min<LONG>(client.cx, maxSurfaceSide),
                std::min<LONG>(client.cy, maxSurfaceSide)};
}

} // namespace

void ResizeSurfaceKeepingPixels(Surface& surface, int width, int height) {
    if (surface.width == width && surface.height == height) {
        return;
    }
    Surface resized;
    resized.Resize(width, height, unpaintedPixel);
    const int keptWidth = std::min(width, surface.width);
    // A surface without columns, before or after, has no pixels to keep in any row.
    const int keptHeight = keptWidth > 0 ? std::min(height, surface.height) : 0;
    for (int row = 0; row < keptHeight; ++row) {
        std::memcpy(
            &resized.pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width)],
            &surface
                 .pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(surface.width)],
            static_cast<std::size_t>(keptWidth) * sizeof(std::uint32_t));
    }
    // In place, so a DC holding the surface keeps drawing into the window.
    surface.width = resized.width;
    surface.height = resized.height;
    surface.pixels = std::move(resized.pixels);
}

void SyncClientSurface(WindowRecord& record) {
    if (record.clientSurface) {
        const SIZE size = SurfaceSizeFor(record);
        ResizeSurfaceKeepingPixels(*record.clientSurface, size.cx, size.cy);
    }
}

std::shared_ptr<Surface> WindowClientSurface(HWND window) {
    const auto record = LookUpWindow(window);
    if (!record) {
        return nullptr;
    }
    if (!record->clientSurface) {
        const SIZE size = SurfaceSizeFor(*record);
        record->clientSurface = std::make_shared<Surface>();
        record->clientSurface->Resize(size.cx, size.cy, unpaintedPixel);
    }
    return record->clientSurface;
}

} // namespace win32::internal
