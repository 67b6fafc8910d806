// FillRect, Rectangle, the pixel calls, lines and PatBlt, pixel by pixel on a small canvas.
#include "gdi_test_support.h"

#include <climits>
#include <functional>

namespace {

using gdi_test::black;
using gdi_test::Canvas;
using gdi_test::GdiTest;
using gdi_test::Rows;
using gdi_test::white;

class DrawingTest : public GdiTest {};

struct PrimitiveCase {
    const char* name;
    std::function<void(HDC)> draw;
    std::string expected;
};

void FillBlack(HDC dc, RECT rect) {
    FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

// Draws with the given stock pen and brush selected, and puts the defaults back.
void WithPenAndBrush(HDC dc, int pen, int brush, const std::function<void()>& draw) {
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(pen));
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(brush));
    draw();
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
}

TEST_F(DrawingTest, PrimitivesWriteExactlyTheirPixels) {
    const std::string nothing =
        Rows({"........", "........", "........", "........", "........", "........"});
    const std::string frame =
        Rows({"........", ".#####..", ".#...#..", ".#...#..", ".#####..", "........"});
    const std::string block =
        Rows({"........", ".###....", ".###....", "........", "........", "........"});
    const std::string all =
        Rows({"########", "########", "########", "########", "########", "########"});
    const PrimitiveCase cases[] = {
        {"rectangle: outline on left..right-1 and top..bottom-1",
         [](HDC dc) { Rectangle(dc, 1, 1, 6, 5); }, frame},
        {"rectangle: inverted corners draw the same figure",
         [](HDC dc) { Rectangle(dc, 6, 5, 1, 1); }, frame},
        {"rectangle: zero width draws nothing", [](HDC dc) { Rectangle(dc, 3, 1, 3, 5); }, nothing},
        {"rectangle: one pixel wide is a line", [](HDC dc) { Rectangle(dc, 2, 1, 3, 4); },
         Rows({"........", "..#.....", "..#.....", "..#.....", "........", "........"})},
        {"rectangle: off the top-left, only its right and bottom lines show",
         [](HDC dc) { Rectangle(dc, -100, -100, 3, 3); },
         Rows({"..#.....", "..#.....", "###.....", "........", "........", "........"})},
        {"rectangle: entirely off the canvas", [](HDC dc) { Rectangle(dc, 9, 7, 20, 20); },
         nothing},
        {"rectangle: the whole int range fills the canvas with the brush",
         [](HDC dc) {
             WithPenAndBrush(dc, BLACK_PEN, BLACK_BRUSH,
                             [dc] { Rectangle(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX); });
         },
         all},
        {"rectangle: a null pen fills one pixel less across and down",
         [](HDC dc) {
             WithPenAndBrush(dc, NULL_PEN, BLACK_BRUSH, [dc] { Rectangle(dc, 1, 1, 5, 4); });
         },
         block},
        {"rectangle: a null brush leaves the interior alone",
         [](HDC dc) {
             SetPixelV(dc, 3, 2, RGB(0, 0, 0));
             WithPenAndBrush(dc, BLACK_PEN, NULL_BRUSH, [dc] { Rectangle(dc, 1, 1, 6, 5); });
         },
         Rows({"........", ".#####..", ".#.#.#..", ".#...#..", ".#####..", "........"})},
        {"rectangle: a null pen and a null brush draw nothing",
         [](HDC dc) {
             WithPenAndBrush(dc, NULL_PEN, NULL_BRUSH, [dc] { Rectangle(dc, 0, 0, 8, 6); });
         },
         nothing},
        {"fill: left and top included, right and bottom excluded",
         [](HDC dc) {
             FillBlack(dc, RECT{1, 1, 4, 3});
         },
         block},
        {"fill: inverted corners fill the same pixels",
         [](HDC dc) {
             FillBlack(dc, RECT{4, 3, 1, 1});
         },
         block},
        {"fill: empty rectangle",
         [](HDC dc) {
             FillBlack(dc, RECT{2, 2, 2, 5});
         },
         nothing},
        {"fill: the whole int range",
         [](HDC dc) {
             FillBlack(dc, RECT{INT_MIN, INT_MIN, INT_MAX, INT_MAX});
         },
         all},
        {"fill: beyond the bottom-right corner",
         [](HDC dc) {
             FillBlack(dc, RECT{8, 6, INT_MAX, INT_MAX});
         },
         nothing},
        {"fill: a system colour index plus one is that colour",
         [](HDC dc) {
             RECT rect{1, 1, 4, 3};
             FillRect(dc, &rect,
                      reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOWTEXT + 1)));
         },
         block},
        {"pixels: inside set, outside ignored",
         [](HDC dc) {
             for (const POINT p : {POINT{0, 0}, POINT{7, 5}, POINT{-1, 0}, POINT{8, 0}, POINT{0, 6},
                                   POINT{INT_MIN, INT_MIN}, POINT{INT_MAX, 2}}) {
                 SetPixelV(dc, p.x, p.y, RGB(0, 0, 0));
             }
         },
         Rows({"#.......", "........", "........", "........", "........", ".......#"})},
        {"line: leaves out its end point",
         [](HDC dc) {
             MoveToEx(dc, 1, 1, nullptr);
             LineTo(dc, 5, 1);
             LineTo(dc, 5, 4);
         },
         Rows({"........", ".#####..", ".....#..", ".....#..", "........", "........"})},
        {"line: a diagonal steps one pixel each way",
         [](HDC dc) {
             MoveToEx(dc, 0, 0, nullptr);
             LineTo(dc, 5, 5);
         },
         Rows({"#.......", ".#......", "..#.....", "...#....", "....#...", "........"})},
        {"line: from INT_MIN to INT_MAX crosses the canvas",
         [](HDC dc) {
             MoveToEx(dc, INT_MIN, 2, nullptr);
             LineTo(dc, INT_MAX, 2);
             MoveToEx(dc, INT_MIN, INT_MIN, nullptr);
             LineTo(dc, INT_MAX, INT_MAX);
         },
         Rows({"#.......", ".#......", "########", "...#....", "....#...", ".....#.."})},
        {"line: a null pen only moves",
         [](HDC dc) {
             WithPenAndBrush(dc, NULL_PEN, WHITE_BRUSH, [dc] {
                 MoveToEx(dc, 0, 0, nullptr);
                 LineTo(dc, 7, 0);
             });
             LineTo(dc, 7, 3);
         },
         Rows({".......#", ".......#", ".......#", "........", "........", "........"})},
        {"patblt: blackness with a negative width reaches left of x",
         [](HDC dc) { PatBlt(dc, 4, 1, -3, 2, BLACKNESS); }, block},
        {"patblt: the selected brush as pattern",
         [](HDC dc) {
             WithPenAndBrush(dc, BLACK_PEN, BLACK_BRUSH, [dc] { PatBlt(dc, 1, 1, 3, 2, PATCOPY); });
         },
         block},
        {"patblt: destination invert",
         [](HDC dc) {
             FillBlack(dc, RECT{0, 0, 8, 6});
             PatBlt(dc, 0, 0, 8, 6, DSTINVERT);
         },
         nothing},
    };
    for (const PrimitiveCase& primitive : cases) {
        SCOPED_TRACE(primitive.name);
        Canvas canvas(8, 6);
        primitive.draw(canvas.dc);
        EXPECT_EQ(canvas.Picture(), primitive.expected);
    }
}

