// ROP2 mixes, dashed pens, hatch and pattern brushes, the DC pen and brush, and the rectangle
// calls of user32 that draw with brushes or invert.
#include "gdi_test_support.h"

#include <functional>
#include <string>

namespace {

using gdi_test::black;
using gdi_test::Canvas;
using gdi_test::DibInfo;
using gdi_test::ErrorOf;
using gdi_test::GdiTest;
using gdi_test::Rows;
using gdi_test::white;

class PenAndBrushTest : public GdiTest {};

constexpr std::uint32_t penColour = 0x00F0CC; // as 0x00RRGGBB
constexpr std::uint32_t paperColour = 0x5A3C0F;

COLORREF AsColorRef(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

TEST_F(PenAndBrushTest, EveryMixAppliesToPenAndBrushPixels) {
    const std::uint32_t p = penColour;
    const std::uint32_t d = paperColour;
    const std::uint32_t all = 0xFFFFFF;
    const struct {
        int mode;
        std::uint32_t expected;
    } mixes[] = {
        {R2_BLACK, 0},
        {R2_NOTMERGEPEN, ~(p | d) & all},
        {R2_MASKNOTPEN, ~p & d & all},
        {R2_NOTCOPYPEN, ~p & all},
        {R2_MASKPENNOT, p & ~d & all},
        {R2_NOT, ~d & all},
        {R2_XORPEN, p ^ d},
        {R2_NOTMASKPEN, ~(p & d) & all},
        {R2_MASKPEN, p & d},
        {R2_NOTXORPEN, ~(p ^ d) & all},
        {R2_NOP, d},
        {R2_MERGENOTPEN, (~p | d) & all},
        {R2_COPYPEN, p},
        {R2_MERGEPENNOT, (p | ~d) & all},
        {R2_MERGEPEN, p | d},
        {R2_WHITE, all},
    };
    HPEN pen = CreatePen(PS_SOLID, 1, AsColorRef(p));
    HBRUSH brush = CreateSolidBrush(AsColorRef(p));
    const POINT triangle[] = {{10, 0}, {19, 0}, {19, 9}};
    for (const auto& mix : mixes) {
        SCOPED_TRACE(mix.mode);
        Canvas canvas(20, 10, d);
        HGDIOBJ oldPen = SelectObject(canvas.dc, pen);
        HGDIOBJ oldBrush = SelectObject(canvas.dc, brush);
        EXPECT_EQ(SetROP2(canvas.dc, mix.mode), R2_COPYPEN);
        EXPECT_EQ(GetROP2(canvas.dc), mix.mode);
        MoveToEx(canvas.dc, 0, 0, nullptr);
        LineTo(canvas.dc, 3, 0);
        Rectangle(canvas.dc, 0, 2, 5, 7);
        Ellipse(canvas.dc, 5, 2, 10, 9);
        Polygon(canvas.dc, triangle, 3);
        EXPECT_EQ(canvas.At(1, 0), mix.expected) << "line";
        EXPECT_EQ(canvas.At(0, 2), mix.expected) << "rectangle outline";
        EXPECT_EQ(canvas.At(2, 4), mix.expected) << "rectangle interior";
        EXPECT_EQ(canvas.At(7, 5), mix.expected) << "ellipse interior";
        EXPECT_EQ(canvas.At(17, 3), mix.expected) << "polygon interior";
        EXPECT_EQ(canvas.At(3, 0), d) << "the line's end is left out";
        // FillRect always copies the brush.
        const RECT rect{0, 8, 2, 10};
        FillRect(canvas.dc, &rect, brush);
        EXPECT_EQ(canvas.At(1, 9), p);
        SelectObject(canvas.dc, oldPen);
        SelectObject(canvas.dc, oldBrush);
    }
    DeleteObject(pen);
    DeleteObject(brush);
}

TEST_F(PenAndBrushTest, DrawingTwiceWithXorRestoresThePixels) {
    Canvas canvas(24, 16, paperColour);
    canvas.bits[5] = 0x123456;
    const std::string before = canvas.Picture(0x123456, paperColour);
    HPEN pen = CreatePen(PS_SOLID, 3, RGB(200, 10, 99));
    HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(1, 2, 3));
    HGDIOBJ oldPen = SelectObject(canvas.dc, pen);
    HGDIOBJ oldBrush = SelectObject(canvas.dc, hatch);
    SetROP2(canvas.dc, R2_XORPEN);
    const POINT star[] = {{12, 0}, {20, 15}, {1, 5}, {23, 5}, {4, 15}};
    for (int pass = 0; pass < 2; ++pass) {
        Ellipse(canvas.dc, 1, 1, 20, 14);
        RoundRect(canvas.dc, 3, 2, 22, 15, 6, 6);
        Polygon(canvas.dc, star, 5);
        Polyline(canvas.dc, star, 5);
        if (pass == 0) {
            EXPECT_NE(canvas.Picture(0x123456, paperColour), before);
        }
    }
    EXPECT_EQ(canvas.Picture(0x123456, paperColour), before);
    for (int i = 0; i < 24 * 16; ++i) {
        ASSERT_EQ(canvas.bits[i], i == 5 ? 0x123456u : paperColour) << i;
    }
    SelectObject(canvas.dc, oldPen);
    SelectObject(canvas.dc, oldBrush);
    DeleteObject(pen);
    DeleteObject(hatch);
}

TEST_F(PenAndBrushTest, DashedStylesRepeatTheirPatternAtWidthOne) {
    struct DashCase {
        int style;
        std::string expected; // the first 30 pixels of a horizontal line
    };
    const DashCase cases[] = {
        {PS_DASH, "##################......######"},
        {PS_DOT, "###...###...###...###...###..."},
        {PS_DASHDOT, "#########......###......######"},
        {PS_DASHDOTDOT, "#########...###...###...######"},
    };
    for (const DashCase& dash : cases) {
        SCOPED_TRACE(dash.style);
        Canvas canvas(30, 1);
        SetBkMode(canvas.dc, TRANSPARENT);
        HPEN pen = CreatePen(dash.style, 1, black);
        HGDIOBJ old = SelectObject(canvas.dc, pen);
        MoveToEx(canvas.dc, 0, 0, nullptr);
        LineTo(canvas.dc, 40, 0);
        EXPECT_EQ(canvas.Picture(), dash.expected + "\n");
        // Wider, the same style draws solid.
        HPEN wide = CreatePen(dash.style, 2, black);
        SelectObject(canvas.dc, wide);
        LineTo(canvas.dc, 0, 0);
        EXPECT_EQ(canvas.Picture(), std::string(30, '#') + "\n");
        SelectObject(canvas.dc, old);
        DeleteObject(pen);
        DeleteObject(wide);
    }
}

TEST_F(PenAndBrushTest, HatchesRepeatFromTheBrushOriginInTheirColours) {
    struct HatchCase {
        int hatch;
        std::string tile; // 8 x 8 from the origin
    };
    const HatchCase cases[] = {
        {HS_HORIZONTAL, Rows({"########", "........", "........", "........", "........",
                              "........", "........", "........"})},
        {HS_VERTICAL, Rows({"#.......", "#.......", "#.......", "#.......", "#.......", "#.......",
                            "#.......", "#......."})},
        {HS_FDIAGONAL, Rows({"#.......", ".#......", "..#.....", "...#....", "....#...", ".....#..",
                             "......#.", ".......#"})},
        {HS_BDIAGONAL, Rows({".......#", "......#.", ".....#..", "....#...", "...#....", "..#.....",
                             ".#......", "#......."})},
        {HS_CROSS, Rows({"########", "#.......", "#.......", "#.......", "#.......", "#.......",
                         "#.......", "#......."})},
        {HS_DIAGCROSS, Rows({"#......#", ".#....#.", "..#..#..", "...##...", "...##...", "..#..#..",
                             ".#....#.", "#......#"})},
    };
    for (const HatchCase& hatch : cases) {
        SCOPED_TRACE(hatch.hatch);
        HBRUSH brush = CreateHatchBrush(hatch.hatch, black);
        ASSERT_NE(brush, nullptr);
        LOGBRUSH description{};
        ASSERT_EQ(GetObjectA(brush, sizeof(description), &description),
                  static_cast<int>(sizeof(description)));
        EXPECT_EQ(description.lbStyle, static_cast<UINT>(BS_HATCHED));
        EXPECT_EQ(description.lbHatch, static_cast<ULONG_PTR>(hatch.hatch));
        // Opaque: the gaps take the background colour; the origin moved by (3, 5) moves the tile.
        Canvas canvas(8, 8, 0x777777);
        SetBkColor(canvas.dc, RGB(255, 255, 255));
        POINT previous{-1, -1};
        ASSERT_TRUE(SetBrushOrgEx(canvas.dc, 3, 5, &previous));
        EXPECT_EQ(previous.x, 0);
        const RECT all{0, 0, 8, 8};
        FillRect(canvas.dc, &all, brush);
        std::string shifted;
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                shifted += hatch.tile[static_cast<std::size_t>(((y + 3) % 8) * 9 + (x + 5) % 8)];
            }
            shifted += '\n';
        }
        EXPECT_EQ(canvas.Picture(), shifted);
        // Transparent: the gaps are left as they were.
        SetBrushOrgEx(canvas.dc, 0, 0, nullptr);
        SetBkMode(canvas.dc, TRANSPARENT);
        canvas.Fill(0x777777);
        FillRect(canvas.dc, &all, brush);
        std::string transparent = hatch.tile;
        for (char& cell : transparent) {
            cell = cell == '.' ? '?' : cell;
        }
        EXPECT_EQ(canvas.Picture(), transparent);
        DeleteObject(brush);
    }
}

