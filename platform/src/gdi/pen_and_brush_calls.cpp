// The pens and brushes beyond CreatePen and CreateSolidBrush: from descriptions, extended pens,
// hatches and patterns.
#include "common/lack_of_memory.h"
#include "gdi/bitmap.h"
#include "gdi/brush_paint.h"
#include "gdi/handle_table.h"
#include "gdi/pen_and_brush.h"
#include "gdi/pen_stroke.h"

#include <memory>

using namespace win32::gdi;

namespace {

HBRUSH InsertBrush(std::unique_ptr<Brush> brush) {
    return static_cast<HBRUSH>(Objects().Insert(std::move(brush)));
}

HBRUSH HatchBrush(ULONG_PTR hatch, COLORREF colour) {
    if (!IsHatchStyle(hatch)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return InsertBrush(std::make_unique<Brush>(LOGBRUSH{BS_HATCHED, colour, hatch}));
}

// The brush keeps its own copy of the bitmap's pixels, as they are now.
HBRUSH PatternBrush(HBITMAP handle) {
    const Bitmap* bitmap = Resolve<Bitmap>(handle);
    if (bitmap == nullptr) {
        return nullptr;
    }
    const raster::PixelTarget pixels = bitmap->Target();
    auto brush =
        std::make_unique<Brush>(LOGBRUSH{BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(handle)});
    brush->patternWidth = pixels.width;
    brush->patternHeight = pixels.height;
    brush->patternMonochrome = bitmap->BitsPerPixel() == 1;
    brush->patternPixels.resize(static_cast<std::size_t>(pixels.width) *
                                static_cast<std::size_t>(pixels.height));
    std::size_t cell = 0;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            raster::ReadPixel(pixels, x, y, brush->patternPixels[cell++]);
        }
    }
    return InsertBrush(std::move(brush));
}

} // namespace

HPEN WINAPI CreatePenIndirect(const LOGPEN* description) try {
    if (description == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreatePen(static_cast<int>(description->lopnStyle), description->lopnWidth.x,
                     description->lopnColor);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HPEN WINAPI ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount,
                         const DWORD* styleLengths) try {
    const DWORD type = style & PS_TYPE_MASK;
    const DWORD lineStyle = style & PS_STYLE_MASK;
    const DWORD endCap = style & PS_ENDCAP_MASK;
    const DWORD join = style & PS_JOIN_MASK;
    const DWORD known = PS_TYPE_MASK | PS_STYLE_MASK | PS_ENDCAP_MASK | PS_JOIN_MASK;
    // Cosmetic pens are one pixel wide; user-defined dash lengths are not kept.
    if (brush == nullptr || (style & ~known) != 0 ||
        (type != PS_COSMETIC && type != PS_GEOMETRIC) || !IsDrawnPenStyle(lineStyle) ||
        endCap > PS_ENDCAP_FLAT || join > PS_JOIN_MITER || (type == PS_COSMETIC && width != 1) ||
        styleCount != 0 || styleLengths != nullptr || width > static_cast<DWORD>(INT32_MAX) ||
        (brush->lbStyle != BS_SOLID && brush->lbStyle != BS_NULL && brush->lbStyle != BS_HATCHED)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const DWORD drawnStyle = brush->lbStyle == BS_NULL ? PS_NULL : lineStyle;
    return CreatePen(static_cast<int>(drawnStyle), static_cast<int>(width), brush->lbColor);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HBRUSH WINAPI CreateHatchBrush(int hatch, COLORREF colour) try {
    return HatchBrush(static_cast<ULONG_PTR>(static_cast<unsigned>(hatch)), colour);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HBRUSH WINAPI CreatePatternBrush(HBITMAP bitmap) try { return PatternBrush(bitmap); }
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* description) try {
    if (description == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    switch (description->lbStyle) {
    case BS_SOLID:
        return CreateSolidBrush(description->lbColor);
    case BS_NULL:
        return InsertBrush(std::make_unique<Brush>(LOGBRUSH{BS_NULL, 0, 0}));
    case BS_HATCHED:
        return HatchBrush(description->lbHatch, description->lbColor);
    case BS_PATTERN:
        return PatternBrush(reinterpret_cast<HBITMAP>(description->lbHatch));
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)
