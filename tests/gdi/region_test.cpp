// Regions: made from rectangles, ellipses and polygons, combined in every mode, asked about
// their pixels and painted into contexts.
#include "gdi_test_support.h"

#include <climits>
#include <vector>

namespace {

using gdi_test::Canvas;
using gdi_test::ErrorOf;
using gdi_test::GdiTest;
using gdi_test::Rows;

class RegionTest : public GdiTest {};

// The region's pixels over [0, width) x [0, height), one character a pixel.
std::string PictureOf(HRGN region, int width, int height) {
    std::string picture;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture += PtInRegion(region, x, y) ? '#' : '.';
        }
        picture += '\n';
    }
    return picture;
}

RECT BoxOf(HRGN region) {
    RECT box{};
    GetRgnBox(region, &box);
    return box;
}

bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

struct Combination {
    int mode;
    int complexity;
    const char* picture;
};

class CombineTest : public RegionTest, public ::testing::WithParamInterface<Combination> {};

TEST_P(CombineTest, EachModeKeepsItsPixels) {
    HRGN first = CreateRectRgn(1, 1, 5, 4);
    HRGN second = CreateRectRgn(3, 2, 7, 5);
    HRGN result = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(result, first, second, GetParam().mode), GetParam().complexity);
    EXPECT_EQ(PictureOf(result, 8, 6), GetParam().picture);
    DeleteObject(first);
    DeleteObject(second);
    DeleteObject(result);
}

INSTANTIATE_TEST_SUITE_P(Modes, CombineTest,
                         ::testing::Values(Combination{RGN_AND, SIMPLEREGION,
                                                       "........\n"
                                                       "........\n"
                                                       "...##...\n"
                                                       "...##...\n"
                                                       "........\n"
                                                       "........\n"},
                                           Combination{RGN_OR, COMPLEXREGION,
                                                       "........\n"
                                                       ".####...\n"
                                                       ".######.\n"
                                                       ".######.\n"
                                                       "...####.\n"
                                                       "........\n"},
                                           Combination{RGN_XOR, COMPLEXREGION,
                                                       "........\n"
                                                       ".####...\n"
                                                       ".##..##.\n"
                                                       ".##..##.\n"
                                                       "...####.\n"
                                                       "........\n"},
                                           Combination{RGN_DIFF, COMPLEXREGION,
                                                       "........\n"
                                                       ".####...\n"
                                                       ".##.....\n"
                                                       ".##.....\n"
                                                       "........\n"
                                                       "........\n"},
                                           Combination{RGN_COPY, SIMPLEREGION,
                                                       "........\n"
                                                       ".####...\n"
                                                       ".####...\n"
                                                       ".####...\n"
                                                       "........\n"
                                                       "........\n"}));

TEST_F(RegionTest, CombinationsAgreeWithEachOtherAndMayWriteOverASource) {
    HRGN a = CreateEllipticRgn(0, 0, 30, 20);
    HRGN b = CreateRoundRectRgn(10, 5, 40, 30, 8, 8);
    HRGN exclusive = CreateRectRgn(0, 0, 0, 0);
    HRGN either = CreateRectRgn(0, 0, 0, 0);
    HRGN both = CreateRectRgn(0, 0, 0, 0);
    CombineRgn(exclusive, a, b, RGN_XOR);
    CombineRgn(either, a, b, RGN_OR);
    CombineRgn(both, a, b, RGN_AND);
    EXPECT_EQ(CombineRgn(either, either, both, RGN_DIFF), COMPLEXREGION) << "in place";
    EXPECT_TRUE(EqualRgn(exclusive, either)) << "A xor B is (A or B) less (A and B)";
    EXPECT_EQ(CombineRgn(both, a, a, RGN_XOR), NULLREGION);
    EXPECT_TRUE(Same(BoxOf(both), RECT{0, 0, 0, 0})) << "an empty region's box is all zero";
    for (HRGN region : {a, b, exclusive, either, both}) {
        DeleteObject(region);
    }
}