TEST_F(PenAndBrushTest, PatternBrushesTileTheirBitmap) {
    // A monochrome pattern: set bits in the background colour, clear ones in the text colour.
    HDC monoDc = CreateCompatibleDC(nullptr);
    HBITMAP mono = CreateCompatibleBitmap(monoDc, 2, 2);
    HGDIOBJ oldMono = SelectObject(monoDc, mono);
    SetPixel(monoDc, 0, 0, RGB(255, 255, 255));
    SetPixel(monoDc, 1, 1, RGB(255, 255, 255));
    SelectObject(monoDc, oldMono);
    HBRUSH brush = CreatePatternBrush(mono);
    ASSERT_NE(brush, nullptr);
    // The brush keeps its own copy: the bitmap may go.
    EXPECT_TRUE(DeleteObject(mono));
    Canvas canvas(4, 2);
    SetTextColor(canvas.dc, RGB(0, 0, 0));
    SetBkColor(canvas.dc, RGB(255, 255, 255));
    const RECT all{0, 0, 4, 2};
    FillRect(canvas.dc, &all, brush);
    EXPECT_EQ(canvas.Picture(), Rows({".#.#", "#.#."}));
    SetTextColor(canvas.dc, RGB(255, 255, 255));
    SetBkColor(canvas.dc, RGB(0, 0, 0));
    FillRect(canvas.dc, &all, brush);
    EXPECT_EQ(canvas.Picture(), Rows({"#.#.", ".#.#"}));
    DeleteObject(brush);
    DeleteDC(monoDc);

    // A colour pattern keeps its colours, through CreateBrushIndirect too.
    const BITMAPINFO info = DibInfo(3, -1, 32);
    void* bits = nullptr;
    HBITMAP colour = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    static_cast<std::uint32_t*>(bits)[0] = 0x112233;
    static_cast<std::uint32_t*>(bits)[1] = 0x445566;
    static_cast<std::uint32_t*>(bits)[2] = 0x778899;
    const LOGBRUSH pattern{BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(colour)};
    HBRUSH indirect = CreateBrushIndirect(&pattern);
    ASSERT_NE(indirect, nullptr);
    Canvas wide(7, 1);
    SetBrushOrgEx(wide.dc, 1, 0, nullptr);
    const RECT row{0, 0, 7, 1};
    FillRect(wide.dc, &row, indirect);
    const std::uint32_t expected[] = {0x778899, 0x112233, 0x445566, 0x778899,
                                      0x112233, 0x445566, 0x778899};
    for (int x = 0; x < 7; ++x) {
        EXPECT_EQ(wide.At(x, 0), expected[x]) << x;
    }
    DeleteObject(indirect);
    DeleteObject(colour);
}

