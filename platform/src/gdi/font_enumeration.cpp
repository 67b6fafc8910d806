// EnumFontFamiliesExA: the installed faces as fontconfig lists them, described as Win32
// describes TrueType fonts, to a callback that may stop the enumeration.
#include "common/lack_of_memory.h"
#include "gdi/device_context.h"
#include "gdi/font_face.h"
#include "gdi/font_matcher.h"
#include "gdi/handle_table.h"
#include "gdi/text_metrics.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

using namespace win32::gdi;

namespace {

// The code page bit of Latin 1 in a font signature: the one character set this layer draws.
constexpr DWORD latin1CodePage = 0x00000001;
constexpr LONG boldWeight = FW_SEMIBOLD;
constexpr char westernScript[] = "Western";

static_assert(offsetof(NEWTEXTMETRICA, ntmFlags) >= sizeof(TEXTMETRICA),
              "a NEWTEXTMETRICA starts with the fields of a TEXTMETRICA");

// Copies a string into a fixed field, cut to leave room for the terminating zero.
template <std::size_t capacity, class Character>
void CopyName(Character (&field)[capacity], std::string_view name) {
    const std::size_t copied = std::min(name.size(), capacity - 1);
    std::memcpy(field, name.data(), copied);
    field[copied] = '\0';
}

struct Description {
    ENUMLOGFONTEXA logFont{};
    NEWTEXTMETRICEXA metrics{};
    DWORD fontType = TRUETYPE_FONTTYPE;
};

// The face described at the default cell height; false when FreeType cannot open it.
bool Describe(const InstalledFace& installed, Description& description) {
    const std::shared_ptr<FontFace> face = FontFace::Open(installed.match, FontFace::Request{});
    if (face == nullptr) {
        return false;
    }
    const FaceMetrics& measured = face->Metrics();
    LOGFONTA& font = description.logFont.elfLogFont;
    font.lfHeight = measured.ascent + measured.descent;
    font.lfWidth = measured.averageWidth;
    font.lfWeight = installed.weight;
    font.lfItalic = installed.italic ? 1 : 0;
    font.lfCharSet = ANSI_CHARSET;
    font.lfPitchAndFamily = installed.fixedPitch ? FIXED_PITCH : VARIABLE_PITCH;
    CopyName(font.lfFaceName, installed.match.family);
    CopyName(description.logFont.elfFullName, installed.fullName);
    CopyName(description.logFont.elfStyle, installed.style);
    CopyName(description.logFont.elfScript, westernScript);

    NEWTEXTMETRICA& metrics = description.metrics.ntmTm;
    const TEXTMETRICA common = TextMetricsOf(measured, font);
    std::memcpy(&metrics, &common, sizeof common);
    metrics.ntmFlags =
        (installed.italic ? NTM_ITALIC : 0) | (installed.weight >= boldWeight ? NTM_BOLD : 0);
    if (metrics.ntmFlags == 0) {
        metrics.ntmFlags = NTM_REGULAR;
    }
    metrics.ntmSizeEM = static_cast<UINT>(measured.unitsPerEm);
    metrics.ntmCellHeight = static_cast<UINT>(measured.designCellHeight);
    metrics.ntmAvgWidth = static_cast<UINT>(measured.designAverageWidth);
    description.metrics.ntmFontSig.fsCsb[0] = latin1CodePage;
    description.fontType = installed.outline ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE;
    return true;
}

} // namespace

int WINAPI EnumFontFamiliesExA(HDC dc, LPLOGFONTA filter, FONTENUMPROCA callback, LPARAM data,
                               DWORD /*flags: reserved*/) try {
    if (Resolve<DeviceContext>(dc) == nullptr) {
        return 0;
    }
    if (filter == nullptr || callback == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    int answer = 1;
    if (filter->lfCharSet != DEFAULT_CHARSET && filter->lfCharSet != ANSI_CHARSET) {
        return answer;
    }
    const std::string_view name(
        filter->lfFaceName,
        std::find(filter->lfFaceName, filter->lfFaceName + LF_FACESIZE, '\0') - filter->lfFaceName);
    // Without a name each family is told once, by its regular face; with one, every style.
    std::string lastFamily;
    for (const InstalledFace& installed : ListFaces(name)) {
        if (name.empty() && installed.match.family == lastFamily) {
            continue;
        }
        lastFamily = installed.match.family;
        auto description = std::make_unique<Description>();
        if (!Describe(installed, *description)) {
            continue;
        }
        answer = callback(&description->logFont.elfLogFont,
                          reinterpret_cast<const TEXTMETRICA*>(&description->metrics),
                          description->fontType, data);
        if (answer == 0) {
            break;
        }
    }
    return answer;
}
WIN32_FAIL_ON_LACK_OF_MEMORY(0)
