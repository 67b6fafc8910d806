// The layout of device-independent bits as a BITMAPINFO describes them, checked before any
// byte is read, and the conversion of their pixels to and from 0x00RRGGBB colours.
#ifndef TESSIVANE_GDI_DIB_FORMAT_H
#define TESSIVANE_GDI_DIB_FORMAT_H

#include "gdi/raster.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace win32::gdi {

struct DibFormat {
    int width = 0;
    int height = 0; // always positive
    bool topDown = false;
    int bitCount = 0;
    DWORD compression = BI_RGB;
    // Red, green and blue masks of 16 and 32-bit pixels.
    std::uint32_t masks[3] = {0, 0, 0};
    // The colour table of 1, 4 and 8-bit pixels.
    std::vector<raster::Rgb> colours;
    // Bytes from one scan line to the next: whole 32-bit values.
    std::size_t stride = 0;

    std::size_t ImageBytes() const { return stride * static_cast<std::size_t>(height); }
    // The row from the top (0) of scan line `scan`, which counts in the order of the memory.
    int RowOfScan(int scan) const { return topDown ? scan : height - 1 - scan; }

    // Pixel `x` of the scan line starting at `line`; the caller keeps x inside the width.
    raster::Rgb Read(const std::uint8_t* line, int x) const;
    // Stores a colour as pixel `x`: the nearest colour of the table for palette formats.
    void Write(std::uint8_t* line, int x, raster::Rgb colour) const;
};

// The bytes of the header, masks and colour table a format's BITMAPINFO takes.
std::size_t InfoBytes(const DibFormat& format);

// The format of `info`, or nothing with `error` set: a header shorter than BITMAPINFOHEADER or
// longer than BITMAPV5HEADER,
// planes other than 1, an unknown bit count or compression, BI_BITFIELDS at depths other than
// 16 and 32 or with masks whose bits are not contiguous, a width not positive, a height of 0,
// a colour table larger than the depth allows, or an image larger than a bitmap may be.
// `infoBytes`, when given, bounds the bytes the header, masks and colour table may occupy.
std::optional<DibFormat> ReadDibFormat(const BITMAPINFO* info, UINT usage, DWORD& error,
                                       std::optional<std::size_t> infoBytes = std::nullopt);

// ReadDibFormat for a call given `bits` to read: nothing, with the last error set, when the
// format is bad or there are no bits.
std::optional<DibFormat> ReadDibFormatOfBits(const BITMAPINFO* info, UINT usage, const void* bits);

// The format GetDIBits writes at `bitCount` for a bitmap of the size given: the standard colour
// table for 1, 4 and 8 bits, the 5-5-5 layout for 16 bits unless `bitFields` asks for masks.
DibFormat StandardDibFormat(int width, int height, bool topDown, int bitCount, bool bitFields,
                            const std::uint32_t* masks);

// Writes the header, masks and colour table of `format` into `info` (header fields the
// caller's header had are kept where the format has nothing to say).
void WriteDibInfo(const DibFormat& format, BITMAPINFO* info);

} // namespace win32::gdi

#endif
