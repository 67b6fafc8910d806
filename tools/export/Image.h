// A picture in memory: 0x00RRGGBB values, rows top-down, as the demo's canvas shows them.
#ifndef TESSIVANE_EXPORT_IMAGE_H
#define TESSIVANE_EXPORT_IMAGE_H

#include <cstdint>
#include <vector>

namespace tessivane_export {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // width * height values

    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

} // namespace tessivane_export

#endif
