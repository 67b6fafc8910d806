// Reading the device-independent bitmaps that .bmp files and BITMAP resources hold. Every size
// and offset is checked against the bytes there are before anything is read, so a short,
// truncated or malformed file is refused rather than read past its end.
#ifndef TESSIVANE_GDI_BMP_FILE_H
#define TESSIVANE_GDI_BMP_FILE_H

#include "gdi/dib_format.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace win32::gdi {

// A checked DIB: its BITMAPINFO (header, masks and colour table, copied to aligned memory) and
// its pixels, which point into the bytes it was read from.
struct PackedDib {
    std::vector<std::uint32_t> infoStorage;
    DibFormat format;
    const std::uint8_t* bits = nullptr;

    const BITMAPINFO* Info() const {
        return reinterpret_cast<const BITMAPINFO*>(infoStorage.data());
    }
};

// A whole .bmp file: the BITMAPFILEHEADER, then the DIB with its pixels at bfOffBits. Nothing,
// with `error` set, for anything that is not a whole, well-formed file: ERROR_INVALID_DATA for
// bad headers, sizes and offsets, ERROR_NOT_SUPPORTED for compressed pixels (RLE, JPEG, PNG).
std::optional<PackedDib> ReadBmpFile(std::span<const std::uint8_t> bytes, DWORD& error);

// A BITMAP resource: the file without its BITMAPFILEHEADER, the pixels right after the colour
// table.
std::optional<PackedDib> ReadPackedDib(std::span<const std::uint8_t> bytes, DWORD& error);

} // namespace win32::gdi

#endif
