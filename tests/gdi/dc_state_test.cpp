// SaveDC and RestoreDC: a stack of drawing states, counted from the oldest or back from the
// newest, that holds its objects until the state is restored or the context goes.
#include "gdi_test_support.h"

namespace {

using gdi_test::Canvas;
using gdi_test::ErrorOf;
using gdi_test::GdiTest;

class DcStateTest : public GdiTest {};

TEST_F(DcStateTest, RestoringBringsBackEverySavedAttributeAndObject) {
    Canvas canvas(8, 8);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
    SetTextColor(canvas.dc, RGB(10, 0, 0));
    SetBkColor(canvas.dc, RGB(0, 10, 0));
    SetBkMode(canvas.dc, TRANSPARENT);
    MoveToEx(canvas.dc, 3, 4, nullptr);
    SetWindowOrgEx(canvas.dc, 1, 2, nullptr);
    SetViewportOrgEx(canvas.dc, 5, 6, nullptr);
    HGDIOBJ oldPen = SelectObject(canvas.dc, pen);
    HGDIOBJ oldBrush = SelectObject(canvas.dc, brush);
    ASSERT_EQ(SaveDC(canvas.dc), 1);

    SelectObject(canvas.dc, oldPen);
    SelectObject(canvas.dc, oldBrush);
    SetTextColor(canvas.dc, RGB(0, 0, 0));
    SetBkColor(canvas.dc, RGB(255, 255, 255));
    SetBkMode(canvas.dc, OPAQUE);
    MoveToEx(canvas.dc, 0, 0, nullptr);
    SetWindowOrgEx(canvas.dc, 0, 0, nullptr);
    SetViewportOrgEx(canvas.dc, 0, 0, nullptr);

    ASSERT_TRUE(RestoreDC(canvas.dc, -1));
    EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_BRUSH), brush);
    EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_BITMAP), canvas.bitmap);
    EXPECT_EQ(GetTextColor(canvas.dc), RGB(10, 0, 0));
    EXPECT_EQ(GetBkColor(canvas.dc), RGB(0, 10, 0));
    EXPECT_EQ(GetBkMode(canvas.dc), TRANSPARENT);
    POINT point{};
    MoveToEx(canvas.dc, 0, 0, &point);
    EXPECT_EQ(point.x, 3);
    EXPECT_EQ(point.y, 4);
    GetWindowOrgEx(canvas.dc, &point);
    EXPECT_EQ(point.x, 1);
    GetViewportOrgEx(canvas.dc, &point);
    EXPECT_EQ(point.y, 6);

    SelectObject(canvas.dc, oldPen);
    SelectObject(canvas.dc, oldBrush);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
}

TEST_F(DcStateTest, RestoringBringsBackTheDrawingModes) {
    Canvas canvas(4, 4);
    SetROP2(canvas.dc, R2_XORPEN);
    SetPolyFillMode(canvas.dc, WINDING);
    SetArcDirection(canvas.dc, AD_CLOCKWISE);
    SetBrushOrgEx(canvas.dc, 3, 5, nullptr);
    SetDCBrushColor(canvas.dc, RGB(1, 2, 3));
    SetDCPenColor(canvas.dc, RGB(4, 5, 6));
    ASSERT_EQ(SaveDC(canvas.dc), 1);
    SetROP2(canvas.dc, R2_NOT);
    SetPolyFillMode(canvas.dc, ALTERNATE);
    SetArcDirection(canvas.dc, AD_COUNTERCLOCKWISE);
    SetBrushOrgEx(canvas.dc, 0, 0, nullptr);
    SetDCBrushColor(canvas.dc, RGB(9, 9, 9));
    SetDCPenColor(canvas.dc, RGB(8, 8, 8));
    ASSERT_TRUE(RestoreDC(canvas.dc, 1));
    EXPECT_EQ(GetROP2(canvas.dc), R2_XORPEN);
    EXPECT_EQ(GetPolyFillMode(canvas.dc), WINDING);
    EXPECT_EQ(GetArcDirection(canvas.dc), AD_CLOCKWISE);
    POINT origin{};
    GetBrushOrgEx(canvas.dc, &origin);
    EXPECT_EQ(origin.x, 3);
    EXPECT_EQ(origin.y, 5);
    EXPECT_EQ(GetDCBrushColor(canvas.dc), RGB(1, 2, 3));
    EXPECT_EQ(GetDCPenColor(canvas.dc), RGB(4, 5, 6));
}

