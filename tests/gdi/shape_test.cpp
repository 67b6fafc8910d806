// Polygons, ellipses, rounded rectangles, polylines and curves: the pixels they cover against the
// regions of the same figures, the shape of outlines Win32 leaves undocumented, and their errors.
#include "gdi_test_support.h"

#include <climits>
#include <functional>
#include <queue>
#include <set>
#include <utility>
#include <vector>

namespace {

using gdi_test::black;
using gdi_test::Canvas;
using gdi_test::ErrorOf;
using gdi_test::GdiTest;
using gdi_test::Rows;
using gdi_test::white;

class ShapeTest : public GdiTest {};

// Selects a pen and brush for the life of the object and puts the previous ones back.
class Selected {
public:
    Selected(HDC context, HGDIOBJ pen, HGDIOBJ brush)
        : dc(context), oldPen(SelectObject(dc, pen)), oldBrush(SelectObject(dc, brush)) {}
    ~Selected() {
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

private:
    HDC dc;
    HGDIOBJ oldPen;
    HGDIOBJ oldBrush;
};

// The pixels of the canvas that differ from white, as (x, y) pairs.
std::set<std::pair<int, int>> Inked(const Canvas& canvas) {
    std::set<std::pair<int, int>> inked;
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            if (canvas.At(x, y) != white) {
                inked.insert({x, y});
            }
        }
    }
    return inked;
}

std::set<std::pair<int, int>> InRegion(HRGN region, int width, int height) {
    std::set<std::pair<int, int>> inside;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (PtInRegion(region, x, y)) {
                inside.insert({x, y});
            }
        }
    }
    return inside;
}

// Whether every inked pixel reaches every other through its eight neighbours.
bool Connected(const std::set<std::pair<int, int>>& pixels) {
    if (pixels.empty()) {
        return true;
    }
    std::set<std::pair<int, int>> reached{*pixels.begin()};
    std::queue<std::pair<int, int>> waiting;
    waiting.push(*pixels.begin());
    while (!waiting.empty()) {
        const auto [x, y] = waiting.front();
        waiting.pop();
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const std::pair<int, int> next{x + dx, y + dy};
                if (pixels.count(next) != 0 && reached.insert(next).second) {
                    waiting.push(next);
                }
            }
        }
    }
    return reached.size() == pixels.size();
}

const POINT star[] = {{10, 1}, {16, 19}, {1, 7}, {19, 7}, {4, 19}};

TEST_F(ShapeTest, FilledFiguresCoverExactlyTheirRegions) {
    struct FigureCase {
        const char* name;
        int pen; // a stock pen
        std::function<void(HDC)> draw;
        std::function<HRGN()> region;
    };
    const FigureCase cases[] = {
        {"ellipse with its outline", BLACK_PEN, [](HDC dc) { Ellipse(dc, 2, 3, 19, 14); },
         [] { return CreateEllipticRgn(2, 3, 19, 14); }},
        {"even-sized ellipse", BLACK_PEN, [](HDC dc) { Ellipse(dc, 1, 1, 21, 17); },
         [] { return CreateEllipticRgn(1, 1, 21, 17); }},
        {"ellipse given inverted corners", BLACK_PEN, [](HDC dc) { Ellipse(dc, 19, 14, 2, 3); },
         [] { return CreateEllipticRgn(2, 3, 19, 14); }},
        {"ellipse without a pen is one pixel smaller", NULL_PEN,
         [](HDC dc) { Ellipse(dc, 2, 3, 19, 14); }, [] { return CreateEllipticRgn(2, 3, 18, 13); }},
        {"rounded rectangle", BLACK_PEN, [](HDC dc) { RoundRect(dc, 1, 2, 20, 18, 8, 6); },
         [] { return CreateRoundRectRgn(1, 2, 20, 18, 8, 6); }},
        {"rounded rectangle with corners larger than itself", BLACK_PEN,
         [](HDC dc) { RoundRect(dc, 3, 3, 15, 11, 40, 40); },
         [] { return CreateRoundRectRgn(3, 3, 15, 11, 40, 40); }},
        {"star filled alternately", NULL_PEN, [](HDC dc) { Polygon(dc, star, 5); },
         [] { return CreatePolygonRgn(star, 5, ALTERNATE); }},
        {"star filled by winding", NULL_PEN,
         [](HDC dc) {
             SetPolyFillMode(dc, WINDING);
             Polygon(dc, star, 5);
         },
         [] { return CreatePolygonRgn(star, 5, WINDING); }},
    };
    for (const FigureCase& figure : cases) {
        SCOPED_TRACE(figure.name);
        Canvas canvas(22, 22);
        {
            Selected selected(canvas.dc, GetStockObject(figure.pen), GetStockObject(BLACK_BRUSH));
            figure.draw(canvas.dc);
        }
        HRGN region = figure.region();
        EXPECT_EQ(Inked(canvas), InRegion(region, canvas.width, canvas.height));
        DeleteObject(region);
    }
}

