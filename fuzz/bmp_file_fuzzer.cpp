// Reads any bytes as a .bmp file and as a BITMAP resource: whatever the reader accepts must be
// readable to its last pixel, and drawing it or loading it as a bitmap must stay inside it.
#include "fuzz_check.h"
#include "headless_display.h"

#include "gdi/bmp_file.h"

#include <win32_test.h>
#include <windows.h>

#include <cstdint>
#include <span>

namespace {

// Reads every pixel, so that the sanitizers see any byte of them that lies outside the input.
void ReadEveryPixel(const win32::gdi::PackedDib& dib, std::span<const std::uint8_t> bytes) {
    const win32::gdi::DibFormat& format = dib.format;
    FUZZ_CHECK(dib.bits >= bytes.data() &&
               dib.bits + format.ImageBytes() <= bytes.data() + bytes.size());
    std::uint32_t mixed = 0;
    for (int scan = 0; scan < format.height; ++scan) {
        for (int x = 0; x < format.width; ++x) {
            mixed ^= format.Read(dib.bits + static_cast<std::size_t>(scan) * format.stride, x);
        }
    }
    FUZZ_CHECK((mixed & 0xFF000000) == 0);
}

void DrawSmall(const win32::gdi::PackedDib& dib) {
    HDC dc = CreateCompatibleDC(nullptr);
    const BITMAPINFO canvasInfo{{sizeof(BITMAPINFOHEADER), 8, 8, 1, 32, BI_RGB, 0, 0, 0, 0, 0}, {}};
    HBITMAP canvas = CreateDIBSection(nullptr, &canvasInfo, DIB_RGB_COLORS, nullptr, nullptr, 0);
    HGDIOBJ previous = SelectObject(dc, canvas);
    SetStretchBltMode(dc, HALFTONE);
    StretchDIBits(dc, 0, 0, 8, 8, 0, 0, dib.format.width, dib.format.height, dib.bits, dib.Info(),
                  DIB_RGB_COLORS, SRCCOPY);
    SelectObject(dc, previous);
    DeleteObject(canvas);
    DeleteDC(dc);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    UseHeadlessDisplay();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    win32test::ResetPlatform();
    const std::span<const std::uint8_t> bytes(data, size);
    DWORD error = 0;
    for (const bool whole : {true, false}) {
        const std::optional<win32::gdi::PackedDib> dib =
            whole ? win32::gdi::ReadBmpFile(bytes, error) : win32::gdi::ReadPackedDib(bytes, error);
        if (!dib.has_value()) {
            FUZZ_CHECK(error == ERROR_INVALID_DATA || error == ERROR_NOT_SUPPORTED);
            continue;
        }
        ReadEveryPixel(*dib, bytes);
        if (static_cast<std::uint64_t>(dib->format.width) * dib->format.height <= (1u << 16)) {
            DrawSmall(*dib);
        }
    }
    FUZZ_CHECK(win32test::LiveGdiObjectCount() == 0);
    return 0;
}
