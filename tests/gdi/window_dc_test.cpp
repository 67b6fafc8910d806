// GetDC and ReleaseDC: contexts of a window's client area and of the screen.
#include "gdi_test_support.h"

#include <climits>

namespace {

using gdi_test::Canvas;
using gdi_test::ErrorOf;
using gdi_test::GdiTest;

constexpr const char* className = "GdiTestWindow";

class WindowDcTest : public GdiTest {
protected:
    void SetUp() override {
        GdiTest::SetUp();
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = className;
        ASSERT_NE(RegisterClassExA(&windowClass), 0);
        // The caption and fixed frame of a top-level window around a 40 x 30 client area.
        const int width = 40 + 2 * GetSystemMetrics(SM_CXDLGFRAME);
        const int height =
            30 + 2 * GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION);
        window = CreateWindowExA(0, className, "GDI", WS_SYSMENU, 0, 0, width, height, nullptr,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(window, nullptr);
        RECT client{};
        GetClientRect(window, &client);
        ASSERT_EQ(client.right, 40);
        ASSERT_EQ(client.bottom, 30);
    }
    void TearDown() override {
        if (IsWindow(window)) {
            DestroyWindow(window);
        }
        GdiTest::TearDown();
    }

    HWND window = nullptr;
};

TEST_F(WindowDcTest, AWindowContextDrawsIntoTheClientArea) {
    HDC dc = GetDC(window);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_DC));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    RECT all{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetPixelV(dc, 39, 29, RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 39, 29), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(dc, 40, 0), CLR_INVALID) << "the context ends with the client area";

    // A second context sees the same pixels.
    HDC other = GetDC(window);
    EXPECT_NE(other, dc);
    EXPECT_EQ(GetPixel(other, 39, 29), RGB(1, 2, 3));
    EXPECT_EQ(win32test::LiveGdiObjectCount(), 2);
    EXPECT_EQ(ReleaseDC(window, other), 1);
    EXPECT_EQ(ReleaseDC(window, dc), 1);
}

TEST_F(WindowDcTest, BlockTransfersToAndFromTheWindow) {
    Canvas canvas(10, 10, 0x123456);
    const BITMAPINFO info = gdi_test::DibInfo(40, 30, 24);
    void* bits = nullptr;
    HBITMAP frame = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = GetDC(window);
    HDC memory = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(memory, frame);
    SetPixelV(memory, 0, 0, RGB(9, 8, 7));
    // Copied at an offset that hangs over the client area's right and bottom.
    ASSERT_TRUE(BitBlt(dc, 35, 25, 40, 30, memory, 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(dc, 35, 25), RGB(9, 8, 7));
    EXPECT_EQ(GetPixel(dc, 39, 29), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 34, 25), RGB(255, 255, 255)) << "an unpainted window is white";
    ASSERT_TRUE(BitBlt(canvas.dc, 0, 0, 10, 10, dc, 34, 24, SRCCOPY));
    EXPECT_EQ(canvas.At(1, 1), 0x090807u);
    EXPECT_EQ(canvas.At(0, 0), 0xFFFFFFu);
    EXPECT_EQ(canvas.At(6, 6), 0x123456u) << "nothing is read beyond the client area";
    SelectObject(memory, old);
    DeleteDC(memory);
    DeleteObject(frame);
    ReleaseDC(window, dc);
}

TEST_F(WindowDcTest, OnlyMemoryContextsHoldBitmaps) {
    HDC dc = GetDC(window);
    const BITMAPINFO info = gdi_test::DibInfo(4, 4, 32);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(SelectObject(dc, bitmap), nullptr); }),
              static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    HBITMAP compatible = CreateCompatibleBitmap(dc, 4, 4);
    BITMAP description{};
    GetObjectA(compatible, sizeof(description), &description);
    EXPECT_EQ(description.bmBitsPixel, 32) << "a window is a 32-bit colour device";
    DeleteObject(compatible);
    DeleteObject(bitmap);
    ReleaseDC(window, dc);
}

