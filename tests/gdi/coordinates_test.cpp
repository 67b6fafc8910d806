// Logical coordinates in MM_TEXT: the window and viewport origins move everything a context
// draws, the conversions agree with the drawing, and the scaled mapping modes are refused.
#include "gdi_test_support.h"

#include <functional>
#include <string>

namespace {

using gdi_test::Canvas;
using gdi_test::ErrorOf;
using gdi_test::GdiTest;

class CoordinatesTest : public GdiTest {};

// The origins used below put logical (x, y) at pixel (x + 7, y + 6).
constexpr int shiftX = 7;
constexpr int shiftY = 6;

void MoveOrigins(HDC dc) {
    SetWindowOrgEx(dc, 5, 3, nullptr);
    SetViewportOrgEx(dc, 12, 9, nullptr);
}

struct DrawingCall {
    const char* name;
    std::function<void(HDC, int dx, int dy)> draw; // drawn with its coordinates moved by dx, dy
};

class TranslatedDrawing : public CoordinatesTest,
                          public ::testing::WithParamInterface<DrawingCall> {};

TEST_P(TranslatedDrawing, LandsWhereTheOriginsPutIt) {
    Canvas moved(40, 30);
    Canvas expected(40, 30);
    MoveOrigins(moved.dc);
    GetParam().draw(moved.dc, 0, 0);
    GetParam().draw(expected.dc, shiftX, shiftY);
    EXPECT_EQ(moved.Picture(), expected.Picture()) << GetParam().name;
    EXPECT_NE(expected.InkBounds().right, 0) << "the call drew something";
}

INSTANTIATE_TEST_SUITE_P(
    Calls, TranslatedDrawing,
    ::testing::Values(
        DrawingCall{"FillRect",
                    [](HDC dc, int dx, int dy) {
                        const RECT area{2 + dx, 1 + dy, 9 + dx, 5 + dy};
                        FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
                    }},
        DrawingCall{"Rectangle",
                    [](HDC dc, int dx, int dy) { Rectangle(dc, 1 + dx, 2 + dy, 12 + dx, 9 + dy); }},
        DrawingCall{"SetPixelV",
                    [](HDC dc, int dx, int dy) { SetPixelV(dc, 3 + dx, 4 + dy, RGB(0, 0, 0)); }},
        DrawingCall{"MoveToEx and LineTo",
                    [](HDC dc, int dx, int dy) {
                        MoveToEx(dc, 0 + dx, 0 + dy, nullptr);
                        LineTo(dc, 15 + dx, 8 + dy);
                    }},
        DrawingCall{"PatBlt",
                    [](HDC dc, int dx, int dy) { PatBlt(dc, 4 + dx, 4 + dy, 6, 3, BLACKNESS); }},
        DrawingCall{"TextOutA",
                    [](HDC dc, int dx, int dy) { TextOutA(dc, 1 + dx, 1 + dy, "Hi", 2); }},
        DrawingCall{"DrawTextA",
                    [](HDC dc, int dx, int dy) {
                        RECT box{0 + dx, 0 + dy, 25 + dx, 20 + dy};
                        DrawTextA(dc, "Hi", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
                    }}),
    [](const ::testing::TestParamInfo<DrawingCall>& call) {
        return gdi_test::TestNameOf(call.param.name);
    });

TEST_F(CoordinatesTest, GetPixelReadsThroughTheSameMapping) {
    Canvas canvas(20, 20);
    canvas.bits[6 * 20 + 7] = 0x123456;
    MoveOrigins(canvas.dc);
    EXPECT_EQ(GetPixel(canvas.dc, 0, 0), RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(SetPixel(canvas.dc, -7, -6, RGB(1, 2, 3)), RGB(1, 2, 3));
    EXPECT_EQ(canvas.At(0, 0), 0x010203u);
    EXPECT_EQ(GetPixel(canvas.dc, -8, 0), CLR_INVALID) << "left of the pixels";
}

TEST_F(CoordinatesTest, BlockTransfersMapTheSourceAndTheDestinationEachByItsOwnContext) {
    Canvas source(10, 10, 0x0000FF);
    Canvas destination(20, 20);
    source.bits[0] = 0x000000;
    // Source logical (-2, -1) is its pixel (0, 0); destination logical (0, 0) its pixel (7, 6).
    SetWindowOrgEx(source.dc, -2, -1, nullptr);
    MoveOrigins(destination.dc);
    ASSERT_TRUE(BitBlt(destination.dc, 0, 0, 3, 3, source.dc, -2, -1, SRCCOPY));
    EXPECT_EQ(destination.At(7, 6), 0x000000u);
    EXPECT_EQ(destination.At(9, 8), 0x0000FFu);
    EXPECT_EQ(destination.At(10, 9), gdi_test::white);
    EXPECT_EQ(destination.At(6, 6), gdi_test::white);
}

TEST_F(CoordinatesTest, OriginsAreSetOffsetAndReadWithTheirPreviousValues) {
    Canvas canvas(4, 4);
    POINT previous{-1, -1};
    ASSERT_TRUE(SetViewportOrgEx(canvas.dc, 10, 20, &previous));
    EXPECT_EQ(previous.x, 0);
    EXPECT_EQ(previous.y, 0);
    ASSERT_TRUE(OffsetViewportOrgEx(canvas.dc, -3, 4, &previous));
    EXPECT_EQ(previous.x, 10);
    EXPECT_EQ(previous.y, 20);
    ASSERT_TRUE(OffsetWindowOrgEx(canvas.dc, 1, 1, nullptr));
    ASSERT_TRUE(OffsetWindowOrgEx(canvas.dc, 1, 2, &previous));
    EXPECT_EQ(previous.x, 1);
    POINT origin{};
    ASSERT_TRUE(GetViewportOrgEx(canvas.dc, &origin));
    EXPECT_EQ(origin.x, 7);
    EXPECT_EQ(origin.y, 24);
    ASSERT_TRUE(GetWindowOrgEx(canvas.dc, &origin));
    EXPECT_EQ(origin.x, 2);
    EXPECT_EQ(origin.y, 3);

    POINT points[2] = {{0, 0}, {2, 3}};
    ASSERT_TRUE(LPtoDP(canvas.dc, points, 2));
    EXPECT_EQ(points[0].x, 5);
    EXPECT_EQ(points[0].y, 21);
    EXPECT_EQ(points[1].x, 7);
    EXPECT_EQ(points[1].y, 24);
    ASSERT_TRUE(DPtoLP(canvas.dc, points, 2));
    EXPECT_EQ(points[1].x, 2);
    EXPECT_EQ(points[1].y, 3);
}

TEST_F(CoordinatesTest, BadArgumentsAndStaleContextsFail) {
    Canvas canvas(4, 4);
    POINT point{};
    EXPECT_EQ(ErrorOf([&] { EXPECT_FALSE(LPtoDP(canvas.dc, &point, -1)); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(ErrorOf([&] { EXPECT_FALSE(DPtoLP(canvas.dc, nullptr, 1)); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_TRUE(LPtoDP(canvas.dc, nullptr, 0));
    EXPECT_FALSE(GetViewportOrgEx(canvas.dc, nullptr));
    EXPECT_FALSE(GetWindowExtEx(canvas.dc, nullptr));

    HDC stale = CreateCompatibleDC(nullptr);
    DeleteDC(stale);
    EXPECT_FALSE(SetViewportOrgEx(stale, 1, 1, nullptr));
    EXPECT_FALSE(OffsetWindowOrgEx(stale, 1, 1, nullptr));
    EXPECT_FALSE(LPtoDP(stale, &point, 1));
    EXPECT_EQ(GetMapMode(stale), 0);
}

TEST_F(CoordinatesTest, OnlyTheTextMappingModeIsDrawn) {
    Canvas canvas(4, 4);
    EXPECT_EQ(GetMapMode(canvas.dc), MM_TEXT);
    EXPECT_EQ(SetMapMode(canvas.dc, MM_TEXT), MM_TEXT);
    for (const int mode : {MM_LOMETRIC, MM_HIMETRIC, MM_LOENGLISH, MM_HIENGLISH, MM_TWIPS,
                           MM_ISOTROPIC, MM_ANISOTROPIC}) {
        EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(SetMapMode(canvas.dc, mode), 0); }),
                  static_cast<DWORD>(ERROR_NOT_SUPPORTED))
            << mode;
    }
    for (const int mode : {0, 9, -1}) {
        EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(SetMapMode(canvas.dc, mode), 0); }),
                  static_cast<DWORD>(ERROR_INVALID_PARAMETER))
            << mode;
    }
    EXPECT_EQ(GetMapMode(canvas.dc), MM_TEXT);

    // MM_TEXT's extents are one unit a pixel, and setting them is ignored.
    SIZE extent{};
    EXPECT_TRUE(SetWindowExtEx(canvas.dc, 100, 50, &extent));
    EXPECT_TRUE(SetViewportExtEx(canvas.dc, 3, 3, nullptr));
    ASSERT_TRUE(GetWindowExtEx(canvas.dc, &extent));
    EXPECT_EQ(extent.cx, 1);
    EXPECT_EQ(extent.cy, 1);
    ASSERT_TRUE(GetViewportExtEx(canvas.dc, &extent));
    EXPECT_EQ(extent.cx, 1);
}

TEST_F(CoordinatesTest, DeviceCapabilitiesDescribeTheScreenForEveryContext) {
    Canvas canvas(4, 4);
    HDC screen = GetDC(nullptr);
    const struct {
        int index;
        int expected;
    } capabilities[] = {{HORZRES, 1280},
                        {VERTRES, 1024},
                        {BITSPIXEL, 32},
                        {PLANES, 1},
                        {LOGPIXELSX, 96},
                        {LOGPIXELSY, 96},
                        {NUMCOLORS, -1},
                        {TECHNOLOGY, DT_RASDISPLAY},
                        {HORZSIZE, 339},
                        {VERTSIZE, 271},
                        {SIZEPALETTE, 0},
                        {RASTERCAPS, RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV |
                                         RC_STRETCHBLT | RC_STRETCHDIB},
                        {12345, 0}};
    for (const HDC dc : {canvas.dc, screen}) {
        for (const auto& capability : capabilities) {
            EXPECT_EQ(GetDeviceCaps(dc, capability.index), capability.expected)
                << "index " << capability.index;
        }
    }
    ReleaseDC(nullptr, screen);
    HDC stale = CreateCompatibleDC(nullptr);
    DeleteDC(stale);
    EXPECT_EQ(GetDeviceCaps(stale, HORZRES), 0);
}

} // namespace