TEST_F(ShapeTest, EllipseOutlinesAreSymmetricClosedAndInsideTheirBox) {
    const RECT boxes[] = {{2, 2, 30, 20}, {1, 1, 24, 24}, {3, 5, 28, 8},   {5, 1, 9, 27},
                          {4, 4, 7, 6},   {0, 0, 31, 31}, {10, 10, 11, 11}};
    for (const RECT& box : boxes) {
        SCOPED_TRACE(testing::Message()
                     << box.left << "," << box.top << "," << box.right << "," << box.bottom);
        Canvas canvas(32, 32);
        {
            Selected selected(canvas.dc, GetStockObject(BLACK_PEN), GetStockObject(NULL_BRUSH));
            ASSERT_TRUE(Ellipse(canvas.dc, box.left, box.top, box.right, box.bottom));
        }
        const std::set<std::pair<int, int>> outline = Inked(canvas);
        const RECT bounds = canvas.InkBounds();
        EXPECT_EQ(bounds.left, box.left);
        EXPECT_EQ(bounds.top, box.top);
        EXPECT_EQ(bounds.right, box.right);
        EXPECT_EQ(bounds.bottom, box.bottom);
        EXPECT_TRUE(Connected(outline));
        for (const auto& [x, y] : outline) {
            EXPECT_EQ(outline.count({box.left + box.right - 1 - x, y}), 1u) << x << "," << y;
            EXPECT_EQ(outline.count({x, box.top + box.bottom - 1 - y}), 1u) << x << "," << y;
        }
        // With room for a hole, the centre stays unpainted by a hollow ellipse.
        if (box.right - box.left > 4 && box.bottom - box.top > 4) {
            EXPECT_EQ(canvas.At((box.left + box.right) / 2, (box.top + box.bottom) / 2), white);
        }
    }
}

TEST_F(ShapeTest, WidePensAreCentredOnTheOutlineOrInsideTheFrame) {
    struct PenCase {
        int style;
        int width;
        RECT expectedBounds; // of Ellipse(6, 6, 26, 22)
    };
    const PenCase cases[] = {
        {PS_SOLID, 5, {4, 4, 28, 24}},
        {PS_SOLID, 4, {5, 5, 27, 23}},
        {PS_INSIDEFRAME, 5, {6, 6, 26, 22}},
    };
    for (const PenCase& pen : cases) {
        SCOPED_TRACE(testing::Message() << "style " << pen.style << ", width " << pen.width);
        Canvas canvas(32, 28);
        HPEN wide = CreatePen(pen.style, pen.width, black);
        {
            Selected selected(canvas.dc, wide, GetStockObject(WHITE_BRUSH));
            Ellipse(canvas.dc, 6, 6, 26, 22);
        }
        DeleteObject(wide);
        const RECT bounds = canvas.InkBounds();
        EXPECT_EQ(bounds.left, pen.expectedBounds.left);
        EXPECT_EQ(bounds.top, pen.expectedBounds.top);
        EXPECT_EQ(bounds.right, pen.expectedBounds.right);
        EXPECT_EQ(bounds.bottom, pen.expectedBounds.bottom);
        // The band is the pen's width across at the middle of each side.
        int across = 0;
        for (int x = 0; x < 16; ++x) {
            across += canvas.At(x, 14) == black ? 1 : 0;
        }
        EXPECT_EQ(across, pen.width);
        EXPECT_EQ(canvas.At(16, 14), white);
    }
}