TEST_F(WindowDcTest, ContextsGoBackOnlyToTheirWindow) {
    HDC dc = GetDC(window);
    HDC memory = CreateCompatibleDC(nullptr);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(ReleaseDC(nullptr, dc), 0); }),
              static_cast<DWORD>(ERROR_DC_NOT_FOUND));
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(ReleaseDC(window, memory), 0); }),
              static_cast<DWORD>(ERROR_DC_NOT_FOUND));
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(ReleaseDC(window, screen), 0); }),
              static_cast<DWORD>(ERROR_DC_NOT_FOUND));
    EXPECT_EQ(ErrorOf([&] { EXPECT_FALSE(DeleteDC(dc)); }),
              static_cast<DWORD>(ERROR_INVALID_HANDLE))
        << "a context from GetDC goes back with ReleaseDC";
    EXPECT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_DC));
    EXPECT_EQ(ReleaseDC(window, dc), 1);
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(ReleaseDC(window, dc), 0); }),
              static_cast<DWORD>(ERROR_INVALID_HANDLE))
        << "a context goes back once";
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
    DeleteDC(memory);
}

TEST_F(WindowDcTest, GetDcOfNoWindowIsRefused) {
    HWND destroyed = window;
    DestroyWindow(window);
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(GetDC(destroyed), nullptr); }),
              static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    const HWND madeUp = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x5678));
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(GetDC(madeUp), nullptr); }),
              static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(WindowDcTest, AContextOutlivingItsWindowDrawsSafely) {
    HDC dc = GetDC(window);
    HWND gone = window;
    DestroyWindow(window);
    RECT all{0, 0, 40, 30};
    EXPECT_NE(FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
    EXPECT_TRUE(TextOutA(dc, 0, 0, "late", 4));
    EXPECT_EQ(ReleaseDC(gone, dc), 1);
}

TEST_F(WindowDcTest, AContextFollowsTheClientAreaWhenTheWindowIsResized) {
    HDC dc = GetDC(window);
    RECT frame{};
    GetWindowRect(window, &frame);
    ASSERT_TRUE(SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left + 20,
                             frame.bottom - frame.top + 10, SWP_NOMOVE | SWP_NOZORDER));
    RECT all{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(GetPixel(dc, 59, 39), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 60, 39), CLR_INVALID);
    ASSERT_TRUE(SetWindowPos(window, nullptr, 0, 0, 10, 10, SWP_NOMOVE | SWP_NOZORDER));
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    EXPECT_EQ(GetPixel(dc, 39, 29), CLR_INVALID);
    ReleaseDC(window, dc);
}

TEST_F(WindowDcTest, WhatThePaintContextDrawsIsPresented) {
    ShowWindow(window, SW_SHOW);
    // A bottom-up 24-bit picture, as a program's canvas would be.
    const BITMAPINFO info = gdi_test::DibInfo(40, 30, 24);
    void* bits = nullptr;
    HBITMAP picture = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(memory, picture);
    PatBlt(memory, 0, 0, 40, 30, WHITENESS);
    SetPixelV(memory, 0, 0, RGB(255, 0, 0));
    SetPixelV(memory, 39, 29, RGB(0, 0, 255));
    SelectObject(memory, old);

    InvalidateRect(window, nullptr, FALSE);
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    ASSERT_NE(dc, nullptr);
    old = SelectObject(memory, picture);
    EXPECT_TRUE(BitBlt(dc, 0, 0, 40, 30, memory, 0, 0, SRCCOPY));
    SelectObject(memory, old);
    EndPaint(window, &paint);

    const win32test::PresentedSurface shown = win32test::ReadPresentedSurface(window);
    ASSERT_EQ(shown.width, 40);
    ASSERT_EQ(shown.height, 30);
    EXPECT_EQ(shown.pixels[0], 0xFF0000u);
    EXPECT_EQ(shown.pixels[1], 0xFFFFFFu);
    EXPECT_EQ(shown.pixels[29 * 40 + 39], 0x0000FFu);
    DeleteDC(memory);
    DeleteObject(picture);
}