TEST_F(RegionTest, RectanglesLeaveOutTheirRightAndBottomEdgesAndComeInAnyOrder) {
    HRGN region = CreateRectRgn(5, 4, 1, 1);
    EXPECT_TRUE(Same(BoxOf(region), RECT{1, 1, 5, 4}));
    EXPECT_TRUE(PtInRegion(region, 1, 1));
    EXPECT_TRUE(PtInRegion(region, 4, 3));
    EXPECT_FALSE(PtInRegion(region, 5, 3));
    EXPECT_FALSE(PtInRegion(region, 4, 4));
    const RECT inverted{6, 6, 4, 3};
    EXPECT_TRUE(RectInRegion(region, &inverted)) << "(4, 3) is inside";
    const RECT beside{5, 0, 9, 9};
    EXPECT_FALSE(RectInRegion(region, &beside));

    EXPECT_EQ(OffsetRgn(region, -1, 10), SIMPLEREGION);
    EXPECT_TRUE(Same(BoxOf(region), RECT{0, 11, 4, 14}));
    EXPECT_TRUE(SetRectRgn(region, 2, 2, 2, 9));
    EXPECT_EQ(GetRgnBox(region, nullptr), ERROR);
    RECT box{};
    EXPECT_EQ(GetRgnBox(region, &box), NULLREGION) << "a rectangle without width is empty";
    const RECT indirect{0, 0, 3, 3};
    HRGN fromRect = CreateRectRgnIndirect(&indirect);
    EXPECT_EQ(GetRgnBox(fromRect, &box), SIMPLEREGION);
    DeleteObject(fromRect);
    DeleteObject(region);
}

