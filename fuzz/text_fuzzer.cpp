// Drives text output with any fonts and any text: CreateFontA and CreateFontIndirectA with any
// parameters and face names (turned by any escapement), DrawTextA with any bytes, lengths,
// rectangles and flags, TextOutA and ExtTextOutA with any alignment, current position, extra
// space, options, rectangles and advances, extents with fit counts, character and ABC widths,
// metrics, face names and font enumeration with any filter, into bitmaps of every depth and
// layout and into the screen.
#include "dib_pixels.h"
#include "fuzz_check.h"
#include "fuzz_input.h"
#include "handle_pool.h"
#include "headless_display.h"

#include <win32_test.h>
#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int maxActions = 60;
constexpr std::size_t maxText = 400;
constexpr std::size_t faceBufferSize = 48;
constexpr unsigned char canary = 0xA5;
constexpr INT canaryValue = 0x5A5A5A5A;
constexpr std::size_t ansiCharacters = 256;
constexpr int maxEnumerated = 6;

struct Session {
    explicit Session(FuzzInput& in) : input(in) {}
    FuzzInput& input;
    HandlePool handles;
    HDC canvas = nullptr; // a memory context most calls draw into
    HDC screen = nullptr;
    std::map<HGDIOBJ, DibPixels> sections; // the canvas bitmaps that are DIB sections
};

HDC PickDc(Session& session) {
    FuzzInput& in = session.input;
    switch (in.Choice(4)) {
    case 0:
    case 1:
        return session.canvas;
    case 2:
        return session.screen;
    default:
        return session.handles.Pick<HDC>(in, HandleKind::DeviceContext);
    }
}

HFONT PickFont(Session& session) {
    return session.handles.Pick<HFONT>(session.input, HandleKind::GdiObject);
}

LPCSTR FaceName(FuzzInput& in) {
    switch (in.Choice(4)) {
    case 0:
        return in.OneOf<LPCSTR>({"Tahoma", "DejaVu Sans", "DejaVu Sans Mono", "DejaVu Serif", "",
                                 "Courier New", "Symbol"});
    case 1:
        return nullptr;
    default:
        return in.Text(48).c_str();
    }
}

int AnyHeight(FuzzInput& in) {
    return in.Flag() ? in.InRange(-40, 40) : in.Integer<int>();
}

void CreateFontAction(Session& session) {
    FuzzInput& in = session.input;
    HFONT font = nullptr;
    if (in.Flag()) {
        LOGFONTA description{};
        in.Bytes(&description, sizeof description);
        if (in.Flag()) {
            description.lfHeight = AnyHeight(in);
            description.lfWidth = AnyHeight(in);
        }
        font = CreateFontIndirectA(in.Choice(8) == 0 ? nullptr : &description);
    } else {
        const int height = AnyHeight(in);
        const int width = in.Flag() ? 0 : AnyHeight(in);
        font = CreateFontA(height, width, in.Integer<int>(), in.Integer<int>(),
                           in.Flag() ? FW_NORMAL : in.Integer<int>(), in.Integer<DWORD>(),
                           in.Integer<DWORD>(), in.Integer<DWORD>(), in.Integer<DWORD>(),
                           in.Integer<DWORD>(), in.Integer<DWORD>(), in.Integer<DWORD>(),
                           in.Integer<DWORD>(), FaceName(in));
    }
    session.handles.Add(HandleKind::GdiObject, font);
    if (font != nullptr && in.Flag()) {
        SelectObject(session.canvas, font);
    }
}

void FontObjectAction(Session& session) {
    FuzzInput& in = session.input;
    switch (in.Choice(4)) {
    case 0:
        SelectObject(PickDc(session), PickFont(session));
        break;
    case 1:
        DeleteObject(PickFont(session));
        break;
    case 2:
        SelectObject(PickDc(session),
                     GetStockObject(in.OneOf<int>({OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT,
                                                   SYSTEM_FONT, DEVICE_DEFAULT_FONT,
                                                   SYSTEM_FIXED_FONT, DEFAULT_GUI_FONT})));
        break;
    default: {
        LOGFONTA description{};
        GetObjectA(PickFont(session), in.Flag() ? sizeof description : in.InRange<int>(0, 8),
                   &description);
        break;
    }
    }
}

