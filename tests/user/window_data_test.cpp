#include "recording_window.h"

#include <win32_test.h>

#include <gtest/gtest.h>

// As in Win64, a 64-bit build knows only the GWLP_ forms of the pointer-sized indices, so code
// that would not build for 64-bit Windows does not build here either.
#if UINTPTR_MAX > 0xFFFFFFFFu
#if defined(GWL_WNDPROC) || defined(GWL_HINSTANCE) || defined(GWL_HWNDPARENT) ||                   \
    defined(GWL_USERDATA)
#error "a 32-bit-only window-long index is declared on a 64-bit build"
#endif
#endif

namespace {

class WindowDataTest : public RecordingWindowTest {
protected:
    static LRESULT CALLBACK ReplacementProcedure(HWND window, UINT message, WPARAM wParam,
                                                 LPARAM lParam) {
        if (message == WM_USER) {
            return 99;
        }
        return DefWindowProcA(window, message, wParam, lParam);
    }
};

TEST_F(WindowDataTest, UserDataHoldsAWholePointer) {
    const HWND window = CreateRecordingWindow();
    // A value whose upper half would be lost in a 32-bit LONG.
    const LONG_PTR pointerSized = static_cast<LONG_PTR>(0x123456789ABCDEF0ull);
    EXPECT_EQ(SetWindowLongPtrA(window, GWLP_USERDATA, pointerSized), 0);
    EXPECT_EQ(GetWindowLongPtrA(window, GWLP_USERDATA), pointerSized);
    // The 32-bit form sees only the low half, as Win32 gives it.
    EXPECT_EQ(GetWindowLongA(window, GWLP_USERDATA), static_cast<LONG>(0x9ABCDEF0u));
    EXPECT_EQ(SetWindowLongPtrA(window, GWLP_USERDATA, 0), pointerSized);
    EXPECT_EQ(SetWindowLongA(window, GWLP_USERDATA, -5), 0);
    EXPECT_EQ(GetWindowLongPtrA(window, GWLP_USERDATA), -5);
}

TEST_F(WindowDataTest, StylesReadAndWrite) {
    const HWND window = CreateRecordingWindow(WS_POPUP);
    EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE)), static_cast<DWORD>(WS_POPUP));
    EXPECT_EQ(GetWindowLongA(window, GWL_EXSTYLE), 0);
    SetWindowLongA(window, GWL_EXSTYLE, WS_EX_TOOLWINDOW);
    EXPECT_EQ(GetWindowLongA(window, GWL_EXSTYLE), WS_EX_TOOLWINDOW);
    SetWindowLongA(window, GWL_STYLE, static_cast<LONG>(WS_POPUP | WS_VISIBLE));
    EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(WindowDataTest, BadIndicesFailWithInvalidIndex) {
    const HWND window = CreateRecordingWindow();
    for (int index : {-2, -100, 0, 1000}) {
        SetLastError(0);
        EXPECT_EQ(GetWindowLongA(window, index), 0) << index;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX)) << index;
        SetLastError(0);
        EXPECT_EQ(SetWindowLongPtrA(window, index, 1), 0) << index;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX)) << index;
    }
    // A pointer does not fit the 32-bit form.
    SetLastError(0);
    EXPECT_EQ(GetWindowLongA(window, GWLP_WNDPROC), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
}

TEST_F(WindowDataTest, ExtraBytesAreZeroedAndBounded) {
    WNDCLASSEXA withExtra{};
    withExtra.cbSize = sizeof withExtra;
    withExtra.lpfnWndProc = &RecordingProcedure;
    withExtra.cbWndExtra = 12;
    withExtra.lpszClassName = "WithExtra";
    ASSERT_NE(RegisterClassExA(&withExtra), 0);
    const HWND window = CreateWindowExA(0, "WithExtra", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                        nullptr, nullptr);
    EXPECT_EQ(GetWindowLongPtrA(window, 0), 0);
    EXPECT_EQ(SetWindowLongPtrA(window, 4, 0x1122334455667788), 0);
    EXPECT_EQ(GetWindowLongPtrA(window, 4), 0x1122334455667788);
    EXPECT_EQ(GetWindowLongA(window, 8), 0x11223344);
    EXPECT_EQ(GetWindowLongPtrA(window, 5), 0); // 5 + 8 > 12
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
}

TEST_F(WindowDataTest, ProcedureCanBeReplaced) {
    const HWND window = CreateRecordingWindow();
    const auto original =
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ReplacementProcedure));
    EXPECT_EQ(original, reinterpret_cast<LONG_PTR>(&RecordingProcedure));
    EXPECT_EQ(SendMessageA(window, WM_USER, 0, 0), 99);
    EXPECT_EQ(SetWindowLongPtrA(window, GWLP_WNDPROC, 0), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(SendMessageA(window, WM_USER, 0, 0), 99);
}

TEST_F(WindowDataTest, TextRoundTripsAndTruncatesToTheBuffer) {
    const HWND window = CreateRecordingWindow();
    ASSERT_TRUE(SetWindowTextA(window, "Tessivane"));
    char buffer[5] = "xxxx";
    EXPECT_EQ(GetWindowTextA(window, buffer, sizeof buffer), 4);
    EXPECT_STREQ(buffer, "Tess");
    EXPECT_EQ(GetWindowTextLengthA(window), 9);
    EXPECT_EQ(GetWindowTextA(window, buffer, 0), 0);
    EXPECT_TRUE(SetWindowTextA(window, nullptr));
    EXPECT_EQ(GetWindowTextLengthA(window), 0);
}

} // namespace