TEST_F(DrawingTest, PensOfOtherColoursWidthsAndStyles) {
    Canvas canvas(12, 5);
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(canvas.dc, red);
    MoveToEx(canvas.dc, 0, 0, nullptr);
    LineTo(canvas.dc, 12, 0);
    SelectObject(canvas.dc, old);
    EXPECT_EQ(canvas.At(0, 0), 0xFF0000u);
    EXPECT_EQ(canvas.At(11, 0), 0xFF0000u);

    // A three-pixel pen covers the line's row and one either side.
    HPEN thick = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
    old = SelectObject(canvas.dc, thick);
    MoveToEx(canvas.dc, 2, 3, nullptr);
    LineTo(canvas.dc, 6, 3);
    SelectObject(canvas.dc, old);
    EXPECT_EQ(canvas.Picture(0, white).substr(13),
              Rows({"............", "..####......", "..####......", "..####......"}));
    EXPECT_TRUE(DeleteObject(red));
    EXPECT_TRUE(DeleteObject(thick));

    // A dotted pen alternates; in transparent mode its gaps keep what was there.
    canvas.Fill(white);
    HPEN dotted = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
    old = SelectObject(canvas.dc, dotted);
    SetBkMode(canvas.dc, TRANSPARENT);
    MoveToEx(canvas.dc, 0, 0, nullptr);
    LineTo(canvas.dc, 12, 0);
    SetBkMode(canvas.dc, OPAQUE);
    SetBkColor(canvas.dc, RGB(255, 0, 0));
    MoveToEx(canvas.dc, 0, 1, nullptr);
    LineTo(canvas.dc, 12, 1);
    SelectObject(canvas.dc, old);
    EXPECT_TRUE(DeleteObject(dotted));
    EXPECT_EQ(canvas.Picture().substr(0, 13), "###...###...\n");
    EXPECT_EQ(canvas.At(3, 1), 0xFF0000u);
    EXPECT_EQ(canvas.At(6, 1), black);
}