// A target of any depth and layout for the canvas: what is drawn lands in it.
void CanvasBitmapAction(Session& session) {
    FuzzInput& in = session.input;
    HBITMAP bitmap = nullptr;
    const int width = in.InRange(1, 320);
    const int height = in.InRange(1, 120);
    if (in.Choice(4) == 0) {
        bitmap = CreateCompatibleBitmap(session.canvas, width, height);
    } else {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = in.Flag() ? -height : height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = in.OneOf<WORD>({24, 32});
        void* bits = nullptr;
        bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (bitmap != nullptr) {
            session.sections[bitmap] =
                DibPixels{static_cast<const unsigned char*>(bits), width, height,
                          info.bmiHeader.biHeight < 0, info.bmiHeader.biBitCount};
        }
    }
    session.handles.Add(HandleKind::GdiObject, bitmap);
    SelectObject(session.canvas, bitmap);
}

void AttributeAction(Session& session) {
    FuzzInput& in = session.input;
    const HDC dc = PickDc(session);
    SetTextColor(dc, in.Integer<COLORREF>());
    SetBkColor(dc, in.Integer<COLORREF>());
    SetBkMode(dc, in.OneOf<int>({TRANSPARENT, OPAQUE, 0, 3}));
}

// Any bytes, and a length that names no more than the text holds: -1 up to its terminator, all
// of it, a part, or none.
struct Text {
    LPCSTR bytes;
    int length;
};

Text AnyText(FuzzInput& in) {
    if (in.Choice(16) == 0) {
        return {nullptr, in.OneOf<int>({0, -1, 5})};
    }
    // Plain bytes, or bytes around something that lays text out: tabs, breaks, prefixes.
    const std::string& text =
        in.Flag() ? in.Text(maxText)
                  : in.Keep(in.Text(8) +
                            in.OneOf<std::string>({"\t", "\r\n", "&", "&&", " ", "\n\n", "\\"}) +
                            in.Text(maxText));
    const int size = static_cast<int>(text.size());
    switch (in.Choice(4)) {
    case 0:
        return {text.c_str(), -1};
    case 1:
        return {text.c_str(), size};
    case 2:
        return {text.c_str(), in.InRange(0, size)};
    default:
        return {text.c_str(), in.Flag() ? 0 : -in.InRange(2, 1000)};
    }
}

int AnyEdge(FuzzInput& in) {
    return in.Flag() ? in.InRange(-50, 400) : in.Integer<int>();
}

UINT AnyFormat(FuzzInput& in) {
    if (in.Flag()) {
        return in.Integer<UINT>();
    }
    UINT format = 0;
    for (const UINT flag :
         {DT_CENTER, DT_RIGHT, DT_VCENTER, DT_BOTTOM, DT_WORDBREAK, DT_SINGLELINE, DT_EXPANDTABS,
          DT_NOCLIP, DT_CALCRECT, DT_NOPREFIX, DT_END_ELLIPSIS, DT_PATH_ELLIPSIS}) {
        if (in.Flag()) {
            format |= flag;
        }
    }
    return format;
}

// Every pixel of the canvas, when a DIB section of the input's is selected into it.
std::vector<std::uint32_t> CanvasPixels(const Session& session, HDC dc) {
    const auto found = session.sections.find(GetCurrentObject(dc, OBJ_BITMAP));
    if (dc != session.canvas || found == session.sections.end()) {
        return {};
    }
    const DibPixels& pixels = found->second;
    std::vector<std::uint32_t> all;
    for (LONG y = 0; y < pixels.height; ++y) {
        for (LONG x = 0; x < pixels.width; ++x) {
            all.push_back(pixels.Rgb(x, y));
        }
    }
    return all;
}