TEST_F(ShapeTest, LinesLeaveOutTheirEndAndMoveTheCurrentPosition) {
    struct LineCase {
        const char* name;
        std::function<void(HDC)> draw;
        std::string expected;
        POINT position;
    };
    const POINT zigzag[] = {{0, 0}, {3, 0}, {3, 2}, {6, 2}};
    const POINT hook[] = {{5, 0}, {5, 3}};
    const DWORD counts[] = {2, 2};
    const POINT twoLines[] = {{0, 0}, {0, 3}, {2, 3}, {6, 3}};
    const LineCase cases[] = {
        {"polyline", [&](HDC dc) { Polyline(dc, zigzag, 4); },
         Rows({"####..", "...#..", "...###", "......"}), POINT{0, 0}},
        {"polyline to, from the current position",
         [&](HDC dc) {
             MoveToEx(dc, 1, 0, nullptr);
             PolylineTo(dc, hook, 2);
         },
         Rows({".#####", ".....#", ".....#", "......"}), POINT{5, 3}},
        {"poly-polyline", [&](HDC dc) { PolyPolyline(dc, twoLines, counts, 2); },
         Rows({"#.....", "#.....", "#.....", "..####"}), POINT{0, 0}},
        {"straight Bézier curve",
         [](HDC dc) {
             const POINT curve[] = {{0, 1}, {2, 1}, {4, 1}, {6, 1}};
             PolyBezier(dc, curve, 4);
         },
         Rows({"......", "######", "......", "......"}), POINT{0, 0}},
        {"Bézier curve to, from the current position",
         [](HDC dc) {
             const POINT curve[] = {{1, 2}, {3, 2}, {5, 2}};
             MoveToEx(dc, 0, 2, nullptr);
             PolyBezierTo(dc, curve, 3);
         },
         Rows({"......", "......", "#####.", "......"}), POINT{5, 2}},
    };
    for (const LineCase& line : cases) {
        SCOPED_TRACE(line.name);
        Canvas canvas(6, 4);
        line.draw(canvas.dc);
        EXPECT_EQ(canvas.Picture(), line.expected);
        POINT position{-1, -1};
        ASSERT_TRUE(GetCurrentPositionEx(canvas.dc, &position));
        EXPECT_EQ(position.x, line.position.x);
        EXPECT_EQ(position.y, line.position.y);
    }
}

TEST_F(ShapeTest, ACurveRunsFromItsStartTowardsItsEndInsideItsControls) {
    Canvas canvas(40, 30);
    const POINT curve[] = {{2, 27}, {2, 2}, {37, 2}, {37, 27}};
    ASSERT_TRUE(PolyBezier(canvas.dc, curve, 4));
    const std::set<std::pair<int, int>> inked = Inked(canvas);
    EXPECT_TRUE(Connected(inked));
    EXPECT_EQ(canvas.At(2, 27), black);
    EXPECT_EQ(canvas.At(37, 27), white) << "the end point is left out";
    EXPECT_NE(canvas.At(37, 26), white);
    const RECT bounds = canvas.InkBounds();
    EXPECT_GE(bounds.left, 2);
    EXPECT_LE(bounds.right, 38);
    EXPECT_GE(bounds.top, 2);
    // Symmetric controls give a symmetric curve, give or take the rounding of one pixel.
    for (const auto& [x, y] : inked) {
        const bool mirrored = inked.count({39 - x, y}) + inked.count({39 - x, y - 1}) +
                                  inked.count({39 - x, y + 1}) + inked.count({38 - x, y}) +
                                  inked.count({40 - x, y}) >
                              0;
        EXPECT_TRUE(mirrored || (x == 2 && y == 27)) << x << "," << y;
    }
}