TEST_F(RegionTest, CoordinatesStayInTwentyEightBitsAndAnOffsetOutOfThemFails) {
    constexpr LONG limit = 1 << 27;
    HRGN huge = CreateRectRgn(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_TRUE(Same(BoxOf(huge), RECT{-limit, -limit, limit - 1, limit - 1}));
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(OffsetRgn(huge, 10, 0), ERROR); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_TRUE(Same(BoxOf(huge), RECT{-limit, -limit, limit - 1, limit - 1})) << "unchanged";
    HRGN edge = CreateRectRgn(0, 0, limit - 1, 5);
    EXPECT_EQ(OffsetRgn(edge, 1, 0), SIMPLEREGION) << "its right edge may reach the limit";
    EXPECT_EQ(OffsetRgn(edge, 1, 0), ERROR) << "but not pass it";
    DeleteObject(edge);
    DeleteObject(huge);
}

TEST_F(RegionTest, AnEllipseIsSymmetricConvexAndInsideItsBox) {
    const struct {
        RECT box;
    } boxes[] = {{{0, 0, 21, 13}}, {{3, 2, 19, 18}}, {{0, 0, 1, 1}}, {{0, 0, 40, 7}}};
    for (const auto& [box] : boxes) {
        HRGN ellipse = CreateEllipticRgnIndirect(&box);
        const RECT bounds = BoxOf(ellipse);
        EXPECT_GE(bounds.left, box.left);
        EXPECT_GE(bounds.top, box.top);
        EXPECT_LE(bounds.right, box.right);
        EXPECT_LE(bounds.bottom, box.bottom);
        EXPECT_TRUE(PtInRegion(ellipse, (box.left + box.right) / 2, (box.top + box.bottom) / 2))
            << "the centre is inside";
        if (box.right - box.left > 2 && box.bottom - box.top > 2) {
            EXPECT_FALSE(PtInRegion(ellipse, box.left, box.top)) << "a corner is not";
        }
        for (int y = box.top; y < box.bottom; ++y) {
            bool seenInside = false;
            bool seenAfter = false;
            for (int x = box.left; x < box.right; ++x) {
                const bool inside = PtInRegion(ellipse, x, y);
                EXPECT_EQ(inside, PtInRegion(ellipse, box.left + box.right - 1 - x, y))
                    << "left and right mirror each other";
                EXPECT_EQ(inside, PtInRegion(ellipse, x, box.top + box.bottom - 1 - y))
                    << "top and bottom mirror each other";
                EXPECT_FALSE(inside && seenAfter) << "one run a row: no hole";
                seenAfter = seenAfter || (seenInside && !inside);
                seenInside = seenInside || inside;
            }
        }
        DeleteObject(ellipse);
    }
}

TEST_F(RegionTest, RoundedCornersCutTheBoxAndDegenerateIntoRectanglesAndEllipses) {
    HRGN rounded = CreateRoundRectRgn(0, 0, 12, 10, 6, 6);
    EXPECT_FALSE(PtInRegion(rounded, 0, 0));
    EXPECT_FALSE(PtInRegion(rounded, 11, 9));
    EXPECT_TRUE(PtInRegion(rounded, 0, 5)) << "the straight part of the left edge";
    EXPECT_TRUE(PtInRegion(rounded, 6, 0)) << "the straight part of the top edge";
    EXPECT_TRUE(Same(BoxOf(rounded), RECT{0, 0, 12, 10}));

    HRGN square = CreateRoundRectRgn(0, 0, 12, 10, 0, 0);
    HRGN rectangle = CreateRectRgn(0, 0, 12, 10);
    EXPECT_TRUE(EqualRgn(square, rectangle));
    HRGN round = CreateRoundRectRgn(0, 0, 12, 10, 50, 50);
    HRGN ellipse = CreateEllipticRgn(0, 0, 12, 10);
    EXPECT_TRUE(EqualRgn(round, ellipse)) << "corners as large as the box make an ellipse";
    for (HRGN region : {rounded, square, rectangle, round, ellipse}) {
        DeleteObject(region);
    }
}

TEST_F(RegionTest, PolygonsFillByTheirRule) {
    const POINT square[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
    HRGN polygon = CreatePolygonRgn(square, 4, ALTERNATE);
    HRGN rectangle = CreateRectRgn(1, 1, 5, 4);
    EXPECT_TRUE(EqualRgn(polygon, rectangle)) << "a rectangular outline is its rectangle";

    // A five-pointed star: its centre is crossed twice, out under ALTERNATE, in under WINDING.
    const POINT star[] = {{10, 0}, {16, 19}, {0, 7}, {20, 7}, {4, 19}};
    HRGN alternate = CreatePolygonRgn(star, 5, ALTERNATE);
    HRGN winding = CreatePolygonRgn(star, 5, WINDING);
    EXPECT_FALSE(PtInRegion(alternate, 10, 10));
    EXPECT_TRUE(PtInRegion(winding, 10, 10));
    EXPECT_TRUE(PtInRegion(alternate, 10, 3)) << "a point of the star";
    EXPECT_TRUE(PtInRegion(winding, 10, 3));
    EXPECT_FALSE(PtInRegion(winding, 1, 17)) << "between two points";

    // A square inside a square: a hole under ALTERNATE; under WINDING only when the inner
    // outline runs the other way.
    const POINT nested[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {3, 3}, {7, 3}, {7, 7}, {3, 7},
                            {0, 0}, {10, 0}, {10, 10}, {0, 10}, {3, 3}, {3, 7}, {7, 7}, {7, 3}};
    const INT counts[] = {4, 4};
    HRGN sameWay = CreatePolyPolygonRgn(nested, counts, 2, WINDING);
    HRGN otherWay = CreatePolyPolygonRgn(nested + 8, counts, 2, WINDING);
    HRGN holed = CreatePolyPolygonRgn(nested, counts, 2, ALTERNATE);
    EXPECT_TRUE(PtInRegion(sameWay, 5, 5));
    EXPECT_FALSE(PtInRegion(otherWay, 5, 5));
    EXPECT_FALSE(PtInRegion(holed, 5, 5));
    EXPECT_TRUE(PtInRegion(holed, 1, 5));
    for (HRGN region : {polygon, rectangle, alternate, winding, sameWay, otherWay, holed}) {
        DeleteObject(region);
    }
}

TEST_F(RegionTest, ATriangleCoversThePixelsWhoseCentresItHolds) {
    const POINT triangle[] = {{0, 0}, {8, 0}, {0, 8}};
    HRGN region = CreatePolygonRgn(triangle, 3, ALTERNATE);
    EXPECT_EQ(PictureOf(region, 9, 9),
              Rows({"#######..", "######...", "#####....", "####.....", "###......", "##.......",
                    "#........", ".........", "........."}));
    DeleteObject(region);
}

TEST_F(RegionTest, BadArgumentsFailWithTheirErrors) {
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HRGN region = CreateRectRgn(0, 0, 4, 4);
    const auto notARegion = reinterpret_cast<HRGN>(brush);
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(CombineRgn(notARegion, region, region, RGN_OR), ERROR); }),
              static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(CombineRgn(region, region, nullptr, RGN_AND), ERROR); }),
              static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(CombineRgn(region, region, nullptr, RGN_COPY), SIMPLEREGION)
        << "a copy needs no second region";
    for (const int mode : {0, 6, -1}) {
        EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(CombineRgn(region, region, region, mode), ERROR); }),
                  static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
    EXPECT_EQ(OffsetRgn(notARegion, 1, 1), ERROR);
    EXPECT_FALSE(PtInRegion(notARegion, 0, 0));
    EXPECT_FALSE(EqualRgn(region, notARegion));
    EXPECT_FALSE(RectInRegion(region, nullptr));

    const POINT points[] = {{0, 0}, {5, 5}, {0, 5}};
    const INT counts[] = {3, 1};
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(CreatePolygonRgn(points, 3, 0), nullptr); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(CreatePolygonRgn(points, 1, ALTERNATE), nullptr);
    EXPECT_EQ(CreatePolygonRgn(nullptr, 3, ALTERNATE), nullptr);
    EXPECT_EQ(CreatePolyPolygonRgn(points, counts, 2, ALTERNATE), nullptr);
    EXPECT_EQ(CreateRectRgnIndirect(nullptr), nullptr);
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(CreateEllipticRgn(0, INT_MIN, 10, INT_MAX), nullptr); }),
              static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY))
        << "a curve of four thousand million rows";
    HRGN tall = CreateRectRgn(0, INT_MIN, 10, INT_MAX);
    EXPECT_NE(tall, nullptr) << "a rectangle of any size is one band";
    EXPECT_EQ(GetObjectType(tall), static_cast<DWORD>(OBJ_REGION));
    EXPECT_EQ(GetObjectA(tall, 0, nullptr), 0) << "regions have no description";

    DeleteObject(tall);
    DeleteObject(region);
    DeleteObject(brush);
    EXPECT_FALSE(PtInRegion(region, 1, 1)) << "a deleted region is stale";
}