// Measuring draws nothing, and drawing stays inside the rectangle unless told not to clip.
void CheckDrawnOnlyWhereAllowed(const std::vector<std::uint32_t>& before,
                                const std::vector<std::uint32_t>& after, LONG width,
                                const RECT& box, UINT format) {
    if (before.empty() || (format & DT_NOCLIP) != 0) {
        return;
    }
    const bool measuring = (format & DT_CALCRECT) != 0;
    if (!measuring && (box.left > box.right || box.top > box.bottom)) {
        return;
    }
    for (std::size_t i = 0; i < before.size(); ++i) {
        const LONG x = static_cast<LONG>(i % static_cast<std::size_t>(width));
        const LONG y = static_cast<LONG>(i / static_cast<std::size_t>(width));
        const bool inside = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
        if (measuring || !inside) {
            FUZZ_CHECK(after[i] == before[i]);
        }
    }
}

void DrawTextAction(Session& session) {
    FuzzInput& in = session.input;
    const HDC dc = PickDc(session);
    const Text text = AnyText(in);
    RECT rect{AnyEdge(in), AnyEdge(in), AnyEdge(in), AnyEdge(in)};
    const RECT box = rect;
    const UINT format = AnyFormat(in);
    const std::vector<std::uint32_t> before = CanvasPixels(session, dc);
    DrawTextA(dc, text.bytes, text.length, in.Choice(16) == 15 ? nullptr : &rect, format);
    const std::vector<std::uint32_t> after = CanvasPixels(session, dc);
    if (!before.empty()) {
        const auto found = session.sections.find(GetCurrentObject(dc, OBJ_BITMAP));
        CheckDrawnOnlyWhereAllowed(before, after, found->second.width, box, format);
    }
}

void TextOutAction(Session& session) {
    FuzzInput& in = session.input;
    const HDC dc = PickDc(session);
    const Text text = AnyText(in);
    switch (in.Choice(3)) {
    case 0:
        TextOutA(dc, AnyEdge(in), AnyEdge(in), text.bytes, text.length);
        break;
    case 1: {
        SIZE size{};
        GetTextExtentPoint32A(dc, text.bytes, text.length, in.Flag() ? nullptr : &size);
        break;
    }
    default: {
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, in.Flag() ? nullptr : &metrics);
        break;
    }
    }
}

// Pixels that lie outside `box` (all of them when it is empty) are as they were.
void CheckUnchangedOutside(const std::vector<std::uint32_t>& before,
                           const std::vector<std::uint32_t>& after, LONG width, const RECT& box) {
    for (std::size_t i = 0; i < before.size(); ++i) {
        const LONG x = static_cast<LONG>(i % static_cast<std::size_t>(width));
        const LONG y = static_cast<LONG>(i / static_cast<std::size_t>(width));
        const bool inside = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
        if (!inside) {
            FUZZ_CHECK(after[i] == before[i]);
        }
    }
}

LONG CanvasWidth(const Session& session, HDC dc) {
    return session.sections.find(GetCurrentObject(dc, OBJ_BITMAP))->second.width;
}

void TextSettingsAction(Session& session) {
    FuzzInput& in = session.input;
    const HDC dc = PickDc(session);
    switch (in.Choice(3)) {
    case 0: {
        UINT align = 0;
        if (in.Flag()) {
            align = in.Integer<UINT>();
        } else {
            align = in.OneOf<UINT>({TA_LEFT, TA_RIGHT, TA_CENTER}) |
                    in.OneOf<UINT>({TA_TOP, TA_BOTTOM, TA_BASELINE}) |
                    (in.Flag() ? TA_UPDATECP : TA_NOUPDATECP);
        }
        SetTextAlign(dc, align);
        break;
    }
    case 1:
        SetTextCharacterExtra(dc, in.Flag() ? in.InRange(-5, 20) : in.Integer<int>());
        break;
    default:
        MoveToEx(dc, AnyEdge(in), AnyEdge(in), nullptr);
        break;
    }
}