TEST_F(DrawingTest, InsideFramePenKeepsTheOutlineWithinTheBox) {
    Canvas canvas(8, 8);
    HPEN pen = CreatePen(PS_INSIDEFRAME, 2, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(canvas.dc, pen);
    Rectangle(canvas.dc, 1, 1, 7, 7);
    SelectObject(canvas.dc, old);
    DeleteObject(pen);
    EXPECT_EQ(canvas.Picture(), Rows({"........", ".######.", ".######.", ".##..##.", ".##..##.",
                                      ".######.", ".######.", "........"}));
}

TEST_F(DrawingTest, SetPixelAndGetPixelAnswerWithTheStoredColour) {
    Canvas canvas(4, 4);
    EXPECT_EQ(SetPixel(canvas.dc, 1, 2, RGB(10, 20, 30)), RGB(10, 20, 30));
    EXPECT_EQ(canvas.At(1, 2), 0x0A141Eu);
    EXPECT_EQ(GetPixel(canvas.dc, 1, 2), RGB(10, 20, 30));
    EXPECT_EQ(SetPixel(canvas.dc, 4, 0, RGB(1, 2, 3)), CLR_INVALID);
    EXPECT_EQ(GetPixel(canvas.dc, -1, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(canvas.dc, 0, INT_MAX), CLR_INVALID);
}

TEST_F(DrawingTest, FillRectRefusesMissingArguments) {
    Canvas canvas(4, 4);
    RECT rect{0, 0, 2, 2};
    EXPECT_EQ(gdi_test::ErrorOf([&] {
                  EXPECT_EQ(FillRect(canvas.dc, nullptr,
                                     static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))),
                            0);
              }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(gdi_test::ErrorOf([&] { EXPECT_EQ(FillRect(canvas.dc, &rect, nullptr), 0); }),
              static_cast<DWORD>(ERROR_INVALID_HANDLE));
    // The one unused system colour index names no brush.
    EXPECT_EQ(FillRect(canvas.dc, &rect, reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(26))),
              0);
    EXPECT_EQ(canvas.InkBounds().right, 0);
}

TEST_F(DrawingTest, PatBltRefusesOperationsThatNeedASource) {
    Canvas canvas(4, 4);
    EXPECT_EQ(gdi_test::ErrorOf([&] { EXPECT_FALSE(PatBlt(canvas.dc, 0, 0, 4, 4, SRCCOPY)); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(DrawingTest, SystemColours) {
    const struct {
        int index;
        COLORREF colour;
    } schemeColours[] = {
        {COLOR_WINDOW, RGB(255, 255, 255)},     {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
        {COLOR_HIGHLIGHT, RGB(0, 120, 215)},    {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
        {COLOR_GRAYTEXT, RGB(109, 109, 109)},   {COLOR_BTNTEXT, RGB(0, 0, 0)},
        {COLOR_INFOBK, RGB(255, 255, 225)},     {COLOR_HOTLIGHT, RGB(0, 102, 204)},
        {COLOR_MENUBAR, RGB(240, 240, 240)},    {COLOR_DESKTOP, RGB(0, 0, 0)},
        {COLOR_BTNHILIGHT, RGB(255, 255, 255)},
    };
    for (const auto& expected : schemeColours) {
        EXPECT_EQ(GetSysColor(expected.index), expected.colour) << "index " << expected.index;
    }
    HBRUSH window = GetSysColorBrush(COLOR_WINDOW);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetSysColorBrush(COLOR_WINDOW), window);
    LOGBRUSH description{};
    ASSERT_EQ(GetObjectA(window, sizeof(description), &description),
              static_cast<int>(sizeof(LOGBRUSH)));
    EXPECT_EQ(description.lbColor, RGB(255, 255, 255));
    // System colour brushes are shared: deleting one leaves it usable.
    EXPECT_TRUE(DeleteObject(window));
    EXPECT_EQ(GetObjectType(window), static_cast<DWORD>(OBJ_BRUSH));
    EXPECT_EQ(GetSysColorBrush(-1), nullptr);
    EXPECT_EQ(GetSysColorBrush(25), nullptr);
    EXPECT_EQ(GetSysColorBrush(31), nullptr);
}

} // namespace
