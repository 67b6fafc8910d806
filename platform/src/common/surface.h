// The pixels of a window's client area: 32-bit 0x00RRGGBB values, rows top-down, no padding.
#ifndef TESSIVANE_PLATFORM_SURFACE_H
#define TESSIVANE_PLATFORM_SURFACE_H

#include <cstdint>
#include <vector>

namespace win32::internal {

struct Surface {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    void Resize(int newWidth, int newHeight, std::uint32_t fill);
};

// The size changes only with the pixels: when they cannot be had, the surface stays as it was.
inline void Surface::Resize(int newWidth, int newHeight, std::uint32_t fill) {
    const int keptWidth = newWidth > 0 ? newWidth : 0;
    const int keptHeight = newHeight > 0 ? newHeight : 0;
    pixels.assign(static_cast<std::size_t>(keptWidth) * static_cast<std::size_t>(keptHeight), fill);
    width = keptWidth;
    height = keptHeight;
}

} // namespace win32::internal

#endif
