#include "Bitmap.h"

#include "ErrorReport.h"

namespace {

constexpr DWORD bitmapInfoHeaderSize = 40;

// The size query of GetWidth and GetHeight; a failure is reported at `checkLine`.
BITMAP QueryBitmap(HBITMAP bitmap, int checkLine) {
    BITMAP description{};
    // sizeof(BITMAP) is 32 on a 64-bit build, where the pixel pointer is 8 bytes; the 32-bit
    // build's 24 would be refused.
    if (GetObjectA(bitmap, sizeof(BITMAP), &description) == 0) {
        ReportWin32Error(frameworkSourceName, checkLine);
        return BITMAP{};
    }
    return description;
}

} // namespace

Bitmap::Bitmap() : handle(nullptr) {}

Bitmap::~Bitmap() {
    if (handle != nullptr) {
        DeleteObject(handle);
    }
}

int Bitmap::Create(int width, int height, void** bitsOut, WORD bitCount) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = bitmapInfoHeaderSize;
    info.bmiHeader.biWidth = width;
    // Positive: the rows are stored bottom-up.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bitCount;
    info.bmiHeader.biCompression = BI_RGB;

    HDC screen = GetDC(nullptr);
    HBITMAP created = CreateDIBSection(screen, &info, DIB_RGB_COLORS, bitsOut, nullptr, 0);
    // The screen's context is a common one that must be given back.
    ReleaseDC(nullptr, screen);
    if (created == nullptr) {
        return 0;
    }
    if (handle != nullptr) {
        DeleteObject(handle);
    }
    handle = created;
    return 1;
}

LONG Bitmap::GetWidth() const {
    return QueryBitmap(handle, bitmapWidthCheckLine).bmWidth;
}

LONG Bitmap::GetHeight() const {
    return QueryBitmap(handle, bitmapHeightCheckLine).bmHeight;
}

int Bitmap::Blit(const DeviceContext& destDC, int x, int y, DWORD rop) const {
    DeviceContext memory(CreateCompatibleDC(destDC.GetHandle()));
    SelectObject(memory.GetHandle(), handle);
    // Height before width, so a bitmap that cannot be queried reports its height check first.
    const LONG height = GetHeight();
    const LONG width = GetWidth();
    const BOOL copied =
        BitBlt(destDC.GetHandle(), x, y, width, height, memory.GetHandle(), 0, 0, rop);
    // Deleting the memory context also releases the bitmap selected into it.
    memory.Delete();
    return copied ? 1 : 0;
}

HBITMAP Bitmap::GetHandle() const {
    return handle;
}
