// SetPixelV knows the last memory context it drew into by its handle alone. Each change that
// would make that knowledge wrong is seen: a deleted or stale handle, another bitmap selected, an
// origin or clip changed, another context in between, and a call from another thread.
#include "gdi_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <span>
#include <thread>
#include <vector>

namespace {

using gdi_test::black;
using gdi_test::Canvas;
using gdi_test::DibSurface;
using gdi_test::ErrorOf;
using gdi_test::white;

class PixelShortcutTest : public gdi_test::GdiTest {};

// The points drawn with SetPixelV into one surface and with SetPixel, which always takes the
// full path, into the other, each in a colour of its own: both surfaces must hold the same bytes.
void ExpectTheFullPathsBytes(const DibSurface& shortPath, const DibSurface& fullPath,
                             std::span<const POINT> points) {
    COLORREF colour = RGB(1, 2, 3);
    for (const POINT& point : points) {
        EXPECT_TRUE(SetPixelV(shortPath.dc, point.x, point.y, colour));
        SetPixel(fullPath.dc, point.x, point.y, colour);
        colour = (colour + RGB(16, 32, 48)) & 0xFFFFFF;
    }
    EXPECT_EQ(shortPath.Bytes(), fullPath.Bytes());
}

TEST_F(PixelShortcutTest, ADeletedContextIsRefusedAfterItWasDrawnInto) {
    const HDC dc = CreateCompatibleDC(nullptr);
    ASSERT_TRUE(SetPixelV(dc, 0, 0, 0));
    ASSERT_TRUE(DeleteDC(dc));
    EXPECT_EQ(ErrorOf([&] { EXPECT_FALSE(SetPixelV(dc, 0, 0, 0)); }),
              static_cast<DWORD>(ERROR_INVALID_HANDLE));

    // The slot taken again by a new context: the old handle stays refused, the new one draws.
    Canvas canvas(2, 2);
    EXPECT_FALSE(SetPixelV(dc, 0, 0, 0));
    EXPECT_TRUE(SetPixelV(canvas.dc, 1, 0, 0));
    EXPECT_EQ(canvas.At(1, 0), black);
}

TEST_F(PixelShortcutTest, EachChangeOfTheContextIsSeenByTheNextPixel) {
    struct Case {
        const char* what;
        // Changes the context between a first pixel at (0, 0) and a second at (1, 1); returns
        // where the second one must land in the canvas, or (-1, -1) for nowhere.
        POINT (*change)(Canvas& canvas);
    };
    const Case cases[] = {
        {"nothing",
         [](Canvas&) {
             return POINT{1, 1};
         }},
        {"the viewport origin",
         [](Canvas& canvas) {
             SetViewportOrgEx(canvas.dc, 2, 1, nullptr);
             return POINT{3, 2};
         }},
        {"the window origin",
         [](Canvas& canvas) {
             SetWindowOrgEx(canvas.dc, 1, 1, nullptr);
             return POINT{0, 0};
         }},
        {"the viewport origin moved",
         [](Canvas& canvas) {
             OffsetViewportOrgEx(canvas.dc, 1, 2, nullptr);
             return POINT{2, 3};
         }},
        {"the window origin moved",
         [](Canvas& canvas) {
             OffsetWindowOrgEx(canvas.dc, -2, 0, nullptr);
             return POINT{3, 1};
         }},
        {"a clip that leaves the pixel out",
         [](Canvas& canvas) {
             const HRGN region = CreateRectRgn(2, 2, 4, 4);
             SelectClipRgn(canvas.dc, region);
             DeleteObject(region);
             return POINT{-1, -1};
         }},
        {"a clip that keeps the pixel",
         [](Canvas& canvas) {
             const HRGN region = CreateRectRgn(1, 1, 2, 2);
             SelectClipRgn(canvas.dc, region);
             DeleteObject(region);
             return POINT{1, 1};
         }},
        {"the state restored",
         [](Canvas& canvas) {
             const int saved = SaveDC(canvas.dc);
             SetViewportOrgEx(canvas.dc, 1, 0, nullptr);
             SetPixelV(canvas.dc, 0, 0, RGB(1, 2, 3));
             RestoreDC(canvas.dc, saved);
             canvas.Fill(white);
             return POINT{1, 1};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Canvas canvas(4, 4);
        ASSERT_TRUE(SetPixelV(canvas.dc, 0, 0, 0));
        ASSERT_EQ(canvas.At(0, 0), black);
        canvas.Fill(white);
        const POINT expected = c.change(canvas);
        EXPECT_TRUE(SetPixelV(canvas.dc, 1, 1, 0));
        const RECT ink = canvas.InkBounds();
        if (expected.x < 0) {
            EXPECT_EQ(ink.right, 0) << "drawn inside the clip's hole";
        } else {
            EXPECT_EQ(ink.left, expected.x);
            EXPECT_EQ(ink.top, expected.y);
            EXPECT_EQ(ink.right - ink.left, 1);
            EXPECT_EQ(ink.bottom - ink.top, 1);
        }
    }
}

// The short path writes 24-bit pixels itself: into a bottom-up bitmap with padded rows, at an
// origin, it writes what SetPixel writes, inside and at every edge, and nothing outside.
TEST_F(PixelShortcutTest, IntoA24BitBitmapItWritesWhatSetPixelWrites) {
    // Five pixels of three bytes: rows of 16 bytes, one byte of padding.
    DibSurface shortPath(5, 3, 24, 0xA5);
    DibSurface fullPath(5, 3, 24, 0xA5);
    ASSERT_NE(shortPath.bits, nullptr);
    ASSERT_NE(fullPath.bits, nullptr);
    for (DibSurface* target : {&shortPath, &fullPath}) {
        SetViewportOrgEx(target->dc, 1, -1, nullptr);
    }
    const POINT points[] = {{-1, 1}, {3, 1}, {0, 2},  {-2, 1}, {4, 1},
                            {0, 0},  {0, 4}, {-1, 3}, {3, 3},  {1, 2}};
    ExpectTheFullPathsBytes(shortPath, fullPath, points);
}

// The short path writes a 24-bit pixel as one 32-bit value with the byte after it, read back
// first. Into rows with no padding and with one to three bytes of it, top-down and bottom-up, it
// must write what SetPixel writes at every pixel: the last one of each row, whose next byte may
// be the next row's or lie past the memory, included; and each pixel drawn after the one to its
// right must leave that one's first byte alone.
TEST_F(PixelShortcutTest, InEveryRowLayoutEachPixelLeavesItsNeighboursAlone) {
    struct Case {
        const char* what;
        int width;
        int height; // negative for top-down
    };
    const Case cases[] = {
        {"rows of 12 bytes, no padding", 4, 3}, {"one byte of padding", 5, 3},
        {"two bytes of padding", 6, -2},        {"three bytes of padding", 7, 2},
        {"no padding, top-down", 8, -3},        {"one pixel a row", 1, 3},
        {"a single row of two pixels", 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DibSurface shortPath(c.width, c.height, 24, 0xA5);
        DibSurface fullPath(c.width, c.height, 24, 0xA5);
        ASSERT_NE(shortPath.bits, nullptr);
        ASSERT_NE(fullPath.bits, nullptr);
        std::vector<POINT> points;
        // Right to left, then left to right again: every pixel is drawn both after and before
        // the one to its right.
        for (int y = 0; y < shortPath.height; ++y) {
            for (int x = c.width - 1; x >= 0; --x) {
                points.push_back({x, y});
            }
        }
        for (int y = shortPath.height - 1; y >= 0; --y) {
            for (int x = 0; x < c.width; ++x) {
                points.push_back({x, y});
            }
        }
        // Just outside, on each side.
        points.insert(points.end(), {{-1, 0}, {c.width, 0}, {0, -1}, {0, shortPath.height}});
        ExpectTheFullPathsBytes(shortPath, fullPath, points);
    }
}

// With an origin far out, a coordinate plus the offset to the pixels can pass the range of 32
// bits; the pixel must land where the full path puts it (or nowhere), never where a wrapped sum
// would. Each origin is tried with coordinates near both ends of the range.
TEST_F(PixelShortcutTest, OriginsFarOutNeverWrapACoordinateIntoThePixels) {
    constexpr int farOut = 1 << 30;
    const POINT origins[] = {{0, 0},           {INT_MAX - 2, 0}, {INT_MIN + 3, 0}, {farOut, 0},
                             {-farOut - 1, 0}, {0, INT_MAX - 1}, {0, INT_MIN + 1}};
    for (const POINT& origin : origins) {
        SCOPED_TRACE(testing::Message() << "window origin " << origin.x << ", " << origin.y);
        DibSurface shortPath(8, -2, 24, 0xA5);
        DibSurface fullPath(8, -2, 24, 0xA5);
        ASSERT_NE(shortPath.bits, nullptr);
        ASSERT_NE(fullPath.bits, nullptr);
        for (DibSurface* target : {&shortPath, &fullPath}) {
            SetWindowOrgEx(target->dc, origin.x, origin.y, nullptr);
        }
        const auto at = [](std::int64_t x, std::int64_t y) {
            return POINT{static_cast<LONG>(std::clamp<std::int64_t>(x, INT_MIN, INT_MAX)),
                         static_cast<LONG>(std::clamp<std::int64_t>(y, INT_MIN, INT_MAX))};
        };
        const std::int64_t x0 = origin.x;
        const std::int64_t y0 = origin.y;
        const POINT points[] = {at(x0 + 1, y0),    at(x0 + 7, y0 + 1),  at(INT_MIN, y0),
                                at(INT_MAX, y0),   at(INT_MIN + 5, y0), at(INT_MAX - 5, y0),
                                at(x0, INT_MIN),   at(x0, INT_MAX),     at(x0 + 2, INT_MIN + 1),
                                at(x0 + 3, y0 + 1)};
        ExpectTheFullPathsBytes(shortPath, fullPath, points);
    }
}

TEST_F(PixelShortcutTest, AnotherBitmapSelectedTakesThePixels) {
    Canvas first(2, 2);
    Canvas second(2, 2);
    ASSERT_TRUE(SetPixelV(first.dc, 0, 0, 0));
    // The first context now draws into the second canvas's bitmap.
    SelectObject(second.dc, second.previous);
    SelectObject(first.dc, second.bitmap);
    EXPECT_TRUE(SetPixelV(first.dc, 1, 1, 0));
    EXPECT_EQ(second.At(1, 1), black);
    EXPECT_EQ(first.At(1, 1), white);
    SelectObject(first.dc, first.bitmap);
    SelectObject(second.dc, second.bitmap);
}

TEST_F(PixelShortcutTest, TwoContextsInTurnEachDrawIntoTheirOwnPixels) {
    Canvas first(3, 1);
    Canvas second(3, 1);
    for (int x = 0; x < 3; ++x) {
        EXPECT_TRUE(SetPixelV(first.dc, x, 0, RGB(0, 0, x + 1)));
        EXPECT_TRUE(SetPixelV(second.dc, x, 0, RGB(0, x + 1, 0)));
    }
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(first.At(x, 0), static_cast<std::uint32_t>(x + 1));
        EXPECT_EQ(second.At(x, 0), static_cast<std::uint32_t>((x + 1) << 8));
    }
}

TEST_F(PixelShortcutTest, AnotherThreadSeesTheContextAsItIsNow) {
    Canvas canvas(4, 1);
    ASSERT_TRUE(SetPixelV(canvas.dc, 0, 0, 0));
    SetViewportOrgEx(canvas.dc, 1, 0, nullptr);
    BOOL drawn = FALSE;
    std::thread([&] { drawn = SetPixelV(canvas.dc, 1, 0, 0); }).join();
    EXPECT_TRUE(drawn);
    EXPECT_EQ(canvas.At(2, 0), black);

    const HDC gone = CreateCompatibleDC(nullptr);
    std::thread([&] { SetPixelV(gone, 0, 0, 0); }).join();
    DeleteDC(gone);
    std::thread([&] { drawn = SetPixelV(gone, 0, 0, 0); }).join();
    EXPECT_FALSE(drawn) << "deleted on one thread after another drew into it";
}

} // namespace
