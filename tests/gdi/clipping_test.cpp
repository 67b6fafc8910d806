// Clip regions: every drawing call keeps inside the context's clip, the clip is chosen and
// combined in every mode, asked for in logical coordinates and saved with the context's state.
#include "gdi_test_support.h"

#include <functional>
#include <string>

namespace {

using gdi_test::Canvas;
using gdi_test::ErrorOf;
using gdi_test::GdiTest;
using gdi_test::Rows;

class ClippingTest : public GdiTest {};

// An L of two rectangles: the top band and the left column below it.
HRGN MakeClip() {
    HRGN clip = CreateRectRgn(2, 2, 30, 8);
    HRGN column = CreateRectRgn(2, 8, 10, 22);
    CombineRgn(clip, clip, column, RGN_OR);
    DeleteObject(column);
    return clip;
}

struct ClippedCall {
    const char* name;
    std::function<void(HDC)> draw;
    // Drawn on every canvas before the clip is chosen.
    std::function<void(HDC)> prepare = [](HDC) {};
};

class ClippedDrawing : public ClippingTest, public ::testing::WithParamInterface<ClippedCall> {};

TEST_P(ClippedDrawing, ChangesOnlyThePixelsInsideTheClip) {
    Canvas before(32, 24);
    Canvas free(32, 24);
    Canvas clipped(32, 24);
    for (const Canvas* canvas : {&before, &free, &clipped}) {
        GetParam().prepare(canvas->dc);
    }
    HRGN clip = MakeClip();
    ASSERT_EQ(SelectClipRgn(clipped.dc, clip), COMPLEXREGION);
    GetParam().draw(free.dc);
    GetParam().draw(clipped.dc);
    int changedInside = 0;
    for (int y = 0; y < 24; ++y) {
        for (int x = 0; x < 32; ++x) {
            if (PtInRegion(clip, x, y)) {
                EXPECT_EQ(clipped.At(x, y), free.At(x, y))
                    << GetParam().name << " at " << x << "," << y;
                changedInside += free.At(x, y) != before.At(x, y) ? 1 : 0;
            } else {
                EXPECT_EQ(clipped.At(x, y), before.At(x, y))
                    << GetParam().name << " drew outside the clip at " << x << "," << y;
            }
        }
    }
    EXPECT_GT(changedInside, 0) << GetParam().name << " drew nothing inside the clip";
    DeleteObject(clip);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, ClippedDrawing,
    ::testing::Values(ClippedCall{"FillRect",
                                  [](HDC dc) {
                                      const RECT all{0, 0, 32, 24};
                                      FillRect(dc, &all,
                                               static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
                                  }},
                      ClippedCall{"Rectangle", [](HDC dc) { Rectangle(dc, 0, 0, 20, 20); }},
                      ClippedCall{"SetPixelV",
                                  [](HDC dc) {
                                      for (int i = 0; i < 24; ++i) {
                                          SetPixelV(dc, i, i, RGB(0, 0, 0));
                                      }
                                  }},
                      ClippedCall{"LineTo",
                                  [](HDC dc) {
                                      MoveToEx(dc, 0, 23, nullptr);
                                      LineTo(dc, 31, 0);
                                      MoveToEx(dc, 4, 0, nullptr);
                                      LineTo(dc, 4, 24);
                                  }},
                      ClippedCall{"PatBlt", [](HDC dc) { PatBlt(dc, 0, 0, 32, 24, DSTINVERT); }},
                      // Moves the picture down over itself: each box of the clip reads what
                      // was there before any box was written.
                      ClippedCall{"BitBlt within the same bitmap",
                                  [](HDC dc) { BitBlt(dc, 0, 5, 32, 19, dc, 0, 0, SRCCOPY); },
                                  [](HDC dc) {
                                      for (int y = 0; y < 24; y += 2) {
                                          PatBlt(dc, 0, y, 32, 1, BLACKNESS);
                                      }
                                  }},
                      ClippedCall{"TextOutA", [](HDC dc) { TextOutA(dc, 0, 0, "Clip me", 7); }},
                      ClippedCall{"DrawTextA",
                                  [](HDC dc) {
                                      RECT box{0, 0, 32, 24};
                                      DrawTextA(dc, "WW", -1, &box, DT_LEFT | DT_TOP);
                                  }},
                      ClippedCall{"FillRgn",
                                  [](HDC dc) {
                                      HRGN ellipse = CreateEllipticRgn(0, 0, 32, 24);
                                      FillRgn(dc, ellipse,
                                              static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
                                      DeleteObject(ellipse);
                                  }}),
    [](const ::testing::TestParamInfo<ClippedCall>& call) {
        return gdi_test::TestNameOf(call.param.name);
    });

TEST_F(ClippingTest, TheClipIsACopyAndNoRegionRemovesIt) {
    Canvas canvas(6, 4);
    HRGN region = CreateRectRgn(1, 1, 3, 3);
    SelectClipRgn(canvas.dc, region);
    SetRectRgn(region, 0, 0, 6, 4);
    DeleteObject(region);
    PatBlt(canvas.dc, 0, 0, 6, 4, BLACKNESS);
    EXPECT_EQ(canvas.Picture(), Rows({"......", ".##...", ".##...", "......"}))
        << "changing or deleting the region later leaves the clip as it was";
    EXPECT_EQ(GetPixel(canvas.dc, 0, 0), CLR_INVALID) << "outside the clip";

    EXPECT_EQ(SelectClipRgn(canvas.dc, nullptr), SIMPLEREGION);
    PatBlt(canvas.dc, 0, 0, 6, 4, BLACKNESS);
    EXPECT_EQ(canvas.At(0, 0), gdi_test::black);
}

struct ClipMode {
    int mode;
    const char* picture;
};

class ClipModeTest : public ClippingTest, public ::testing::WithParamInterface<ClipMode> {};

TEST_P(ClipModeTest, CombinesWithTheCurrentClip) {
    Canvas canvas(6, 4);
    ASSERT_NE(IntersectClipRect(canvas.dc, 0, 0, 4, 2), ERROR);
    HRGN region = CreateRectRgn(2, 1, 6, 4);
    ASSERT_NE(ExtSelectClipRgn(canvas.dc, region, GetParam().mode), ERROR);
    PatBlt(canvas.dc, 0, 0, 6, 4, BLACKNESS);
    EXPECT_EQ(canvas.Picture(), GetParam().picture);
    DeleteObject(region);
}

INSTANTIATE_TEST_SUITE_P(Modes, ClipModeTest,
                         ::testing::Values(ClipMode{RGN_AND, "......\n..##..\n......\n......\n"},
                                           ClipMode{RGN_OR, "####..\n######\n..####\n..####\n"},
                                           ClipMode{RGN_XOR, "####..\n##..##\n..####\n..####\n"},
                                           ClipMode{RGN_DIFF, "####..\n##....\n......\n......\n"},
                                           ClipMode{RGN_COPY, "......\n..####\n..####\n..####\n"}));

TEST_F(ClippingTest, WithoutAClipTheDeviceIsTheClipThatRegionsCombineWith) {
    Canvas canvas(6, 4);
    HRGN region = CreateRectRgn(2, 1, 4, 3);
    ASSERT_EQ(ExtSelectClipRgn(canvas.dc, region, RGN_DIFF), COMPLEXREGION);
    PatBlt(canvas.dc, 0, 0, 6, 4, BLACKNESS);
    EXPECT_EQ(canvas.Picture(), Rows({"######", "##..##", "##..##", "######"}));
    DeleteObject(region);
}

TEST_F(ClippingTest, RectanglesAreLogicalAndTheClipBoxIsAnsweredInLogicalUnits) {
    Canvas canvas(20, 20);
    SetViewportOrgEx(canvas.dc, 5, 5, nullptr);
    ASSERT_EQ(IntersectClipRect(canvas.dc, 0, 0, 4, 4), SIMPLEREGION);
    ASSERT_EQ(ExcludeClipRect(canvas.dc, 1, 1, 2, 2), COMPLEXREGION);
    EXPECT_TRUE(PtVisible(canvas.dc, 0, 0));
    EXPECT_FALSE(PtVisible(canvas.dc, 1, 1)) << "excluded";
    EXPECT_FALSE(PtVisible(canvas.dc, 4, 0));
    RECT box{};
    EXPECT_EQ(GetClipBox(canvas.dc, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 4);
    EXPECT_EQ(box.bottom, 4);

    // The region itself is kept in device units.
    HRGN copy = CreateRectRgn(0, 0, 0, 0);
    ASSERT_EQ(GetClipRgn(canvas.dc, copy), 1);
    EXPECT_TRUE(PtInRegion(copy, 5, 5));
    EXPECT_FALSE(PtInRegion(copy, 6, 6));
    EXPECT_EQ(OffsetClipRgn(canvas.dc, 10, 0), COMPLEXREGION);
    EXPECT_TRUE(PtVisible(canvas.dc, 10, 0));
    const RECT right{9, 0, 11, 1};
    const RECT left{0, 0, 3, 3};
    EXPECT_TRUE(RectVisible(canvas.dc, &right));
    EXPECT_FALSE(RectVisible(canvas.dc, &left));

    SelectClipRgn(canvas.dc, nullptr);
    EXPECT_EQ(GetClipRgn(canvas.dc, copy), 0) << "no clip region";
    EXPECT_EQ(GetClipBox(canvas.dc, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, -5) << "the whole bitmap, in logical units";
    EXPECT_EQ(box.right, 15);
    DeleteObject(copy);
}

TEST_F(ClippingTest, SelectingARegionIsSelectingTheClip) {
    Canvas canvas(6, 4);
    HRGN region = CreateRectRgn(0, 0, 2, 2);
    EXPECT_EQ(SelectObject(canvas.dc, region), reinterpret_cast<HGDIOBJ>(SIMPLEREGION));
    EXPECT_TRUE(DeleteObject(region)) << "the context keeps a copy, not the region";
    EXPECT_FALSE(PtVisible(canvas.dc, 3, 3));
}

TEST_F(ClippingTest, SavedStatesKeepTheClip) {
    Canvas canvas(6, 4);
    IntersectClipRect(canvas.dc, 0, 0, 2, 2);
    SaveDC(canvas.dc);
    SelectClipRgn(canvas.dc, nullptr);
    EXPECT_TRUE(PtVisible(canvas.dc, 4, 3));
    RestoreDC(canvas.dc, -1);
    EXPECT_FALSE(PtVisible(canvas.dc, 4, 3));
    EXPECT_TRUE(PtVisible(canvas.dc, 1, 1));
}

TEST_F(ClippingTest, BadArgumentsFail) {
    Canvas canvas(4, 4);
    HRGN region = CreateRectRgn(0, 0, 2, 2);
    for (const int mode : {0, 6}) {
        EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(ExtSelectClipRgn(canvas.dc, region, mode), ERROR); }),
                  static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(ExtSelectClipRgn(canvas.dc, nullptr, RGN_AND), ERROR); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(ErrorOf([&] {
                  EXPECT_EQ(SelectClipRgn(canvas.dc, reinterpret_cast<HRGN>(canvas.bitmap)), ERROR);
              }),
              static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(GetClipBox(canvas.dc, nullptr), ERROR);
    EXPECT_EQ(GetClipRgn(canvas.dc, nullptr), -1);
    EXPECT_FALSE(RectVisible(canvas.dc, nullptr));
    HDC stale = CreateCompatibleDC(nullptr);
    DeleteDC(stale);
    EXPECT_EQ(SelectClipRgn(stale, region), ERROR);
    EXPECT_EQ(IntersectClipRect(stale, 0, 0, 1, 1), ERROR);
    EXPECT_EQ(PtVisible(stale, 0, 0), -1);
    DeleteObject(region);
}

} // namespace
