// Reading and writing binary portable pixmaps (PPM, P6): the format screenshots are taken in.
#ifndef TESSIVANE_E2E_PORTABLE_PIXMAP_H
#define TESSIVANE_E2E_PORTABLE_PIXMAP_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct Pixmap {
    int width = 0;
    int height = 0;
    // 0x00RRGGBB, rows top-down.
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// Reads 8- and 16-bit samples (ImageMagick writes 16-bit ones unless told otherwise); empty when
// the file is missing or not a P6 pixmap.
std::optional<Pixmap> ReadPixmap(const std::string& path);
bool WritePixmap(const std::string& path, const Pixmap& pixmap);

} // namespace e2e

#endif