// With ETO_CLIPPED nothing lands outside the rectangle, and ETO_OPAQUE fills only inside it.
void ExtTextOutAction(Session& session) {
    FuzzInput& in = session.input;
    const HDC dc = PickDc(session);
    const Text text = AnyText(in);
    RECT rect{AnyEdge(in), AnyEdge(in), AnyEdge(in), AnyEdge(in)};
    const bool withRect = in.Choice(4) != 0;
    const UINT options =
        in.Flag() ? in.Integer<UINT>()
                  : in.OneOf<UINT>({0, ETO_OPAQUE, ETO_CLIPPED, ETO_OPAQUE | ETO_CLIPPED});
    // Advances for every character the call may read, or none.
    std::vector<INT> advances;
    // A negative length stands for a count too large to be signed, which the call refuses.
    constexpr UINT beyondSignedCounts = 0x80000000u;
    const UINT length = text.length >= 0
                            ? static_cast<UINT>(text.length)
                            : (in.Flag() ? 0 : beyondSignedCounts + in.InRange<UINT>(0, 9));
    const bool withAdvances = text.bytes != nullptr && text.length > 0 && in.Flag();
    if (withAdvances) {
        for (int i = 0; i < text.length; ++i) {
            advances.push_back(in.Flag() ? in.InRange(-20, 40) : in.Integer<INT>());
        }
    }
    const std::vector<std::uint32_t> before = CanvasPixels(session, dc);
    ExtTextOutA(dc, AnyEdge(in), AnyEdge(in), options, withRect ? &rect : nullptr, text.bytes,
                length, withAdvances ? advances.data() : nullptr);
    if (!before.empty() && withRect && (options & ETO_CLIPPED) != 0) {
        CheckUnchangedOutside(before, CanvasPixels(session, dc), CanvasWidth(session, dc), rect);
    }
}

// Measuring draws nothing and fills no more of its buffers than the text has characters.
void MeasureAction(Session& session) {
    FuzzInput& in = session.input;
    const HDC dc = PickDc(session);
    const std::vector<std::uint32_t> before = CanvasPixels(session, dc);
    std::vector<INT> values(ansiCharacters + 4, canaryValue);
    std::size_t written = 0;
    switch (in.Choice(3)) {
    case 0: {
        const Text text = AnyText(in);
        values.assign(static_cast<std::size_t>(std::max(text.length, 0)) + 4, canaryValue);
        INT fit = -1;
        SIZE size{};
        const bool withFit = in.Flag();
        if (GetTextExtentExPointA(dc, text.bytes, text.length, in.Integer<int>(),
                                  withFit ? &fit : nullptr, in.Flag() ? values.data() : nullptr,
                                  in.Flag() ? &size : nullptr) &&
            withFit) {
            FUZZ_CHECK(fit >= 0 && fit <= text.length);
        }
        written = static_cast<std::size_t>(std::max(text.length, 0));
        break;
    }
    case 1: {
        const UINT first = in.Flag() ? in.InRange<UINT>(0, 300) : in.Integer<UINT>();
        const UINT last = in.Flag() ? in.InRange<UINT>(0, 300) : in.Integer<UINT>();
        if (GetCharWidth32A(dc, first, last, in.Choice(8) == 0 ? nullptr : values.data())) {
            written = last - first + 1;
            FUZZ_CHECK(written <= ansiCharacters);
        }
        break;
    }
    default: {
        const UINT first = in.InRange<UINT>(0, 300);
        const UINT last = in.InRange<UINT>(0, 300);
        std::vector<ABC> widths(ansiCharacters + 4, ABC{canaryValue, 0, canaryValue});
        if (GetCharABCWidthsA(dc, first, last, in.Choice(8) == 0 ? nullptr : widths.data())) {
            FUZZ_CHECK(last - first + 1 <= ansiCharacters);
            for (std::size_t i = last - first + 1; i < widths.size(); ++i) {
                FUZZ_CHECK(widths[i].abcA == canaryValue && widths[i].abcC == canaryValue);
            }
        }
        break;
    }
    }
    for (std::size_t i = written; i < values.size(); ++i) {
        FUZZ_CHECK(values[i] == canaryValue);
    }
    FUZZ_CHECK(CanvasPixels(session, dc) == before);
}

struct Enumeration {
    int calls = 0;
    int stopAt = 0;
};