TEST_F(RegionTest, PaintingARegionWritesItsPixelsWhereTheContextMapsThem) {
    Canvas canvas(8, 6);
    HRGN region = CreateRectRgn(0, 0, 3, 2);
    HRGN other = CreateRectRgn(2, 1, 5, 4);
    CombineRgn(region, region, other, RGN_OR);
    SetViewportOrgEx(canvas.dc, 1, 1, nullptr);
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    ASSERT_TRUE(FillRgn(canvas.dc, region, black));
    EXPECT_EQ(canvas.Picture(),
              Rows({"........", ".###....", ".#####..", "...###..", "...###..", "........"}));

    canvas.Fill(gdi_test::white);
    ASSERT_TRUE(InvertRgn(canvas.dc, region));
    EXPECT_EQ(canvas.At(1, 1), gdi_test::black);
    canvas.Fill(gdi_test::white);
    SelectObject(canvas.dc, black);
    ASSERT_TRUE(PaintRgn(canvas.dc, region)) << "with the context's own brush";
    EXPECT_EQ(canvas.At(5, 4), gdi_test::black);
    SelectObject(canvas.dc, GetStockObject(WHITE_BRUSH));

    canvas.Fill(gdi_test::white);
    HRGN box = CreateRectRgn(0, 0, 5, 4);
    ASSERT_TRUE(FrameRgn(canvas.dc, box, black, 1, 1));
    EXPECT_EQ(canvas.Picture(),
              Rows({"........", ".#####..", ".#...#..", ".#...#..", ".#####..", "........"}));
    EXPECT_EQ(ErrorOf([&] { EXPECT_FALSE(FrameRgn(canvas.dc, box, black, -1, 1)); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_FALSE(FillRgn(canvas.dc, box, reinterpret_cast<HBRUSH>(box)));
    DeleteObject(box);
    DeleteObject(other);
    DeleteObject(region);
}

} // namespace
