#include "gdi/text_metrics.h"

namespace win32::gdi {

namespace {

constexpr int screenDpi = 96;
constexpr BYTE familyMask = 0xF0;

} // namespace

TEXTMETRICA TextMetricsOf(const FaceMetrics& measured, const LOGFONTA& font) {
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
    auto pitchAndFamily = static_cast<BYTE>(font.lfPitchAndFamily & familyMask);
    if (!measured.fixedPitch) {
        pitchAndFamily |= TMPF_FIXED_PITCH;
    }
    if (measured.scalable) {
        pitchAndFamily |= TMPF_VECTOR | TMPF_TRUETYPE;
    }
    result.tmPitchAndFamily = pitchAndFamily;
    result.tmCharSet = font.lfCharSet == DEFAULT_CHARSET ? ANSI_CHARSET : font.lfCharSet;
    return result;
}

} // namespace win32::gdi
