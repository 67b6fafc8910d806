// CreateDIBSection and CreateCompatibleBitmap.
#include "common/fault_injection.h"
#include "common/lack_of_memory.h"
#include "gdi/bitmap.h"
#include "gdi/device_context.h"
#include "gdi/handle_table.h"
#include "gdi/stock_objects.h"

using namespace win32::gdi;

namespace {

HBITMAP Insert(std::unique_ptr<Bitmap> bitmap) {
    return bitmap != nullptr ? static_cast<HBITMAP>(Objects().Insert(std::move(bitmap))) : nullptr;
}

bool IsKnownBitCount(WORD bitCount) {
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 || bitCount == 24 ||
           bitCount == 32;
}

} // namespace

HBITMAP WINAPI CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits,
                                HANDLE section, DWORD offset) try {
    if (bits != nullptr) {
        *bits = nullptr;
    }
    DWORD injected = 0;
    if (win32::internal::ShouldFail(win32::internal::FaultPoint::CreateDIBSection, injected)) {
        SetLastError(injected);
        return nullptr;
    }
    // The context only matters for palette colour tables, which 24 and 32-bit sections lack.
    if (dc != nullptr && Resolve<DeviceContext>(dc) == nullptr) {
        return nullptr;
    }
    if (info == nullptr || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER) ||
        info->bmiHeader.biPlanes != 1 || (usage != DIB_RGB_COLORS && usage != DIB_PAL_COLORS)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const BITMAPINFOHEADER& header = info->bmiHeader;
    if (!IsKnownBitCount(header.biBitCount)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Palette formats, bit fields and sections backed by a file mapping are not kept here.
    if ((header.biBitCount != 24 && header.biBitCount != 32) || header.biCompression != BI_RGB ||
        section != nullptr || offset != 0) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }
    // A negative height asks for top-down rows; INT_MIN has no positive counterpart.
    if (header.biHeight == INT32_MIN) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const bool topDown = header.biHeight < 0;
    std::unique_ptr<Bitmap> bitmap = Bitmap::Create(
        header.biWidth, topDown ? -header.biHeight : header.biHeight, header.biBitCount,
        topDown ? Bitmap::Layout::TopDown : Bitmap::Layout::BottomUp, true);
    if (bitmap == nullptr) {
        return nullptr;
    }
    void* pixels = bitmap->Bits();
    HBITMAP handle = Insert(std::move(bitmap));
    if (handle != nullptr && bits != nullptr) {
        *bits = pixels;
    }
    return handle;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HBITMAP WINAPI CreateCompatibleBitmap(HDC dc, int width, int height) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return nullptr;
    }
    if (width < 0 || height < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // An empty request gets the stock 1x1 monochrome bitmap, as on Win32.
    if (width == 0 || height == 0) {
        return DefaultBitmap();
    }
    // Compatible with a memory context means the format of its bitmap; a new memory context
    // holds the monochrome stock bitmap, so its compatible bitmaps are monochrome too.
    const bool monochrome = context->target == DeviceContext::Target::Memory &&
                            context->bitmap.object != nullptr &&
                            context->bitmap.object->BitsPerPixel() == 1;
    return Insert(
        Bitmap::Create(width, height, monochrome ? 1 : 32, Bitmap::Layout::TopDown, false));
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)