TEST_F(DcStateTest, DepthsCountFromTheOldestAndNegativeNumbersBackFromTheNewest) {
    Canvas canvas(4, 4);
    for (int depth = 1; depth <= 4; ++depth) {
        SetTextColor(canvas.dc, RGB(depth, 0, 0));
        EXPECT_EQ(SaveDC(canvas.dc), depth);
    }
    // -2 is the state saved third; it and the one after it are gone afterwards.
    ASSERT_TRUE(RestoreDC(canvas.dc, -2));
    EXPECT_EQ(GetTextColor(canvas.dc), RGB(3, 0, 0));
    EXPECT_EQ(SaveDC(canvas.dc), 3) << "two states are left, and this one makes three";
    ASSERT_TRUE(RestoreDC(canvas.dc, 1));
    EXPECT_EQ(GetTextColor(canvas.dc), RGB(1, 0, 0));
    EXPECT_FALSE(RestoreDC(canvas.dc, -1)) << "restoring the first state dropped all";
}

TEST_F(DcStateTest, ANumberNamingNoStateFailsAndChangesNothing) {
    Canvas canvas(4, 4);
    SetTextColor(canvas.dc, RGB(7, 0, 0));
    ASSERT_EQ(SaveDC(canvas.dc), 1);
    SetTextColor(canvas.dc, RGB(8, 0, 0));
    for (const int state : {0, 2, -2, 1000, -1000}) {
        EXPECT_EQ(ErrorOf([&] { EXPECT_FALSE(RestoreDC(canvas.dc, state)); }),
                  static_cast<DWORD>(ERROR_INVALID_PARAMETER))
            << state;
    }
    EXPECT_EQ(GetTextColor(canvas.dc), RGB(8, 0, 0));
    EXPECT_TRUE(RestoreDC(canvas.dc, 1));

    HDC stale = CreateCompatibleDC(nullptr);
    DeleteDC(stale);
    EXPECT_EQ(SaveDC(stale), 0);
    EXPECT_FALSE(RestoreDC(stale, -1));
    EXPECT_EQ(SaveDC(nullptr), 0);
}

TEST_F(DcStateTest, AnObjectOfASavedStateCannotBeDeletedUntilTheStateGoes) {
    HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
    {
        Canvas canvas(4, 4);
        HGDIOBJ previous = SelectObject(canvas.dc, brush);
        SaveDC(canvas.dc);
        SelectObject(canvas.dc, previous);
        EXPECT_FALSE(DeleteObject(brush)) << "the saved state still names it";
        // The canvas's context is deleted with its saved state still on the stack.
    }
    EXPECT_TRUE(DeleteObject(brush)) << "deleting the context let the saved state go";
}

TEST_F(DcStateTest, ABitmapTakenByAnotherContextSinceStaysThere) {
    Canvas canvas(4, 4);
    SaveDC(canvas.dc);
    HBITMAP other = CreateCompatibleBitmap(canvas.dc, 2, 2);
    SelectObject(canvas.dc, other);
    HDC second = CreateCompatibleDC(nullptr);
    HGDIOBJ secondPrevious = SelectObject(second, canvas.bitmap);
    ASSERT_NE(secondPrevious, nullptr);

    EXPECT_TRUE(RestoreDC(canvas.dc, -1));
    EXPECT_EQ(GetCurrentObject(canvas.dc, OBJ_BITMAP), other) << "a bitmap is in one context";
    EXPECT_EQ(GetCurrentObject(second, OBJ_BITMAP), canvas.bitmap);

    SelectObject(second, secondPrevious);
    DeleteDC(second);
    SelectObject(canvas.dc, canvas.bitmap);
    DeleteObject(other);
}

} // namespace