TEST_F(WindowDcTest, TheScreenContextTakesDrawingAndKeepsNone) {
    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(GetObjectType(screen), static_cast<DWORD>(OBJ_DC));
    RECT rect{0, 0, 100, 100};
    EXPECT_NE(FillRect(screen, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))), 0);
    EXPECT_TRUE(Rectangle(screen, 0, 0, 10, 10));
    EXPECT_EQ(GetPixel(screen, 0, 0), CLR_INVALID);
    // A memory context compatible with the screen starts with the monochrome stock bitmap.
    HDC memory = CreateCompatibleDC(screen);
    BITMAP description{};
    GetObjectA(GetCurrentObject(memory, OBJ_BITMAP), sizeof(description), &description);
    EXPECT_EQ(description.bmBitsPixel, 1);
    DeleteDC(memory);
    EXPECT_EQ(win32test::LiveGdiObjectCount(), 1);
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
}

TEST_F(WindowDcTest, AWholeWindowContextStartsAtTheWindowCornerAndShowsOnlyTheClientArea) {
    const int clientLeft = GetSystemMetrics(SM_CXDLGFRAME);
    const int clientTop = GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION);
    HDC whole = GetWindowDC(window);
    HDC client = GetDC(window);
    ASSERT_NE(whole, nullptr);
    EXPECT_TRUE(SetPixelV(whole, clientLeft, clientTop, RGB(9, 8, 7)));
    EXPECT_EQ(GetPixel(client, 0, 0), RGB(9, 8, 7));
    EXPECT_EQ(SetPixel(whole, 0, 0, RGB(1, 1, 1)), CLR_INVALID) << "the frame is the desktop's";
    EXPECT_EQ(GetPixel(whole, clientLeft + 39, clientTop + 29), GetPixel(client, 39, 29));

    POINT origin{-1, -1};
    ASSERT_TRUE(GetDCOrgEx(whole, &origin));
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);
    ASSERT_TRUE(GetDCOrgEx(client, &origin));
    EXPECT_EQ(origin.x, clientLeft);
    EXPECT_EQ(origin.y, clientTop);
    SetWindowPos(window, nullptr, 100, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ASSERT_TRUE(GetDCOrgEx(client, &origin));
    EXPECT_EQ(origin.x, 100 + clientLeft) << "the origin follows the window";
    EXPECT_EQ(origin.y, 50 + clientTop);
    EXPECT_FALSE(GetDCOrgEx(client, nullptr));

    EXPECT_EQ(ReleaseDC(window, whole), 1);
    EXPECT_EQ(ReleaseDC(window, client), 1);
    HWND stale = CreateWindowExA(0, className, "", WS_SYSMENU, 0, 0, 50, 50, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    DestroyWindow(stale);
    EXPECT_EQ(ErrorOf([&] { EXPECT_EQ(GetWindowDC(stale), nullptr); }),
              static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(WindowDcTest, WindowFromDcNamesTheWindowOfWindowContextsOnly) {
    HDC client = GetDC(window);
    HDC whole = GetWindowDC(window);
    HDC screen = GetDC(nullptr);
    Canvas canvas(2, 2);
    EXPECT_EQ(WindowFromDC(client), window);
    EXPECT_EQ(WindowFromDC(whole), window);
    EXPECT_EQ(WindowFromDC(screen), nullptr);
    EXPECT_EQ(WindowFromDC(canvas.dc), nullptr);
    POINT origin{-1, -1};
    ASSERT_TRUE(GetDCOrgEx(canvas.dc, &origin));
    EXPECT_EQ(origin.x, 0);
    ReleaseDC(window, client);
    ReleaseDC(window, whole);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(WindowFromDC(client), nullptr) << "a released context names nothing";
}

} // namespace