TEST_F(PenAndBrushTest, TheDcPenAndBrushDrawInTheContextsColours) {
    Canvas canvas(10, 10);
    EXPECT_EQ(GetDCBrushColor(canvas.dc), RGB(255, 255, 255));
    EXPECT_EQ(GetDCPenColor(canvas.dc), RGB(0, 0, 0));
    EXPECT_EQ(SetDCBrushColor(canvas.dc, RGB(0x12, 0x34, 0x56)), RGB(255, 255, 255));
    EXPECT_EQ(SetDCPenColor(canvas.dc, RGB(0xAB, 0xCD, 0xEF)), RGB(0, 0, 0));
    HGDIOBJ oldPen = SelectObject(canvas.dc, GetStockObject(DC_PEN));
    HGDIOBJ oldBrush = SelectObject(canvas.dc, GetStockObject(DC_BRUSH));
    Rectangle(canvas.dc, 0, 0, 10, 10);
    EXPECT_EQ(canvas.At(0, 0), 0xABCDEFu);
    EXPECT_EQ(canvas.At(5, 5), 0x123456u);
    // Changing the colour changes what the selected objects draw next.
    SetDCBrushColor(canvas.dc, RGB(1, 1, 1));
    const RECT inside{2, 2, 4, 4};
    FillRect(canvas.dc, &inside, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    EXPECT_EQ(canvas.At(3, 3), 0x010101u);
    SelectObject(canvas.dc, oldPen);
    SelectObject(canvas.dc, oldBrush);
    EXPECT_EQ(GetDCPenColor(nullptr), CLR_INVALID);
}

TEST_F(PenAndBrushTest, PensAndBrushesComeFromDescriptions) {
    const LOGPEN description{PS_INSIDEFRAME, POINT{4, 0}, RGB(1, 2, 3)};
    HPEN indirect = CreatePenIndirect(&description);
    LOGPEN back{};
    ASSERT_EQ(GetObjectA(indirect, sizeof(back), &back), static_cast<int>(sizeof(back)));
    EXPECT_EQ(back.lopnStyle, static_cast<UINT>(PS_INSIDEFRAME));
    EXPECT_EQ(back.lopnWidth.x, 4);
    EXPECT_EQ(back.lopnColor, RGB(1, 2, 3));
    DeleteObject(indirect);

    const LOGBRUSH solid{BS_SOLID, RGB(9, 8, 7), 0};
    HPEN geometric = ExtCreatePen(PS_GEOMETRIC | PS_DASH | PS_ENDCAP_FLAT | PS_JOIN_BEVEL, 3,
                                  &solid, 0, nullptr);
    ASSERT_NE(geometric, nullptr);
    Canvas canvas(8, 5);
    HGDIOBJ old = SelectObject(canvas.dc, geometric);
    MoveToEx(canvas.dc, 0, 2, nullptr);
    LineTo(canvas.dc, 8, 2);
    EXPECT_EQ(canvas.Picture(0x090807),
              Rows({"........", "########", "########", "########", "........"}));
    SelectObject(canvas.dc, old);
    DeleteObject(geometric);
    HPEN cosmetic = ExtCreatePen(PS_COSMETIC | PS_DOT, 1, &solid, 0, nullptr);
    EXPECT_NE(cosmetic, nullptr);
    DeleteObject(cosmetic);

    const LOGBRUSH hatched{BS_HATCHED, RGB(1, 1, 1), HS_CROSS};
    HBRUSH hatch = CreateBrushIndirect(&hatched);
    EXPECT_EQ(GetObjectType(hatch), static_cast<DWORD>(OBJ_BRUSH));
    DeleteObject(hatch);
    const LOGBRUSH hollow{BS_HOLLOW, 0, 0};
    HBRUSH nothing = CreateBrushIndirect(&hollow);
    HGDIOBJ oldBrush = SelectObject(canvas.dc, nothing);
    canvas.Fill(white);
    Rectangle(canvas.dc, 0, 0, 8, 5);
    EXPECT_EQ(canvas.At(3, 2), white);
    SelectObject(canvas.dc, oldBrush);
    DeleteObject(nothing);
}

TEST_F(PenAndBrushTest, BadStylesModesAndHandlesAreRefused) {
    Canvas canvas(4, 4);
    const LOGBRUSH solid{BS_SOLID, 0, 0};
    const LOGBRUSH badStyle{7, 0, 0};
    const LOGBRUSH badHatch{BS_HATCHED, 0, 6};
    const DWORD lengths[] = {2, 2};
    HPEN pen = CreatePen(PS_SOLID, 1, 0);
    struct ErrorCase {
        const char* name;
        std::function<bool()> failed;
        DWORD error;
    };
    const ErrorCase cases[] = {
        {"mix 0", [&] { return SetROP2(canvas.dc, 0) == 0; }, ERROR_INVALID_PARAMETER},
        {"mix 17", [&] { return SetROP2(canvas.dc, 17) == 0; }, ERROR_INVALID_PARAMETER},
        {"fill mode 0", [&] { return SetPolyFillMode(canvas.dc, 0) == 0; },
         ERROR_INVALID_PARAMETER},
        {"fill mode 3", [&] { return SetPolyFillMode(canvas.dc, 3) == 0; },
         ERROR_INVALID_PARAMETER},
        {"arc direction 0", [&] { return SetArcDirection(canvas.dc, 0) == 0; },
         ERROR_INVALID_PARAMETER},
        {"arc direction 3", [&] { return SetArcDirection(canvas.dc, 3) == 0; },
         ERROR_INVALID_PARAMETER},
        {"mix of a pen", [&] { return SetROP2(reinterpret_cast<HDC>(pen), R2_XORPEN) == 0; },
         ERROR_INVALID_HANDLE},
        {"brush origin into nowhere", [&] { return !GetBrushOrgEx(canvas.dc, nullptr); },
         ERROR_INVALID_PARAMETER},
        {"hatch 6", [] { return CreateHatchBrush(6, 0) == nullptr; }, ERROR_INVALID_PARAMETER},
        {"hatch -1", [] { return CreateHatchBrush(-1, 0) == nullptr; }, ERROR_INVALID_PARAMETER},
        {"pattern of a pen",
         [&] { return CreatePatternBrush(reinterpret_cast<HBITMAP>(pen)) == nullptr; },
         ERROR_INVALID_HANDLE},
        {"pattern of nothing", [] { return CreatePatternBrush(nullptr) == nullptr; },
         ERROR_INVALID_HANDLE},
        {"brush of an unknown style", [&] { return CreateBrushIndirect(&badStyle) == nullptr; },
         ERROR_INVALID_PARAMETER},
        {"brush of an unknown hatch", [&] { return CreateBrushIndirect(&badHatch) == nullptr; },
         ERROR_INVALID_PARAMETER},
        {"brush from no description", [] { return CreateBrushIndirect(nullptr) == nullptr; },
         ERROR_INVALID_PARAMETER},
        {"pen from no description", [] { return CreatePenIndirect(nullptr) == nullptr; },
         ERROR_INVALID_PARAMETER},
        {"pen style 9", [] { return CreatePen(9, 1, 0) == nullptr; }, ERROR_INVALID_PARAMETER},
        {"wide cosmetic pen",
         [&] { return ExtCreatePen(PS_COSMETIC, 2, &solid, 0, nullptr) == nullptr; },
         ERROR_INVALID_PARAMETER},
        {"extended pen without a brush",
         [] { return ExtCreatePen(PS_GEOMETRIC, 2, nullptr, 0, nullptr) == nullptr; },
         ERROR_INVALID_PARAMETER},
        {"extended pen of an unknown type",
         [&] { return ExtCreatePen(0x00020000, 1, &solid, 0, nullptr) == nullptr; },
         ERROR_INVALID_PARAMETER},
        {"extended pen with dash lengths",
         [&] { return ExtCreatePen(PS_GEOMETRIC, 2, &solid, 2, lengths) == nullptr; },
         ERROR_INVALID_PARAMETER},
        {"extended pen of an unknown end cap",
         [&] { return ExtCreatePen(PS_GEOMETRIC | 0x300, 2, &solid, 0, nullptr) == nullptr; },
         ERROR_INVALID_PARAMETER},
    };
    for (const ErrorCase& error : cases) {
        SCOPED_TRACE(error.name);
        bool failed = false;
        EXPECT_EQ(ErrorOf([&] { failed = error.failed(); }), error.error);
        EXPECT_TRUE(failed);
    }
    // A refused mode leaves the one before.
    EXPECT_EQ(GetROP2(canvas.dc), R2_COPYPEN);
    EXPECT_EQ(GetPolyFillMode(canvas.dc), ALTERNATE);
    EXPECT_EQ(GetArcDirection(canvas.dc), AD_COUNTERCLOCKWISE);
    DeleteObject(pen);
}

TEST_F(PenAndBrushTest, FramesInversionsAndFocusRectangles) {
    struct RectCase {
        const char* name;
        std::function<void(HDC, const RECT*)> draw;
        RECT rect;
        std::string expected;
    };
    const auto frame = [](HDC dc, const RECT* rect) {
        FrameRect(dc, rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    };
    const RectCase cases[] = {
        {"frame", frame, RECT{1, 1, 6, 5},
         Rows({".......", ".#####.", ".#...#.", ".#...#.", ".#####.", "......."})},
        {"frame of one row", frame, RECT{1, 2, 5, 3},
         Rows({".......", ".......", ".####..", ".......", ".......", "......."})},
        {"frame of an inverted rectangle", frame, RECT{6, 5, 1, 1},
         Rows({".......", ".......", ".......", ".......", ".......", "......."})},
        {"inversion", [](HDC dc, const RECT* rect) { InvertRect(dc, rect); }, RECT{2, 1, 5, 3},
         Rows({".......", "..###..", "..###..", ".......", ".......", "......."})},
        {"empty inversion", [](HDC dc, const RECT* rect) { InvertRect(dc, rect); },
         RECT{2, 1, 2, 3},
         Rows({".......", ".......", ".......", ".......", ".......", "......."})},
        {"focus rectangle", [](HDC dc, const RECT* rect) { DrawFocusRect(dc, rect); },
         RECT{0, 0, 7, 6},
         Rows({"#.#.#.#", ".......", "#.....#", ".......", "#.....#", ".#.#.#."})},
    };
    for (const RectCase& rectCase : cases) {
        SCOPED_TRACE(rectCase.name);
        Canvas canvas(7, 6);
        rectCase.draw(canvas.dc, &rectCase.rect);
        EXPECT_EQ(canvas.Picture(), rectCase.expected);
    }
    // A focus rectangle drawn twice is gone, whatever was under it.
    Canvas canvas(9, 9, 0x336699);
    canvas.bits[0] = 0x123456;
    const RECT focus{0, 0, 9, 8};
    DrawFocusRect(canvas.dc, &focus);
    EXPECT_EQ(canvas.At(0, 0), 0xEDCBA9u);
    DrawFocusRect(canvas.dc, &focus);
    EXPECT_EQ(canvas.At(0, 0), 0x123456u);
    EXPECT_EQ(canvas.At(8, 7), 0x336699u);
    for (const auto& call : std::initializer_list<std::function<BOOL()>>{
             [&] {
                 return FrameRect(canvas.dc, nullptr,
                                  static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
             },
             [&] { return InvertRect(canvas.dc, nullptr); },
             [&] { return DrawFocusRect(canvas.dc, nullptr); }}) {
        EXPECT_EQ(ErrorOf([&] { EXPECT_FALSE(call()); }),
                  static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
    EXPECT_EQ(ErrorOf([&] { EXPECT_FALSE(FrameRect(canvas.dc, &focus, nullptr)); }),
              static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

} // namespace
