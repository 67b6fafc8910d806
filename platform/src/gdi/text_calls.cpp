// Font creation and measuring: text metrics, extents, character widths and the face name.
#include "common/fault_injection.h"
#include "common/lack_of_memory.h"
#include "gdi/device_context.h"
#include "gdi/handle_table.h"
#include "gdi/text_arguments.h"
#include "gdi/text_metrics.h"
#include "gdi/text_renderer.h"

#include <algorithm>
#include <cstring>
#include <string_view>

using namespace win32::gdi;

namespace {

// The last character of the ANSI code page.
constexpr UINT lastAnsiCharacter = 0xFF;

BYTE Byte(DWORD value) {
    return static_cast<BYTE>(value);
}

// The face for a call on a range of characters, or null with the last error set.
FontFace* FaceForCharacters(HDC dc, UINT first, UINT last, const void* buffer) {
    DeviceContext* context = Resolve<DeviceContext>(dc);
    if (context == nullptr) {
        return nullptr;
    }
    if (buffer == nullptr || first > last || last > lastAnsiCharacter) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CurrentFace(*context);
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
    *metrics = TextMetricsOf(face->Metrics(), context->font.object->logFont);
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI GetTextExtentPoint32A(HDC dc, LPCSTR text, int length, LPSIZE size) {
    return GetTextExtentExPointA(dc, text, length, 0, nullptr, nullptr, size);
}

BOOL WINAPI GetTextExtentExPointA(HDC dc, LPCSTR text, int length, int maxExtent, LPINT fit,
                                  LPINT extents, LPSIZE size) try {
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
    // The extents of every character are reported; the fit counts those within maxExtent.
    const Spacing spacing{context->characterExtra, nullptr};
    std::int64_t width = 0;
    int fitted = 0;
    for (std::size_t index = 0; index < view.size(); ++index) {
        width += spacing.Advance(*face, view, index);
        if (extents != nullptr) {
            extents[index] = Saturated(width);
        }
        if (width <= maxExtent && fitted == static_cast<int>(index)) {
            ++fitted;
        }
    }
    if (fit != nullptr) {
        *fit = fitted;
    }
    size->cx = Saturated(width);
    size->cy = face->Height();
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI GetCharWidth32A(HDC dc, UINT first, UINT last, LPINT widths) try {
    FontFace* face = FaceForCharacters(dc, first, last, widths);
    if (face == nullptr) {
        return FALSE;
    }
    for (UINT character = first; character <= last; ++character) {
        widths[character - first] = face->Advance(static_cast<unsigned char>(character));
    }
    return TRUE;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(FALSE)

BOOL WINAPI GetCharABCWidthsA(HDC dc, UINT first, UINT last, LPABC widths) try {
    FontFace* face = FaceForCharacters(dc, first, last, widths);
    if (face == nullptr) {
        return FALSE;
    }
    for (UINT character = first; character <= last; ++character) {
        const GlyphMeasure& measure = face->MeasureOf(static_cast<unsigned char>(character));
        ABC& abc = widths[character - first];
        abc.abcA = measure.blackLeft;
        abc.abcB = static_cast<UINT>(measure.blackWidth);
        abc.abcC = measure.advance - measure.blackLeft - measure.blackWidth;
    }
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