int CALLBACK CountFace(const LOGFONTA* font, const TEXTMETRICA* metrics, DWORD, LPARAM data) {
    auto& enumeration = *reinterpret_cast<Enumeration*>(data);
    const auto* full = reinterpret_cast<const ENUMLOGFONTEXA*>(font);
    FUZZ_CHECK(std::memchr(font->lfFaceName, 0, LF_FACESIZE) != nullptr);
    FUZZ_CHECK(std::memchr(full->elfFullName, 0, LF_FULLFACESIZE) != nullptr);
    FUZZ_CHECK(std::memchr(full->elfStyle, 0, LF_FACESIZE) != nullptr);
    FUZZ_CHECK(metrics->tmHeight == metrics->tmAscent + metrics->tmDescent);
    ++enumeration.calls;
    return enumeration.calls >= enumeration.stopAt ? 0 : 1;
}

// The enumeration ends when the callback answers 0.
void EnumerateAction(Session& session) {
    FuzzInput& in = session.input;
    LOGFONTA filter{};
    if (in.Flag()) {
        in.Bytes(&filter, sizeof filter);
    } else {
        filter.lfCharSet = in.OneOf<BYTE>({DEFAULT_CHARSET, ANSI_CHARSET, SYMBOL_CHARSET});
        if (const LPCSTR face = FaceName(in)) {
            std::strncpy(filter.lfFaceName, face, LF_FACESIZE - 1);
        }
    }
    Enumeration enumeration;
    enumeration.stopAt = in.InRange(1, maxEnumerated);
    const int answer = EnumFontFamiliesExA(PickDc(session), in.Choice(8) == 0 ? nullptr : &filter,
                                           in.Choice(8) == 0 ? nullptr : &CountFace,
                                           reinterpret_cast<LPARAM>(&enumeration), 0);
    FUZZ_CHECK(enumeration.calls <= enumeration.stopAt);
    FUZZ_CHECK(enumeration.calls < enumeration.stopAt || answer == 0);
}

// The face name goes no further than the capacity it was given.
void TextFaceAction(Session& session) {
    FuzzInput& in = session.input;
    std::array<char, faceBufferSize> buffer{};
    buffer.fill(static_cast<char>(canary));
    const int capacity = in.InRange<int>(-2, faceBufferSize);
    const bool withBuffer = !in.Flag();
    GetTextFaceA(PickDc(session), capacity, withBuffer ? buffer.data() : nullptr);
    const std::size_t room = capacity > 0 ? static_cast<std::size_t>(capacity) : 0;
    for (std::size_t i = room; i < buffer.size(); ++i) {
        FUZZ_CHECK(static_cast<unsigned char>(buffer[i]) == canary);
    }
}

void ContextAction(Session& session) {
    FuzzInput& in = session.input;
    if (in.Flag()) {
        session.handles.Add(HandleKind::DeviceContext, CreateCompatibleDC(session.canvas));
    } else {
        DeleteDC(session.handles.Pick<HDC>(in, HandleKind::DeviceContext));
    }
}

using Action = void (*)(Session&);
const std::array<Action, 14> actions{&CreateFontAction,   &CreateFontAction,   &FontObjectAction,
                                     &CanvasBitmapAction, &AttributeAction,    &DrawTextAction,
                                     &DrawTextAction,     &TextOutAction,      &TextFaceAction,
                                     &ContextAction,      &TextSettingsAction, &ExtTextOutAction,
                                     &MeasureAction,      &EnumerateAction};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    UseHeadlessDisplay();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    win32test::ResetPlatform();
    FuzzInput input(data, size);
    Session session(input);
    session.screen = GetDC(nullptr);
    session.canvas = CreateCompatibleDC(session.screen);
    session.handles.Add(HandleKind::DeviceContext, session.canvas);
    CanvasBitmapAction(session);
    for (int done = 0; done < maxActions && !input.Exhausted(); ++done) {
        actions[static_cast<std::size_t>(input.Choice(actions.size()))](session);
    }
    // Every context given back and every object deleted leaves nothing alive.
    for (void* dc : session.handles.OfKind(HandleKind::DeviceContext)) {
        DeleteDC(static_cast<HDC>(dc));
    }
    ReleaseDC(nullptr, session.screen);
    for (void* object : session.handles.OfKind(HandleKind::GdiObject)) {
        DeleteObject(object);
    }
    FUZZ_CHECK(win32test::LiveGdiObjectCount() == 0);
    win32test::ResetPlatform();
    return 0;
}
