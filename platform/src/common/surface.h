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

inline void Surface::Resize(int newWidth, int newHeight, std::uint32_t fill) {
    width = newWidth > 0 ? newWidth : 0;
    height = newHeight > 0 ? newHeight : 0;
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

} // namespace win32::internal

#endif
