#include "recording_window.h"

#include <win32_test.h>

#include <gtest/gtest.h>

namespace {

class WindowMenuTest : public RecordingWindowTest {
protected:
    static HMENU MakeMenuBar() {
        const HMENU bar = CreateMenu();
        const HMENU file = CreatePopupMenu();
        AppendMenuA(file, MF_STRING, 1, "E&xit");
        AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
        return bar;
    }

    static SIZE ClientSizeOf(HWND window) {
        RECT rect{};
        GetClientRect(window, &rect);
        return SIZE{rect.right, rect.bottom};
    }

    HWND CreateWithMenu(HMENU menu, SIZE size = {785 + 6, 400 + 6 + 19 + 19}) {
        return CreateWindowExA(0, recordingClassName, "", WS_SYSMENU, 0, 0, size.cx, size.cy,
                               nullptr, menu, nullptr, nullptr);
    }
};

TEST_F(WindowMenuTest, MenuBarTakesOneLineOffTheClientArea) {
    const HMENU menu = MakeMenuBar();
    const HWND window = CreateWithMenu(menu);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetMenu(window), menu);
    const SIZE client = ClientSizeOf(window);
    EXPECT_EQ(client.cx, 785);
    EXPECT_EQ(client.cy, 400);
}

TEST_F(WindowMenuTest, MenuIsDestroyedWithItsWindow) {
    const HMENU menu = MakeMenuBar();
    const HWND window = CreateWithMenu(menu);
    const int menusBefore = win32test::LiveMenuCount();
    DestroyWindow(window);
    EXPECT_FALSE(IsMenu(menu));
    EXPECT_LT(win32test::LiveMenuCount(), menusBefore);
}

TEST_F(WindowMenuTest, MenuDestroyedFirstByTheProgramIsNoTrouble) {
    const HMENU menu = MakeMenuBar();
    const HWND window = CreateWithMenu(menu);
    ASSERT_TRUE(DestroyMenu(menu));
    SetLastError(ERROR_INVALID_INDEX);
    EXPECT_TRUE(DestroyWindow(window));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
}

TEST_F(WindowMenuTest, InvalidMenuFailsCreation) {
    const HMENU menu = MakeMenuBar();
    DestroyMenu(menu);
    EXPECT_EQ(CreateWithMenu(menu), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
}

TEST_F(WindowMenuTest, SetMenuChangesTheFrameAndKeepsTheOldMenu) {
    const HMENU menu = MakeMenuBar();
    const HWND window = CreateWithMenu(menu);
    ClearLog();
    EXPECT_TRUE(SetMenu(window, nullptr));
    EXPECT_EQ(GetMenu(window), nullptr);
    EXPECT_EQ(ClientSizeOf(window).cy, 419);
    ASSERT_EQ(Logged(WM_SIZE).size(), 1u);
    EXPECT_TRUE(IsMenu(menu));

    EXPECT_TRUE(SetMenu(window, menu));
    EXPECT_EQ(ClientSizeOf(window).cy, 400);
    const HMENU stale = MakeMenuBar();
    DestroyMenu(stale);
    EXPECT_FALSE(SetMenu(window, stale));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
    EXPECT_EQ(GetMenu(window), menu);
}

TEST_F(WindowMenuTest, ChildWindowsHaveIdentifiersInsteadOfMenus) {
    const HWND parent = CreateRecordingWindow();
    const HWND child = CreateWindowExA(0, recordingClassName, "", WS_CHILD, 0, 0, 10, 10, parent,
                                       reinterpret_cast<HMENU>(7), nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(GetWindowLongA(child, GWL_ID), 7);
    EXPECT_EQ(GetMenu(child), nullptr);
    EXPECT_FALSE(SetMenu(child, MakeMenuBar()));
}

TEST_F(WindowMenuTest, ClassMenuIsLoadedForAWindowCreatedWithoutOne) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &RecordingProcedure;
    windowClass.lpszMenuName = MAKEINTRESOURCEA(109);
    windowClass.lpszClassName = "WithClassMenu";
    ASSERT_NE(RegisterClassExA(&windowClass), 0);
    const HWND window = CreateWindowExA(0, "WithClassMenu", "", WS_SYSMENU, 0, 0, 200, 200, nullptr,
                                        nullptr, GetModuleHandleA(nullptr), nullptr);
    const HMENU menu = GetMenu(window);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetMenuItemCount(menu), 2);
}

} // namespace