TEST_F(ShapeTest, PolygonOutlinesCloseAndFillModesDecideTheHoles) {
    Canvas canvas(22, 22);
    const POINT square[] = {{2, 2}, {8, 2}, {8, 8}, {2, 8}};
    {
        Selected selected(canvas.dc, GetStockObject(BLACK_PEN), GetStockObject(NULL_BRUSH));
        ASSERT_TRUE(Polygon(canvas.dc, square, 4));
    }
    // The closing line ends where the first one starts: every corner is drawn.
    for (const POINT& corner : square) {
        EXPECT_EQ(canvas.At(corner.x, corner.y), black);
    }
    EXPECT_EQ(canvas.At(5, 5), white);

    // The star's centre is crossed twice: a hole for ALTERNATE, filled for WINDING.
    for (const int mode : {ALTERNATE, WINDING}) {
        canvas.Fill(white);
        Selected selected(canvas.dc, GetStockObject(NULL_PEN), GetStockObject(BLACK_BRUSH));
        EXPECT_EQ(SetPolyFillMode(canvas.dc, mode), ALTERNATE);
        ASSERT_TRUE(Polygon(canvas.dc, star, 5));
        EXPECT_EQ(canvas.At(10, 11), mode == ALTERNATE ? white : black) << mode;
        EXPECT_EQ(GetPolyFillMode(canvas.dc), mode);
        SetPolyFillMode(canvas.dc, ALTERNATE);
    }

    // PolyPolygon fills its outlines together: a square inside a square is a frame.
    canvas.Fill(white);
    const POINT squares[] = {{1, 1}, {21, 1}, {21, 21}, {1, 21},
                             {6, 6}, {16, 6}, {16, 16}, {6, 16}};
    const INT counts[] = {4, 4};
    Selected selected(canvas.dc, GetStockObject(NULL_PEN), GetStockObject(BLACK_BRUSH));
    ASSERT_TRUE(PolyPolygon(canvas.dc, squares, counts, 2));
    EXPECT_EQ(canvas.At(3, 3), black);
    EXPECT_EQ(canvas.At(10, 10), white);
}

TEST_F(ShapeTest, HugeFiguresCostOnlyTheirVisibleRows) {
    // Each of these would take minutes if every row of the figure were worked out.
    Canvas canvas(16, 12);
    const POINT wide[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN + 1}, {0, INT_MAX}};
    const POINT lines[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, {INT_MIN, INT_MAX}};
    {
        Selected selected(canvas.dc, GetStockObject(BLACK_PEN), GetStockObject(GRAY_BRUSH));
        EXPECT_TRUE(Ellipse(canvas.dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX));
        EXPECT_EQ(canvas.At(8, 6), 0x808080u) << "inside the ellipse";
        EXPECT_TRUE(RoundRect(canvas.dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MAX));
        EXPECT_TRUE(Polygon(canvas.dc, wide, 3));
        EXPECT_TRUE(Polyline(canvas.dc, lines, 3));
        const POINT curve[] = {{INT_MIN, 0}, {INT_MAX, INT_MIN}, {INT_MIN, INT_MAX}, {INT_MAX, 5}};
        EXPECT_TRUE(PolyBezier(canvas.dc, curve, 4));
        EXPECT_TRUE(Ellipse(canvas.dc, INT_MAX - 3, INT_MAX - 3, INT_MAX, INT_MAX));
    }
    HPEN widePen = CreatePen(PS_SOLID, INT_MAX, RGB(1, 2, 3));
    {
        Selected selected(canvas.dc, widePen, GetStockObject(WHITE_BRUSH));
        EXPECT_TRUE(Ellipse(canvas.dc, 2, 2, 10, 10));
        EXPECT_TRUE(RoundRect(canvas.dc, INT_MIN, 0, INT_MAX, 5, 4, 4));
    }
    DeleteObject(widePen);
}

