// Font creation, text metrics and TextOutA.
#include "common/fault_injection.h"
#include "common/lack_of_memory.h"
#include "gdi/device_context.h"
#include "gdi/handle_table.h"
#include "gdi/text_renderer.h"

#include <algorithm>
#include <cstring>
#include <string_view>

using namespace win32::gdi;

namespace {

constexpr int screenDpi = 96;

BYTE Byte(DWORD value) {
    return static_cast<BYTE>(value);
}

// The text of an 8-bit call, or false when the arguments cannot name one.
bool TextOf(LPCSTR text, int length, std::string_view& view) {
    if (length < 0 || (text == nullptr && length > 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    view = std::string_view(text != nullptr ? text : "", static_cast<std::size_t>(length));
    return true;
}

} // namespace

HFONT WINAPI CreateFontIndirectA(const LOGFONTA* font) try {
    DWORD injected = 0;
    if (win32::internal::ShouldFail(win32::internal::FaultPoint::CreateFontA, injected)) {
        SetLastError(injected);
        return nullptr;
    }
    if (font == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    LOGFONTA description = *font;
    description.lfFaceName[LF_FACESIZE - 1] = '\0';
    return static_cast<HFONT>(Objects().Insert(std::make_unique<Font>(description)));
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

HFONT WINAPI CreateFontA(int height, int width, int escapement, int orientation, int weight,
                         DWORD italic, DWORD underline, DWORD strikeOut, DWORD charSet,
                         DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                         DWORD pitchAndFamily, LPCSTR faceName) try {
    LOGFONTA font{};
    font.lfHeight = height;
    font.lfWidth = width;
    font.lfEscapement = escapement;
    font.lfOrientation = orientation;
    font.lfWeight = weight;
    font.lfItalic = Byte(italic);
    font.lfUnderline = Byte(underline);
    font.lfStrikeOut = Byte(strikeOut);
    font.lfCharSet = Byte(charSet);
    font.lfOutPrecision = Byte(outPrecision);
    font.lfClipPrecision = Byte(clipPrecision);
    font.lfQuality = Byte(quality);
    font.lfPitchAndFamily = Byte(pitchAndFamily);
    if (faceName != nullptr) {
        // Longer names are cut to the 31 characters a LOGFONTA holds.
        std::strncpy(font.lfFaceName, faceName, LF_FACESIZE - 1);
    }
    return CreateFontIndirectA(&font);
}
WIN32_FAIL_ON_LACK_OF_MEMORY(nullptr)

BOOL WINAPI GetTextMetricsA(HDC dc, LPTEXTMETRICA metrics) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    if (metrics == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    FontFace* face = CurrentFace(*context);
    if (face == nullptr) {
        return FALSE;
    }
    const FaceMetrics& measured = face->Metrics();
    const LOGFONTA& font = context->font.object->logFont;
    TEXTMETRICA result{};
    result.tmHeight = measured.ascent + measured.descent;
    result.tmAscent = measured.ascent;
    result.tmDescent = measured.descent;
    result.tmInternalLeading = measured.internalLeading;
    result.tmExternalLeading = measured.externalLeading;
    result.tmAveCharWidth = measured.averageWidth;
    result.tmMaxCharWidth = measured.maximumWidth;
    result.tmWeight = font.lfWeight > 0 ? font.lfWeight : FW_NORMAL;
    result.tmOverhang = 0;
    result.tmDigitizedAspectX = screenDpi;
    result.tmDigitizedAspectY = screenDpi;
    result.tmFirstChar = 0x20;
    result.tmLastChar = 0xFF;
    result.tmDefaultChar = 0x1F;
    result.tmBreakChar = 0x20;
    result.tmItalic = font.lfItalic != 0 ? 1 : 0;
    result.tmUnderlined = font.lfUnderline != 0 ? 1 : 0;
    result.tmStruckOut = font.lfStrikeOut != 0 ? 1 : 0;
    BYTE pitchAndFamily = static_cast<BYTE>(font.lfPitchAndFamily & 0xF0);
    if (!measured.fixedPitch) {
        pitchAndFamily |= TMPF_FIXED_PITCH;
    }
    if (measured.scalable) {
        pitchAndFamily |= TMPF_VECTOR | TMPF_TRUETYPE;
    }
    result.tmPitchAndFamily = pitchAndFamily;
    result.tmCharSet = font.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : font.lfCharSet;
    *metrics = result;
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    std::string_view view;
    if (size == nullptr || !TextOf(text, length, view)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    FontFace* face = CurrentFace(*context);
    if (face == nullptr) {
        return FALSE;
    }
    const std::int64_t width = TextWidth(*face, view);
    size->cx = static_cast<LONG>(std::min<std::int64_t>(width, INT32_MAX));
    size->cy = face->Height();
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI TextOutA(HDC dc, int x, int y, LPCSTR text, int length) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return FALSE;
    }
    std::string_view view;
    if (!TextOf(text, length, view)) {
        return FALSE;
    }
    FontFace* face = CurrentFace(*context);
    if (face == nullptr) {
        return FALSE;
    }
    const raster::PixelTarget pixels = context->Pixels();
    TextPlacement placement;
    placement.left = context->PixelX(x);
    placement.top = context->PixelY(y);
    ForEachClipBox(*context, [&](const raster::Extent& clip) {
        placement.clip = raster::Bounds(pixels).Intersect(clip);
        DrawTextLine(*context, *face, pixels, view, placement);
    });
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

int WINAPI GetTextFaceA(HDC dc, int capacity, LPSTR name) try {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return 0;
    }
    FontFace* face = CurrentFace(*context);
    if (face == nullptr) {
        return 0;
    }
    const std::string& family = face->Family();
    // Without a buffer: the room the name needs, with its terminating zero.
    if (name == nullptr) {
        return static_cast<int>(family.size()) + 1;
    }
    if (capacity <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::size_t copied = std::min(family.size(), static_cast<std::size_t>(capacity) - 1);
    std::memcpy(name, family.data(), copied);
    name[copied] = '\0';
    return static_cast<int>(copied) + 1;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)
