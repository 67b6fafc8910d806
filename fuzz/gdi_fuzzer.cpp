// Drives GDI with any sequence of calls: DIB sections and compatible bitmaps of any size and
// depth, memory, window and screen device contexts, pens of every style, solid, hatch and pattern
// brushes and stock objects selected into any context, every drawing mode (ROP2, fill mode, arc
// direction, brush origin, DC pen and brush colours), every drawing primitive and shape with any
// coordinates, counts and colours, block transfers
// between any two contexts (a context with itself included) and deletes in any order, with
// live, stale, wrong-kind and made-up handles.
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
#include <vector>

namespace {

constexpr int maxActions = 120;
// Large enough for the GDI records GetObjectA fills; any size up to it may be asked for.
constexpr std::size_t recordBufferSize = 64;
constexpr unsigned char canary = 0xA5;
// Bitmaps the layer would really allocate are kept this small, so one input stays fast and a
// few of them fit in memory; requests far beyond it still go through unchanged, to see them
// refused.
constexpr std::uint64_t allocatedBytesLimit = 4u << 20;
constexpr std::uint64_t refusedBytes = 1u << 30;
constexpr char className[] = "GdiFuzzWindow";
// Copies larger than this are made but not checked pixel by pixel.
constexpr std::int64_t maxCheckedPixels = 1 << 18;

struct Session {
    explicit Session(FuzzInput& in) : input(in) {}
    FuzzInput& input;
    HandlePool handles;
    std::map<HDC, HWND> windowContexts;    // from GetDC, with the window they came from
    std::map<HGDIOBJ, DibPixels> sections; // as CreateDIBSection described them
};

HDC PickDc(Session& session) {
    return session.handles.Pick<HDC>(session.input, HandleKind::DeviceContext);
}

HGDIOBJ PickObject(Session& session) {
    return session.handles.Pick<HGDIOBJ>(session.input, HandleKind::GdiObject);
}

HWND PickWindow(Session& session) {
    return session.handles.Pick<HWND>(session.input, HandleKind::Window);
}

COLORREF AnyColour(FuzzInput& in) {
    return in.Flag() ? in.OneOf<COLORREF>({RGB(0, 0, 0), RGB(255, 255, 255), CLR_INVALID})
                     : in.Integer<COLORREF>();
}

DWORD AnyRasterOperation(FuzzInput& in) {
    if (in.Flag()) {
        return in.OneOf<DWORD>({SRCCOPY, SRCPAINT, SRCAND, SRCINVERT, NOTSRCCOPY, DSTINVERT,
                                PATCOPY, BLACKNESS, WHITENESS});
    }
    return in.Integer<DWORD>();
}

int AnyCoordinate(FuzzInput& in) {
    return in.Flag() ? in.InRange(-16, 80) : in.Integer<int>();
}

// Bytes of pixels that a bitmap of this size would take, rows padded to 32 bits.
std::uint64_t PixelBytes(LONG width, LONG height, WORD bitCount) {
    const std::uint64_t across =
        static_cast<std::uint64_t>(width < 0 ? -std::int64_t{width} : width);
    const std::uint64_t down =
        static_cast<std::uint64_t>(height < 0 ? -std::int64_t{height} : height);
    const std::uint64_t bits = bitCount == 0 ? 32 : bitCount;
    return (across * bits + 31) / 32 * 4 * down;
}

// Shrinks the height of a request the layer would grant but that is too large to fuzz quickly.
LONG ShrunkHeight(LONG width, LONG height, WORD bitCount) {
    const std::uint64_t bytes = PixelBytes(width, height, bitCount);
    if (bytes <= allocatedBytesLimit || bytes >= refusedBytes) {
        return height;
    }
    const std::uint64_t rows = allocatedBytesLimit / PixelBytes(width, 1, bitCount);
    const LONG shrunk = static_cast<LONG>(rows > 0 ? rows : 1);
    return height < 0 ? -shrunk : shrunk;
}

void CreateDibSectionAction(Session& session) {
    FuzzInput& in = session.input;
    BITMAPINFO info{};
    BITMAPINFOHEADER& header = info.bmiHeader;
    header.biSize = in.Flag() ? in.Integer<DWORD>() : sizeof(BITMAPINFOHEADER);
    header.biWidth = in.Flag() ? in.InRange<LONG>(-2, 300) : in.Integer<LONG>();
    header.biHeight = in.Flag() ? in.InRange<LONG>(-300, 300) : in.Integer<LONG>();
    header.biPlanes = in.Flag() ? in.Integer<WORD>() : 1;
    header.biBitCount = in.Flag() ? in.Integer<WORD>() : in.OneOf<WORD>({24, 32});
    header.biCompression = in.Flag() ? in.Integer<DWORD>() : BI_RGB;
    header.biSizeImage = in.Integer<DWORD>();
    header.biClrUsed = in.Integer<DWORD>();
    header.biHeight = ShrunkHeight(header.biWidth, header.biHeight, header.biBitCount);
    void* bits = reinterpret_cast<void*>(std::uintptr_t{0xDEAD});
    const bool wantBits = !in.Flag();
    const HBITMAP bitmap = CreateDIBSection(
        in.Flag() ? nullptr : PickDc(session), in.Flag() ? nullptr : &info,
        in.Flag() ? DIB_RGB_COLORS : in.Integer<UINT>(), wantBits ? &bits : nullptr,
        in.Choice(8) == 0 ? reinterpret_cast<HANDLE>(in.Integer<std::intptr_t>()) : nullptr,
        in.Choice(8) == 0 ? in.Integer<DWORD>() : 0);
    if (bitmap == nullptr) {
        FUZZ_CHECK(!wantBits || bits == nullptr);
        return;
    }
    session.handles.Add(HandleKind::GdiObject, bitmap);
    if (!wantBits) {
        return;
    }
    // The memory handed out must hold every row of the layout the header describes.
    FUZZ_CHECK(bits != nullptr);
    const std::uint64_t size = PixelBytes(header.biWidth, header.biHeight, header.biBitCount);
    auto* bytes = static_cast<unsigned char*>(bits);
    bytes[0] = static_cast<unsigned char>(in.Integer<std::uint8_t>());
    bytes[size - 1] = static_cast<unsigned char>(in.Integer<std::uint8_t>());
    session.sections[bitmap] =
        DibPixels{bytes, header.biWidth, header.biHeight < 0 ? -header.biHeight : header.biHeight,
                  header.biHeight < 0, header.biBitCount};
}

void CreateCompatibleBitmapAction(Session& session) {
    FuzzInput& in = session.input;
    const int width = in.Flag() ? in.InRange(-2, 300) : in.Integer<int>();
    const int height = ShrunkHeight(width, in.Flag() ? in.InRange(-2, 300) : in.Integer<int>(), 32);
    session.handles.Add(HandleKind::GdiObject,
                        CreateCompatibleBitmap(PickDc(session), width, height));
}

LOGBRUSH AnyLogBrush(Session& session) {
    FuzzInput& in = session.input;
    const UINT style = in.Flag() ? in.InRange<UINT>(0, 4) : in.Integer<UINT>();
    const COLORREF colour = AnyColour(in);
    ULONG_PTR hatch = in.Flag() ? in.InRange<ULONG_PTR>(0, 6) : in.Integer<ULONG_PTR>();
    if (style == BS_PATTERN && in.Flag()) {
        hatch = reinterpret_cast<ULONG_PTR>(PickObject(session));
    }
    return LOGBRUSH{style, colour, hatch};
}

void CreateObjectAction(Session& session) {
    FuzzInput& in = session.input;
    HGDIOBJ made = nullptr;
    switch (in.Choice(8)) {
    case 0:
        made = CreatePen(in.Flag() ? in.InRange(0, 8) : in.Integer<int>(),
                         in.Flag() ? in.InRange(0, 5) : in.Integer<int>(), AnyColour(in));
        break;
    case 1:
        made = CreateSolidBrush(AnyColour(in));
        break;
    case 2:
        made = CreateHatchBrush(in.Flag() ? in.InRange(-1, 6) : in.Integer<int>(), AnyColour(in));
        break;
    case 3:
        made = CreatePatternBrush(static_cast<HBITMAP>(PickObject(session)));
        break;
    case 4: {
        const LOGBRUSH brush = AnyLogBrush(session);
        made = CreateBrushIndirect(in.Flag() ? nullptr : &brush);
        break;
    }
    case 5: {
        const LOGPEN pen{in.Flag() ? in.InRange<UINT>(0, 8) : in.Integer<UINT>(),
                         POINT{in.Flag() ? in.InRange(-1, 9) : in.Integer<int>(), 0},
                         AnyColour(in)};
        made = CreatePenIndirect(in.Flag() ? nullptr : &pen);
        break;
    }
    case 6: {
        const DWORD style =
            in.Flag() ? (in.OneOf<DWORD>({PS_COSMETIC, PS_GEOMETRIC}) | in.InRange<DWORD>(0, 8) |
                         in.OneOf<DWORD>({PS_ENDCAP_ROUND, PS_ENDCAP_SQUARE, PS_ENDCAP_FLAT}) |
                         in.OneOf<DWORD>({PS_JOIN_ROUND, PS_JOIN_BEVEL, PS_JOIN_MITER}))
                      : in.Integer<DWORD>();
        const LOGBRUSH brush = AnyLogBrush(session);
        const DWORD lengths[2] = {in.Integer<DWORD>(), in.Integer<DWORD>()};
        const bool withLengths = in.Choice(4) == 0;
        made = ExtCreatePen(style, in.Flag() ? in.InRange<DWORD>(0, 9) : in.Integer<DWORD>(),
                            in.Choice(8) == 0 ? nullptr : &brush, withLengths ? 2 : 0,
                            withLengths ? lengths : nullptr);
        break;
    }
    default:
        made = GetStockObject(in.Flag() ? in.InRange(0, 20) : in.Integer<int>());
        break;
    }
    session.handles.Add(HandleKind::GdiObject, made);
}

void ContextAction(Session& session) {
    FuzzInput& in = session.input;
    switch (in.Choice(5)) {
    case 0:
        session.handles.Add(HandleKind::DeviceContext, CreateCompatibleDC(PickDc(session)));
        break;
    case 1:
        DeleteDC(PickDc(session));
        break;
    case 2: {
        const HWND window = in.Flag() ? nullptr : PickWindow(session);
        const HDC dc = GetDC(window);
        if (dc != nullptr) {
            session.handles.Add(HandleKind::DeviceContext, dc);
            session.windowContexts[dc] = window;
        }
        break;
    }
    case 3:
        ReleaseDC(PickWindow(session), PickDc(session));
        break;
    default: {
        const HDC dc = PickDc(session);
        const auto found = session.windowContexts.find(dc);
        ReleaseDC(found != session.windowContexts.end() ? found->second : nullptr, dc);
        break;
    }
    }
}

void WindowAction(Session& session) {
    FuzzInput& in = session.input;
    if (in.Flag()) {
        DestroyWindow(PickWindow(session));
        return;
    }
    const DWORD style = in.Flag() ? WS_SYSMENU : in.Bits();
    const HWND window = CreateWindowExA(
        0, className, "GDI", style, 0, 0, in.InRange(-10, 400), in.InRange(-10, 400),
        in.Flag() ? PickWindow(session) : nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    session.handles.Add(HandleKind::Window, window);
    if (window != nullptr && in.Flag()) {
        ShowWindow(window, SW_SHOW);
    }
}

void SelectAction(Session& session) {
    FuzzInput& in = session.input;
    const HDC dc = PickDc(session);
    // Anything can be selected, a context or a window included.
    HGDIOBJ object = PickObject(session);
    if (in.Choice(6) == 0) {
        object = session.handles.Pick<HGDIOBJ>(
            in, static_cast<HandleKind>(in.Choice(static_cast<int>(HandleKind::Count))));
    }
    const HGDIOBJ previous = SelectObject(dc, object);
    if (previous != nullptr && previous != HGDI_ERROR && in.Flag()) {
        SelectObject(dc, previous);
    }
}

void DeleteAction(Session& session) {
    FuzzInput& in = session.input;
    const HGDIOBJ object = in.Flag() ? PickObject(session) : PickDc(session);
    const bool wasSection = session.sections.count(object) != 0;
    if (DeleteObject(object) && wasSection) {
        session.sections.erase(object);
    }
}

// What GetObjectA reports fits the size asked for, and matches how the section was made.
void DescribeAction(Session& session) {
    FuzzInput& in = session.input;
    const HGDIOBJ object = PickObject(session);
    std::array<unsigned char, recordBufferSize> buffer{};
    buffer.fill(canary);
    const int size = in.InRange<int>(-4, recordBufferSize);
    const bool withBuffer = !in.Flag();
    const int written = GetObjectA(object, size, withBuffer ? buffer.data() : nullptr);
    if (withBuffer) {
        const std::size_t room = written > 0 ? static_cast<std::size_t>(written) : 0;
        FUZZ_CHECK(written <= (size > 0 ? size : 0));
        for (std::size_t i = room; i < buffer.size(); ++i) {
            FUZZ_CHECK(buffer[i] == canary);
        }
    }
    const auto section = session.sections.find(object);
    if (withBuffer && section != session.sections.end() && written == sizeof(BITMAP)) {
        BITMAP description{};
        std::memcpy(&description, buffer.data(), sizeof description);
        FUZZ_CHECK(description.bmBits == section->second.bits);
        FUZZ_CHECK(description.bmWidth == section->second.width);
        FUZZ_CHECK(description.bmHeight == section->second.height);
        FUZZ_CHECK(description.bmBitsPixel == section->second.bitCount);
    }
    GetObjectType(object);
    GetCurrentObject(PickDc(session), in.Flag() ? in.InRange<UINT>(0, 12) : in.Integer<UINT>());
}

void AttributeAction(Session& session) {
    FuzzInput& in = session.input;
    const HDC dc = PickDc(session);
    POINT point{};
    switch (in.Choice(9)) {
    case 3:
        SetROP2(dc, in.Flag() ? in.InRange(R2_BLACK, R2_WHITE) : in.Integer<int>());
        GetROP2(dc);
        break;
    case 4:
        SetPolyFillMode(dc, in.Flag() ? in.OneOf<int>({ALTERNATE, WINDING}) : in.Integer<int>());
        GetPolyFillMode(dc);
        break;
    case 5:
        SetArcDirection(dc, in.Flag() ? in.OneOf<int>({AD_COUNTERCLOCKWISE, AD_CLOCKWISE})
                                      : in.Integer<int>());
        GetArcDirection(dc);
        break;
    case 6:
        SetBrushOrgEx(dc, AnyCoordinate(in), AnyCoordinate(in), in.Flag() ? &point : nullptr);
        GetBrushOrgEx(dc, in.Flag() ? &point : nullptr);
        break;
    case 7:
        SetDCBrushColor(dc, AnyColour(in));
        SetDCPenColor(dc, AnyColour(in));
        GetDCBrushColor(dc);
        GetDCPenColor(dc);
        break;
    case 8:
        GetCurrentPositionEx(dc, in.Flag() ? &point : nullptr);
        break;
    case 0:
        SetTextColor(dc, AnyColour(in));
        GetTextColor(dc);
        break;
    case 1:
        SetBkColor(dc, AnyColour(in));
        GetBkColor(dc);
        break;
    default:
        SetBkMode(dc, in.Flag() ? in.OneOf<int>({TRANSPARENT, OPAQUE}) : in.Integer<int>());
        GetBkMode(dc);
        break;
    }
}

// The coordinate mapping and the saved states of a context, and whole-window contexts.
void CoordinateAction(Session& session) {
    FuzzInput& in = session.input;
    const HDC dc = PickDc(session);
    POINT point{};
    switch (in.Choice(5)) {
    case 0:
        SetViewportOrgEx(dc, in.Flag() ? in.InRange(-50, 50) : AnyCoordinate(in),
                         in.Flag() ? in.InRange(-50, 50) : AnyCoordinate(in),
                         in.Flag() ? &point : nullptr);
        break;
    case 1:
        OffsetWindowOrgEx(dc, in.InRange(-50, 50), in.InRange(-50, 50), &point);
        break;
    case 2: {
        const int depth = SaveDC(dc);
        FUZZ_CHECK(depth >= 0);
        break;
    }
    case 3:
        RestoreDC(dc, in.Flag() ? in.InRange(-3, 3) : in.Integer<int>());
        break;
    default: {
        const HWND window = PickWindow(session);
        const HDC whole = GetWindowDC(window);
        if (whole != nullptr) {
            session.handles.Add(HandleKind::DeviceContext, whole);
            session.windowContexts[whole] = window;
            FUZZ_CHECK(WindowFromDC(whole) == window);
        }
        break;
    }
    }
    SetMapMode(dc, in.Flag() ? MM_TEXT : in.Integer<int>());
    POINT points[2] = {{AnyCoordinate(in), AnyCoordinate(in)}, {0, 0}};
    const POINT original = points[0];
    // A point taken to the device and back is the point it was.
    if (LPtoDP(dc, points, 2) && DPtoLP(dc, points, 2)) {
        FUZZ_CHECK(points[0].x == original.x && points[0].y == original.y);
    }
}

HRGN AnyRegion(Session& session) {
    FuzzInput& in = session.input;
    switch (in.Choice(4)) {
    case 0:
        return CreateRectRgn(AnyCoordinate(in), AnyCoordinate(in), AnyCoordinate(in),
                             AnyCoordinate(in));
    case 1:
        return CreateEllipticRgn(AnyCoordinate(in), AnyCoordinate(in), AnyCoordinate(in),
                                 AnyCoordinate(in));
    case 2:
        return CreateRoundRectRgn(AnyCoordinate(in), AnyCoordinate(in), AnyCoordinate(in),
                                  AnyCoordinate(in), AnyCoordinate(in), AnyCoordinate(in));
    default: {
        std::array<POINT, 8> points{};
        for (POINT& point : points) {
            point = POINT{AnyCoordinate(in), AnyCoordinate(in)};
        }
        return CreatePolygonRgn(points.data(), in.InRange(0, 8),
                                in.Flag() ? in.OneOf<int>({ALTERNATE, WINDING})
                                          : in.Integer<int>());
    }
    }
}

// Regions made, combined and asked, painted, and chosen as clips in every mode.
void RegionAction(Session& session) {
    FuzzInput& in = session.input;
    const HRGN picked = static_cast<HRGN>(PickObject(session));
    const HDC dc = PickDc(session);
    switch (in.Choice(6)) {
    case 0:
        session.handles.Add(HandleKind::GdiObject, AnyRegion(session));
        break;
    case 1: {
        const int complexity = CombineRgn(
            picked, static_cast<HRGN>(PickObject(session)), static_cast<HRGN>(PickObject(session)),
            in.Flag() ? in.InRange(RGN_AND, RGN_COPY) : in.Integer<int>());
        RECT box{};
        if (complexity != ERROR) {
            FUZZ_CHECK(GetRgnBox(picked, &box) == complexity);
            FUZZ_CHECK((complexity == NULLREGION) == (box.right <= box.left));
        }
        break;
    }
    case 2: {
        OffsetRgn(picked, in.InRange(-40, 40), in.InRange(-40, 40));
        RECT box{};
        // Every point of a region lies inside its box.
        if (GetRgnBox(picked, &box) > NULLREGION) {
            const int x = AnyCoordinate(in);
            const int y = AnyCoordinate(in);
            if (PtInRegion(picked, x, y)) {
                FUZZ_CHECK(x >= box.left && x < box.right && y >= box.top && y < box.bottom);
            }
        }
        const RECT rect{AnyCoordinate(in), AnyCoordinate(in), AnyCoordinate(in), AnyCoordinate(in)};
        RectInRegion(picked, &rect);
        EqualRgn(picked, static_cast<HRGN>(PickObject(session)));
        break;
    }
    case 3:
        switch (in.Choice(4)) {
        case 0:
            FillRgn(dc, picked, static_cast<HBRUSH>(PickObject(session)));
            break;
        case 1:
            FrameRgn(dc, picked, static_cast<HBRUSH>(PickObject(session)), in.InRange(-1, 6),
                     in.InRange(-1, 6));
            break;
        case 2:
            PaintRgn(dc, picked);
            break;
        default:
            InvertRgn(dc, picked);
            break;
        }
        break;
    case 4:
        ExtSelectClipRgn(dc, in.Flag() ? nullptr : picked,
                         in.Flag() ? in.InRange(RGN_AND, RGN_COPY) : in.Integer<int>());
        break;
    default: {
        switch (in.Choice(3)) {
        case 0:
            IntersectClipRect(dc, AnyCoordinate(in), AnyCoordinate(in), AnyCoordinate(in),
                              AnyCoordinate(in));
            break;
        case 1:
            ExcludeClipRect(dc, AnyCoordinate(in), AnyCoordinate(in), AnyCoordinate(in),
                            AnyCoordinate(in));
            break;
        default:
            OffsetClipRgn(dc, in.InRange(-40, 40), in.InRange(-40, 40));
            break;
        }
        RECT box{};
        const int complexity = GetClipBox(dc, &box);
        // A point drawn may be drawn only inside the clip box.
        const int x = AnyCoordinate(in);
        const int y = AnyCoordinate(in);
        if (complexity != ERROR && PtVisible(dc, x, y) == TRUE) {
            FUZZ_CHECK(x >= box.left && x < box.right && y >= box.top && y < box.bottom);
        }
        break;
    }
    }
}

// The DIB section selected into a context, when it is one the input made.
const DibPixels* SectionIn(Session& session, HDC dc) {
    const auto found = session.sections.find(GetCurrentObject(dc, OBJ_BITMAP));
    return found != session.sections.end() ? &found->second : nullptr;
}

// The context's clip region (device coordinates are the bitmap's for memory contexts), or null
// when nothing clips it; the caller deletes it.
HRGN ClipOf(HDC dc) {
    HRGN clip = CreateRectRgn(0, 0, 0, 0);
    if (GetClipRgn(dc, clip) != 1) {
        DeleteObject(clip);
        return nullptr;
    }
    return clip;
}

// A solid brush fills every pixel of the rectangle that lies on the bitmap and in the clip,
// right and bottom edges excluded. FillRect copies the brush whatever the context's ROP2, so
// this holds under every mix. (The DC brush paints in the context's colour, not its own.)
void CheckFilled(Session& session, HDC dc, const RECT& rect, HBRUSH brush) {
    const DibPixels* pixels = SectionIn(session, dc);
    LOGBRUSH description{};
    if (pixels == nullptr || rect.left > rect.right || rect.top > rect.bottom ||
        GetObjectType(brush) != OBJ_BRUSH ||
        GetObjectA(brush, sizeof description, &description) != sizeof description ||
        description.lbStyle != BS_SOLID || brush == GetStockObject(DC_BRUSH)) {
        return;
    }
    // The rectangle is in logical coordinates; the pixels are checked where they land.
    POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    LPtoDP(dc, corners, 2);
    const RECT area{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
    if (area.left > area.right || area.top > area.bottom) {
        return;
    }
    const COLORREF colour = description.lbColor;
    const std::uint32_t rgb = (std::uint32_t{GetRValue(colour)} << 16) |
                              (std::uint32_t{GetGValue(colour)} << 8) | GetBValue(colour);
    const HRGN clip = ClipOf(dc);
    for (std::int64_t y = std::max<std::int64_t>(area.top, 0);
         y < std::min<std::int64_t>(area.bottom, pixels->height); ++y) {
        for (std::int64_t x = std::max<std::int64_t>(area.left, 0);
             x < std::min<std::int64_t>(area.right, pixels->width); ++x) {
            if (clip == nullptr || PtInRegion(clip, static_cast<int>(x), static_cast<int>(y))) {
                FUZZ_CHECK(pixels->Rgb(x, y) == rgb);
            }
        }
    }
    if (clip != nullptr) {
        DeleteObject(clip);
    }
}

struct Transfer {
    HDC destination = nullptr;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    HDC source = nullptr;
    int sourceX = 0;
    int sourceY = 0;
    DWORD rop = 0;
};

struct ExpectedPixel {
    std::int64_t x;
    std::int64_t y;
    std::uint32_t rgb;
};

// What a plain copy between two DIB sections must leave in the destination: every pixel whose
// source lies on the source bitmap, as the source was before the copy (so a copy within one
// bitmap that overlaps itself copies what was there, not what it has just written).
std::vector<ExpectedPixel> ExpectedCopy(Session& session, const Transfer& transfer) {
    const DibPixels* to = SectionIn(session, transfer.destination);
    const DibPixels* from = SectionIn(session, transfer.source);
    if (transfer.rop != SRCCOPY || transfer.width <= 0 || transfer.height <= 0 || to == nullptr ||
        from == nullptr) {
        return {};
    }
    // Each corner in its own context's pixels.
    POINT at{transfer.x, transfer.y};
    POINT sourceAt{transfer.sourceX, transfer.sourceY};
    LPtoDP(transfer.destination, &at, 1);
    LPtoDP(transfer.source, &sourceAt, 1);
    const std::int64_t shiftX = std::int64_t{sourceAt.x} - at.x;
    const std::int64_t shiftY = std::int64_t{sourceAt.y} - at.y;
    const std::int64_t left = std::max<std::int64_t>({at.x, 0, -shiftX});
    const std::int64_t right = std::min<std::int64_t>(
        {std::int64_t{at.x} + transfer.width, to->width, from->width - shiftX});
    const std::int64_t top = std::max<std::int64_t>({at.y, 0, -shiftY});
    const std::int64_t bottom = std::min<std::int64_t>(
        {std::int64_t{at.y} + transfer.height, to->height, from->height - shiftY});
    std::vector<ExpectedPixel> expected;
    if (right <= left || bottom <= top || (right - left) * (bottom - top) > maxCheckedPixels) {
        return expected;
    }
    const HRGN clip = ClipOf(transfer.destination);
    for (std::int64_t y = top; y < bottom; ++y) {
        for (std::int64_t x = left; x < right; ++x) {
            if (clip == nullptr || PtInRegion(clip, static_cast<int>(x), static_cast<int>(y))) {
                expected.push_back(ExpectedPixel{x, y, from->Rgb(x + shiftX, y + shiftY)});
            }
        }
    }
    if (clip != nullptr) {
        DeleteObject(clip);
    }
    return expected;
}

void DrawAction(Session& session) {
    FuzzInput& in = session.input;
    const HDC dc = PickDc(session);
    switch (in.Choice(6)) {
    case 0: {
        const RECT rect{AnyCoordinate(in), AnyCoordinate(in), AnyCoordinate(in), AnyCoordinate(in)};
        // A small number names a system colour.
        const HBRUSH brush = in.Flag() ? reinterpret_cast<HBRUSH>(in.InRange<std::intptr_t>(0, 40))
                                       : static_cast<HBRUSH>(PickObject(session));
        const RECT* const area = in.Choice(8) == 7 ? nullptr : &rect;
        if (FillRect(dc, area, brush) != 0 && area != nullptr) {
            CheckFilled(session, dc, rect, brush);
        }
        break;
    }
    case 1:
        Rectangle(dc, AnyCoordinate(in), AnyCoordinate(in), AnyCoordinate(in), AnyCoordinate(in));
        break;
    case 2: {
        const int x = AnyCoordinate(in);
        const int y = AnyCoordinate(in);
        if (in.Flag()) {
            // SetPixelV remembers the last context it drew into; whatever happened since, it
            // takes the handles every other call takes, and draws what SetPixel would.
            const COLORREF colour = AnyColour(in);
            const bool drawn = SetPixelV(dc, x, y, colour) != FALSE;
            const DWORD type = GetObjectType(dc);
            FUZZ_CHECK(drawn == (type == OBJ_DC || type == OBJ_MEMDC));
            const COLORREF read = drawn ? GetPixel(dc, x, y) : CLR_INVALID;
            if (read != CLR_INVALID) {
                FUZZ_CHECK(SetPixel(dc, x, y, colour) == read);
            }
            break;
        }
        // A pixel that was set reads back as the colour SetPixel said it became.
        const COLORREF set = SetPixel(dc, x, y, AnyColour(in));
        if (set != CLR_INVALID) {
            FUZZ_CHECK(GetPixel(dc, x, y) == set);
        }
        break;
    }
    case 3: {
        POINT previous{};
        MoveToEx(dc, AnyCoordinate(in), AnyCoordinate(in), in.Flag() ? nullptr : &previous);
        LineTo(dc, AnyCoordinate(in), AnyCoordinate(in));
        break;
    }
    case 4:
        PatBlt(dc, AnyCoordinate(in), AnyCoordinate(in), AnyCoordinate(in), AnyCoordinate(in),
               AnyRasterOperation(in));
        break;
    default: {
        // From any context to any other, or to itself, overlapping.
        Transfer transfer;
        transfer.destination = dc;
        transfer.x = AnyCoordinate(in);
        transfer.y = AnyCoordinate(in);
        transfer.width = AnyCoordinate(in);
        transfer.height = AnyCoordinate(in);
        transfer.source = in.Flag() ? dc : PickDc(session);
        transfer.sourceX = AnyCoordinate(in);
        transfer.sourceY = AnyCoordinate(in);
        transfer.rop = AnyRasterOperation(in);
        const std::vector<ExpectedPixel> expected = ExpectedCopy(session, transfer);
        if (BitBlt(transfer.destination, transfer.x, transfer.y, transfer.width, transfer.height,
                   transfer.source, transfer.sourceX, transfer.sourceY, transfer.rop)) {
            const DibPixels* written = SectionIn(session, transfer.destination);
            for (const ExpectedPixel& pixel : expected) {
                FUZZ_CHECK(written->Rgb(pixel.x, pixel.y) == pixel.rgb);
            }
        }
        GdiFlush();
        break;
    }
    }
}

constexpr int mostShapePoints = 12;

// Points for the shape calls: any coordinates, and a count that may be anything, but never
// reaches past the points the array holds.
struct ShapePoints {
    std::array<POINT, mostShapePoints> points{};
    int count = 0;
};

ShapePoints AnyPoints(FuzzInput& in) {
    ShapePoints shape;
    for (POINT& point : shape.points) {
        point = POINT{AnyCoordinate(in), AnyCoordinate(in)};
    }
    shape.count = in.Flag() ? in.InRange(-2, mostShapePoints) : in.InRange(-100, 0);
    return shape;
}

// Lines, figures, arcs, curves and edges with any coordinates, counts and splits into parts.
void ShapeAction(Session& session) {
    FuzzInput& in = session.input;
    const HDC dc = PickDc(session);
    const ShapePoints shape = AnyPoints(in);
    const POINT* points = in.Choice(10) == 0 ? nullptr : shape.points.data();
    const DWORD count = shape.count < 0 ? 0 : static_cast<DWORD>(shape.count);
    // Two parts that together never ask for more points than there are.
    const int first = in.InRange(-1, mostShapePoints / 2);
    const int second = in.InRange(-1, mostShapePoints / 2);
    const INT counts[2] = {first, second};
    const DWORD lineCounts[2] = {first < 0 ? 0 : static_cast<DWORD>(first),
                                 second < 0 ? 0 : static_cast<DWORD>(second)};
    const int parts = in.InRange(0, 2);
    const RECT rect{AnyCoordinate(in), AnyCoordinate(in), AnyCoordinate(in), AnyCoordinate(in)};
    switch (in.Choice(15)) {
    case 14: {
        RECT edged = rect;
        DrawEdge(dc, in.Flag() ? &edged : nullptr,
                 in.Flag() ? in.OneOf<UINT>({EDGE_RAISED, EDGE_SUNKEN, EDGE_ETCHED, EDGE_BUMP})
                           : in.Integer<UINT>(),
                 in.Flag()
                     ? (in.InRange<UINT>(0, BF_RECT) | (in.Flag() ? BF_MIDDLE | BF_ADJUST : 0) |
                        in.OneOf<UINT>({0, BF_FLAT, BF_MONO, BF_SOFT}))
                     : in.Integer<UINT>());
        break;
    }
    case 12: {
        const int startX = AnyCoordinate(in);
        const int startY = AnyCoordinate(in);
        const int endX = AnyCoordinate(in);
        const int endY = AnyCoordinate(in);
        const auto figure = in.OneOf({&Arc, &ArcTo, &Pie, &Chord});
        figure(dc, rect.left, rect.top, rect.right, rect.bottom, startX, startY, endX, endY);
        break;
    }
    case 13:
        AngleArc(dc, AnyCoordinate(in), AnyCoordinate(in),
                 in.Flag() ? in.InRange<DWORD>(0, 60) : in.Integer<DWORD>(),
                 static_cast<FLOAT>(in.Integer<std::int16_t>()),
                 in.Flag() ? static_cast<FLOAT>(in.Integer<std::int16_t>())
                           : in.OneOf<FLOAT>({0.0F, 360.0F, -720.0F, 1e30F}));
        break;
    case 0:
        Ellipse(dc, rect.left, rect.top, rect.right, rect.bottom);
        break;
    case 1:
        RoundRect(dc, rect.left, rect.top, rect.right, rect.bottom, AnyCoordinate(in),
                  AnyCoordinate(in));
        break;
    case 2:
        Polygon(dc, points, shape.count);
        break;
    case 3:
        PolyPolygon(dc, points, in.Flag() ? counts : nullptr, parts);
        break;
    case 4:
        Polyline(dc, points, shape.count);
        break;
    case 5:
        PolylineTo(dc, points, count);
        break;
    case 6:
        PolyPolyline(dc, points, in.Flag() ? lineCounts : nullptr, static_cast<DWORD>(parts));
        break;
    case 7:
        PolyBezier(dc, points, count);
        break;
    case 8:
        PolyBezierTo(dc, points, count);
        break;
    case 9:
        FrameRect(dc, in.Flag() ? &rect : nullptr,
                  in.Flag() ? reinterpret_cast<HBRUSH>(in.InRange<std::intptr_t>(0, 40))
                            : static_cast<HBRUSH>(PickObject(session)));
        break;
    case 10:
        InvertRect(dc, in.Flag() ? &rect : nullptr);
        break;
    default:
        DrawFocusRect(dc, in.Flag() ? &rect : nullptr);
        break;
    }
}

// A BITMAPINFO with any header, masks and colour table, and pixels enough for what it claims
// (or a few bytes when it claims more than the layer would take).
struct AnyDib {
    struct {
        BITMAPINFOHEADER header;
        // Room for the longest header the layer takes before its table.
        RGBQUAD colours[256 + 21];
    } info{};
    std::vector<std::uint8_t> bits;

    const BITMAPINFO* Info() const { return reinterpret_cast<const BITMAPINFO*>(&info); }
    BITMAPINFO* Info() { return reinterpret_cast<BITMAPINFO*>(&info); }
};

AnyDib MakeAnyDib(FuzzInput& in) {
    AnyDib dib;
    BITMAPINFOHEADER& header = dib.info.header;
    header.biSize = in.Choice(8) == 0 ? in.Integer<DWORD>() : sizeof(BITMAPINFOHEADER);
    header.biWidth = in.Flag() ? in.InRange<LONG>(-2, 40) : in.Integer<LONG>();
    header.biHeight = in.Flag() ? in.InRange<LONG>(-40, 40) : in.Integer<LONG>();
    header.biPlanes = in.Choice(8) == 0 ? in.Integer<WORD>() : 1;
    header.biBitCount = in.Flag() ? in.OneOf<WORD>({0, 1, 4, 8, 16, 24, 32}) : in.Integer<WORD>();
    header.biCompression =
        in.Flag() ? in.OneOf<DWORD>({BI_RGB, BI_BITFIELDS, BI_RLE8}) : in.Integer<DWORD>();
    header.biClrUsed = in.Flag() ? 0 : in.Integer<DWORD>();
    in.Bytes(dib.info.colours, sizeof(dib.info.colours));
    header.biHeight = ShrunkHeight(header.biWidth, header.biHeight, header.biBitCount);
    const std::uint64_t bytes = PixelBytes(header.biWidth, header.biHeight, header.biBitCount);
    dib.bits.resize(bytes <= allocatedBytesLimit ? static_cast<std::size_t>(bytes) + 1 : 16);
    in.Bytes(dib.bits.data(), std::min<std::size_t>(dib.bits.size(), 256));
    return dib;
}

BLENDFUNCTION AnyBlend(FuzzInput& in) {
    BLENDFUNCTION blend{AC_SRC_OVER, 0, in.Integer<BYTE>(), AC_SRC_ALPHA};
    if (in.Choice(4) == 0) {
        blend.BlendOp = in.Integer<BYTE>();
        blend.BlendFlags = in.Integer<BYTE>();
        blend.AlphaFormat = in.Integer<BYTE>();
    } else if (in.Flag()) {
        blend.AlphaFormat = AC_SRC_OVER;
    }
    return blend;
}

// Stretches, device-independent bits, the masked and blended transfers, and device-dependent
// bitmaps and their bits.
void DibTransferAction(Session& session) {
    FuzzInput& in = session.input;
    const HDC dc = PickDc(session);
    const int x = AnyCoordinate(in);
    const int y = AnyCoordinate(in);
    const int width = AnyCoordinate(in);
    const int height = AnyCoordinate(in);
    const int sourceX = AnyCoordinate(in);
    const int sourceY = AnyCoordinate(in);
    const int sourceWidth = AnyCoordinate(in);
    const int sourceHeight = AnyCoordinate(in);
    switch (in.Choice(9)) {
    case 0:
        SetStretchBltMode(dc, in.Flag() ? in.InRange(0, 5) : in.Integer<int>());
        StretchBlt(dc, x, y, width, height, in.Flag() ? dc : PickDc(session), sourceX, sourceY,
                   sourceWidth, sourceHeight, AnyRasterOperation(in));
        break;
    case 1: {
        const AnyDib dib = MakeAnyDib(in);
        StretchDIBits(dc, x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight,
                      dib.bits.data(), dib.Info(), in.Choice(4) == 0 ? in.Integer<UINT>() : 0,
                      AnyRasterOperation(in));
        break;
    }
    case 2: {
        const AnyDib dib = MakeAnyDib(in);
        SetDIBitsToDevice(dc, x, y, static_cast<DWORD>(width), static_cast<DWORD>(height), sourceX,
                          sourceY, in.Integer<UINT>(), in.Integer<UINT>(), dib.bits.data(),
                          dib.Info(), DIB_RGB_COLORS);
        break;
    }
    case 3: {
        AnyDib dib = MakeAnyDib(in);
        const auto bitmap = static_cast<HBITMAP>(PickObject(session));
        const UINT start = in.Flag() ? in.InRange<UINT>(0, 4) : in.Integer<UINT>();
        const UINT lines = in.Flag() ? in.InRange<UINT>(0, 40) : in.Integer<UINT>();
        if (in.Flag()) {
            SetDIBits(in.Flag() ? nullptr : dc, bitmap, start, lines, dib.bits.data(), dib.Info(),
                      DIB_RGB_COLORS);
            break;
        }
        // The layer writes the bits of the size the header gives, up to the bitmap's height
        // when the bits are not asked for.
        const bool fits =
            dib.bits.size() > 16 && PixelBytes(dib.info.header.biWidth, dib.info.header.biHeight,
                                               dib.info.header.biBitCount) < dib.bits.size();
        GetDIBits(dc, bitmap, start, lines, fits && in.Flag() ? dib.bits.data() : nullptr,
                  dib.Info(), DIB_RGB_COLORS);
        break;
    }
    case 4: {
        const HBITMAP mask = in.Flag() ? nullptr : static_cast<HBITMAP>(PickObject(session));
        MaskBlt(dc, x, y, width, height, in.Flag() ? dc : PickDc(session), sourceX, sourceY, mask,
                AnyCoordinate(in), AnyCoordinate(in),
                in.Flag() ? MAKEROP4(SRCCOPY, 0x00AA0029) : in.Integer<DWORD>());
        break;
    }
    case 5:
        TransparentBlt(dc, x, y, width, height, in.Flag() ? dc : PickDc(session), sourceX, sourceY,
                       sourceWidth, sourceHeight, AnyColour(in));
        break;
    case 6:
        AlphaBlend(dc, x, y, width, height, in.Flag() ? dc : PickDc(session), sourceX, sourceY,
                   sourceWidth, sourceHeight, AnyBlend(in));
        break;
    case 7: {
        const LONG across = in.Flag() ? in.InRange<LONG>(-2, 40) : in.Integer<LONG>();
        const UINT bitCount = in.Flag() ? in.OneOf<UINT>({1, 8, 24, 32}) : in.Integer<UINT>();
        const LONG down =
            ShrunkHeight(across, in.Flag() ? in.InRange<LONG>(-2, 40) : in.Integer<LONG>(),
                         static_cast<WORD>(bitCount > 32 ? 32 : bitCount));
        // Rows of whole words, as the bits of a device-dependent bitmap are.
        std::vector<std::uint8_t> bits(
            static_cast<std::size_t>(PixelBytes(across, down, 32)) <= allocatedBytesLimit
                ? static_cast<std::size_t>(PixelBytes(across, down, 32)) + 1
                : 0);
        const HBITMAP made =
            CreateBitmap(across, down, in.Flag() ? 1 : in.Integer<UINT>(), bitCount,
                         bits.empty() || in.Flag() ? nullptr : bits.data());
        session.handles.Add(HandleKind::GdiObject, made);
        break;
    }
    default: {
        const auto bitmap = static_cast<HBITMAP>(PickObject(session));
        std::vector<std::uint8_t> bits(static_cast<std::size_t>(in.InRange(0, 4096)));
        const LONG size = in.Flag() ? static_cast<LONG>(bits.size()) : in.InRange<LONG>(-2, 8);
        const LONG room = std::min<LONG>(size, static_cast<LONG>(bits.size()));
        if (in.Flag()) {
            GetBitmapBits(bitmap, room, bits.empty() || in.Flag() ? nullptr : bits.data());
        } else {
            SetBitmapBits(bitmap, static_cast<DWORD>(std::max<LONG>(room, 0)),
                          bits.empty() ? nullptr : bits.data());
        }
        break;
    }
    }
}

// Painting a window through its paint session, and the messages that come with it.
void PaintAction(Session& session) {
    FuzzInput& in = session.input;
    const HWND window = PickWindow(session);
    InvalidateRect(window, nullptr, in.Flag());
    MSG message{};
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessageA(&message);
    }
}

using Action = void (*)(Session&);
const std::array<Action, 18> actions{&CreateDibSectionAction,
                                     &CreateDibSectionAction,
                                     &CreateCompatibleBitmapAction,
                                     &CreateObjectAction,
                                     &ContextAction,
                                     &ContextAction,
                                     &WindowAction,
                                     &SelectAction,
                                     &DeleteAction,
                                     &DescribeAction,
                                     &AttributeAction,
                                     &CoordinateAction,
                                     &RegionAction,
                                     &DrawAction,
                                     &ShapeAction,
                                     &ShapeAction,
                                     &DibTransferAction,
                                     &PaintAction};

// Gives back every context and deletes every object the input made: nothing may stay alive,
// whatever was still selected where.
void ReleaseEverything(Session& session) {
    for (void* dc : session.handles.OfKind(HandleKind::DeviceContext)) {
        const auto found = session.windowContexts.find(static_cast<HDC>(dc));
        if (found != session.windowContexts.end()) {
            ReleaseDC(found->second, found->first);
        } else {
            DeleteDC(static_cast<HDC>(dc));
        }
    }
    for (void* object : session.handles.OfKind(HandleKind::GdiObject)) {
        DeleteObject(object);
    }
    FUZZ_CHECK(win32test::LiveGdiObjectCount() == 0);
    for (void* window : session.handles.OfKind(HandleKind::Window)) {
        DestroyWindow(static_cast<HWND>(window));
    }
    FUZZ_CHECK(win32test::LiveWindowCount() == 0);
}

void RegisterWindowClass() {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = className;
    RegisterClassExA(&windowClass);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    UseHeadlessDisplay();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    win32test::ResetPlatform();
    RegisterWindowClass();
    FuzzInput input(data, size);
    Session session(input);
    for (int done = 0; done < maxActions && !input.Exhausted(); ++done) {
        actions[static_cast<std::size_t>(input.Choice(actions.size()))](session);
    }
    ReleaseEverything(session);
    win32test::ResetPlatform();
    FUZZ_CHECK(win32test::LiveGdiObjectCount() == 0);
    return 0;
}