TEST_F(ShapeTest, BadArgumentsAreRefused) {
    Canvas canvas(4, 4);
    const POINT points[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {0, 3}};
    const INT oneCount[] = {1};
    const INT negativeCount[] = {-4};
    const DWORD oneLine[] = {1};
    const DWORD twoPoints[] = {2};
    HPEN pen = CreatePen(PS_SOLID, 1, black);
    struct ErrorCase {
        const char* name;
        std::function<BOOL(HDC)> call;
        DWORD error;
    };
    const ErrorCase cases[] = {
        {"polyline of one point", [&](HDC dc) { return Polyline(dc, points, 1); },
         ERROR_INVALID_PARAMETER},
        {"polyline of no points", [&](HDC dc) { return Polyline(dc, points, 0); },
         ERROR_INVALID_PARAMETER},
        {"polyline of a negative count", [&](HDC dc) { return Polyline(dc, points, -2); },
         ERROR_INVALID_PARAMETER},
        {"polyline without points", [](HDC dc) { return Polyline(dc, nullptr, 3); },
         ERROR_INVALID_PARAMETER},
        {"polyline to of no points", [&](HDC dc) { return PolylineTo(dc, points, 0); },
         ERROR_INVALID_PARAMETER},
        {"poly-polyline of no lines",
         [&](HDC dc) { return PolyPolyline(dc, points, twoPoints, 0); }, ERROR_INVALID_PARAMETER},
        {"poly-polyline with a one-point line",
         [&](HDC dc) { return PolyPolyline(dc, points, oneLine, 1); }, ERROR_INVALID_PARAMETER},
        {"poly-polyline without counts",
         [&](HDC dc) { return PolyPolyline(dc, points, nullptr, 1); }, ERROR_INVALID_PARAMETER},
        {"polygon of one point", [&](HDC dc) { return Polygon(dc, points, 1); },
         ERROR_INVALID_PARAMETER},
        {"polygon without points", [](HDC dc) { return Polygon(dc, nullptr, 3); },
         ERROR_INVALID_PARAMETER},
        {"poly-polygon of no polygons",
         [&](HDC dc) { return PolyPolygon(dc, points, oneCount, 0); }, ERROR_INVALID_PARAMETER},
        {"poly-polygon with a one-point polygon",
         [&](HDC dc) { return PolyPolygon(dc, points, oneCount, 1); }, ERROR_INVALID_PARAMETER},
        {"poly-polygon with a negative count",
         [&](HDC dc) { return PolyPolygon(dc, points, negativeCount, 1); },
         ERROR_INVALID_PARAMETER},
        {"Bézier curve of five points", [&](HDC dc) { return PolyBezier(dc, points, 5); },
         ERROR_INVALID_PARAMETER},
        {"Bézier curve of one point", [&](HDC dc) { return PolyBezier(dc, points, 1); },
         ERROR_INVALID_PARAMETER},
        {"Bézier curve to of two points", [&](HDC dc) { return PolyBezierTo(dc, points, 2); },
         ERROR_INVALID_PARAMETER},
        {"Bézier curve to of no points", [&](HDC dc) { return PolyBezierTo(dc, points, 0); },
         ERROR_INVALID_PARAMETER},
        {"current position into nowhere", [](HDC dc) { return GetCurrentPositionEx(dc, nullptr); },
         ERROR_INVALID_PARAMETER},
        {"ellipse on a pen", [&](HDC) { return Ellipse(reinterpret_cast<HDC>(pen), 0, 0, 3, 3); },
         ERROR_INVALID_HANDLE},
        {"polygon on no context", [&](HDC) { return Polygon(nullptr, points, 3); },
         ERROR_INVALID_HANDLE},
        {"rounded rectangle on a pen",
         [&](HDC) { return RoundRect(reinterpret_cast<HDC>(pen), 0, 0, 3, 3, 1, 1); },
         ERROR_INVALID_HANDLE},
    };
    for (const ErrorCase& error : cases) {
        SCOPED_TRACE(error.name);
        BOOL result = TRUE;
        EXPECT_EQ(ErrorOf([&] { result = error.call(canvas.dc); }), error.error);
        EXPECT_FALSE(result);
        EXPECT_EQ(canvas.InkBounds().right, 0) << "nothing is drawn";
    }
    // Empty and inverted boxes draw nothing and succeed.
    for (const RECT& box : {RECT{2, 2, 2, 4}, RECT{1, 3, 3, 3}}) {
        EXPECT_TRUE(Ellipse(canvas.dc, box.left, box.top, box.right, box.bottom));
        EXPECT_TRUE(RoundRect(canvas.dc, box.left, box.top, box.right, box.bottom, 2, 2));
    }
    EXPECT_EQ(canvas.InkBounds().right, 0);
    DeleteObject(pen);
}

