// The pixels of a DIB section read straight from the memory CreateDIBSection handed out, laid
// out as its header asked, so a fuzz target can check what GDI drew there.
#ifndef TESSIVANE_FUZZ_DIB_PIXELS_H
#define TESSIVANE_FUZZ_DIB_PIXELS_H

#include <windows.h>

#include <cstddef>
#include <cstdint>

struct DibPixels {
    const unsigned char* bits = nullptr;
    LONG width = 0;
    LONG height = 0; // always positive; `topDown` says how the rows lie
    bool topDown = false;
    WORD bitCount = 0;

    // Rows are padded to whole 32-bit values.
    std::size_t Stride() const {
        return (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
    }

    bool Contains(std::int64_t x, std::int64_t y) const {
        return x >= 0 && y >= 0 && x < width && y < height;
    }

    // The pixel at (x, y), counted from the top-left, as 0x00RRGGBB.
    std::uint32_t Rgb(std::int64_t x, std::int64_t y) const {
        const std::size_t row = static_cast<std::size_t>(topDown ? y : height - 1 - y);
        const unsigned char* pixel =
            bits + row * Stride() + static_cast<std::size_t>(x) * (bitCount / 8);
        return (std::uint32_t{pixel[2]} << 16) | (std::uint32_t{pixel[1]} << 8) | pixel[0];
    }
};

#endif