// The set of inked pixels of what `draw` draws on a fresh 21 x 21 canvas with a black pen and
// a grey brush.
std::set<std::pair<int, int>> DrawnBy(const std::function<void(HDC)>& draw,
                                      std::uint32_t* centre = nullptr) {
    Canvas canvas(21, 21);
    Selected selected(canvas.dc, GetStockObject(BLACK_PEN), GetStockObject(GRAY_BRUSH));
    draw(canvas.dc);
    if (centre != nullptr) {
        *centre = canvas.At(16, 5);
    }
    return Inked(canvas);
}

TEST_F(ShapeTest, ArcsSweepFromTheStartRadialInTheArcDirection) {
    const auto outline = DrawnBy([](HDC dc) {
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        Ellipse(dc, 0, 0, 20, 20);
    });
    // From the right (0 degrees) to the top, counterclockwise: the top-right quarter.
    const auto quarter = DrawnBy([](HDC dc) { Arc(dc, 0, 0, 20, 20, 20, 10, 10, 0); });
    ASSERT_FALSE(quarter.empty());
    EXPECT_TRUE(Connected(quarter));
    for (const auto& [x, y] : quarter) {
        EXPECT_TRUE(x >= 10 && y < 10) << x << "," << y;
        EXPECT_EQ(outline.count({x, y}), 1u) << x << "," << y;
    }
    // Clockwise the same ends give the other three quarters: the two share no pixel and make
    // the whole outline.
    const auto rest = DrawnBy([](HDC dc) {
        EXPECT_EQ(SetArcDirection(dc, AD_CLOCKWISE), AD_COUNTERCLOCKWISE);
        EXPECT_EQ(GetArcDirection(dc), AD_CLOCKWISE);
        Arc(dc, 0, 0, 20, 20, 20, 10, 10, 0);
    });
    std::set<std::pair<int, int>> both = quarter;
    both.insert(rest.begin(), rest.end());
    EXPECT_EQ(both.size(), quarter.size() + rest.size());
    EXPECT_EQ(both, outline);
    // Ends on one radial draw the whole ellipse.
    EXPECT_EQ(DrawnBy([](HDC dc) { Arc(dc, 0, 0, 20, 20, 30, 10, 25, 10); }), outline);
}

TEST_F(ShapeTest, PiesAndChordsFillTheirPartOfTheEllipse) {
    std::uint32_t inside = 0;
    const auto pie = DrawnBy([](HDC dc) { Pie(dc, 0, 0, 20, 20, 20, 10, 10, 0); }, &inside);
    EXPECT_EQ(inside, 0x808080u);
    EXPECT_EQ(pie.count({5, 15}), 0u);
    EXPECT_EQ(pie.count({5, 5}), 0u);
    EXPECT_EQ(pie.count({10, 5}), 1u) << "the side joining the centre to the top";
    EXPECT_GE(pie.count({15, 9}) + pie.count({15, 10}), 1u)
        << "the side joining the centre to the right";
    EXPECT_TRUE(Connected(pie));
    const auto chord = DrawnBy([](HDC dc) { Chord(dc, 0, 0, 20, 20, 20, 10, 10, 0); }, &inside);
    EXPECT_EQ(inside, 0x808080u) << "above the chord";
    EXPECT_EQ(chord.count({12, 8}), 0u) << "below the chord";
    EXPECT_EQ(chord.count({15, 5}), 1u) << "on the chord";
    EXPECT_TRUE(Connected(chord));
    for (const auto& [x, y] : chord) {
        EXPECT_GE(x + 1, y + 10) << x << "," << y;
    }
}

TEST_F(ShapeTest, ArcsFromThePositionJoinItAndMoveIt) {
    Canvas canvas(21, 21);
    MoveToEx(canvas.dc, 0, 20, nullptr);
    ASSERT_TRUE(ArcTo(canvas.dc, 0, 0, 20, 20, 20, 10, 10, 0));
    POINT position{};
    GetCurrentPositionEx(canvas.dc, &position);
    EXPECT_NEAR(position.x, 10, 1);
    EXPECT_NEAR(position.y, 0, 1);
    EXPECT_EQ(canvas.At(0, 20), black) << "the line from the position";
    EXPECT_TRUE(Connected(Inked(canvas)));

    canvas.Fill(white);
    MoveToEx(canvas.dc, 10, 10, nullptr);
    ASSERT_TRUE(AngleArc(canvas.dc, 10, 10, 8, 0.0F, 90.0F));
    GetCurrentPositionEx(canvas.dc, &position);
    EXPECT_NEAR(position.x, 10, 1);
    EXPECT_NEAR(position.y, 2, 1);
    const RECT bounds = canvas.InkBounds();
    EXPECT_GE(bounds.left, 10);
    EXPECT_LE(bounds.bottom, 11);
    EXPECT_TRUE(Connected(Inked(canvas)));
    // A negative sweep goes clockwise: from the right down to the bottom.
    canvas.Fill(white);
    MoveToEx(canvas.dc, 18, 10, nullptr);
    AngleArc(canvas.dc, 10, 10, 8, 0.0F, -90.0F);
    GetCurrentPositionEx(canvas.dc, &position);
    EXPECT_NEAR(position.y, 18, 1);
    EXPECT_GE(canvas.InkBounds().top, 9);

    EXPECT_EQ(ErrorOf([&] { EXPECT_FALSE(AngleArc(canvas.dc, 0, 0, 0x80000000u, 0, 90)); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(ErrorOf([&] { EXPECT_FALSE(AngleArc(canvas.dc, 0, 0, 5, 0, 1.0F / 0.0F)); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(ErrorOf([] { EXPECT_FALSE(Pie(nullptr, 0, 0, 5, 5, 0, 0, 1, 1)); }),
              static_cast<DWORD>(ERROR_INVALID_HANDLE));
    for (const auto& figure : {&Arc, &Pie, &Chord, &ArcTo}) {
        EXPECT_TRUE(figure(canvas.dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MIN, 0, 0, INT_MAX));
        EXPECT_TRUE(figure(canvas.dc, 5, 5, 5, 9, 0, 0, 1, 1)) << "an empty box";
    }
}

TEST_F(ShapeTest, FiguresMeetTheClipRegion) {
    Canvas canvas(20, 20);
    HRGN clip = CreateRectRgn(0, 0, 10, 20);
    SelectClipRgn(canvas.dc, clip);
    DeleteObject(clip);
    {
        Selected selected(canvas.dc, GetStockObject(BLACK_PEN), GetStockObject(BLACK_BRUSH));
        Ellipse(canvas.dc, 0, 0, 20, 20);
        const POINT triangle[] = {{0, 0}, {19, 0}, {19, 19}};
        Polygon(canvas.dc, triangle, 3);
    }
    EXPECT_EQ(canvas.InkBounds().right, 10);
    EXPECT_EQ(canvas.At(9, 10), black);
}

} // namespace
