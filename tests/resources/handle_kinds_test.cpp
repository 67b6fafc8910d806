// Each kind of handle (window, GDI object, menu, accelerator table) is refused by the calls of
// every other kind, each with its own kind's error, while its own calls take it.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

TEST(HandleKindsTest, AHandleOfOneKindIsRefusedByTheCallsOfEveryOtherKind) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "HandleKinds";
    RegisterClassExA(&windowClass);
    const HWND window = CreateWindowExA(0, "HandleKinds", "kinds", WS_SYSMENU, 0, 0, 100, 100,
                                        nullptr, nullptr, windowClass.hInstance, nullptr);
    const HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    const HDC dc = CreateCompatibleDC(nullptr);
    const HMENU menu = CreateMenu();
    const HACCEL table = LoadAcceleratorsA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(109));
    ASSERT_NE(window, nullptr);
    ASSERT_NE(pen, nullptr);
    ASSERT_NE(dc, nullptr);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(table, nullptr);

    enum class Kind { Window, Gdi, Menu, Accelerators };
    struct Handle {
        const char* what;
        void* value;
        Kind kind;
    };
    const Handle handles[] = {
        {"window", window, Kind::Window},
        {"pen", pen, Kind::Gdi},
        {"memory DC", dc, Kind::Gdi},
        {"menu", menu, Kind::Menu},
        {"accelerator table", table, Kind::Accelerators},
    };
    // Alt+? is one of the table's accelerators, so the table's own call takes it.
    MSG message{window, WM_SYSCHAR, '?', 1 | (LPARAM{1} << 29), 0, {0, 0}};
    for (const Handle& handle : handles) {
        SCOPED_TRACE(handle.what);
        const auto expectTaken = [&](Kind kind, bool taken, DWORD refusal) {
            if (handle.kind == kind) {
                EXPECT_TRUE(taken);
            } else {
                EXPECT_FALSE(taken);
                EXPECT_EQ(GetLastError(), refusal);
            }
            SetLastError(0);
        };
        SetLastError(0);
        expectTaken(Kind::Window,
                    GetWindowLongPtrA(static_cast<HWND>(handle.value), GWL_STYLE) != 0,
                    ERROR_INVALID_WINDOW_HANDLE);
        expectTaken(Kind::Gdi, GetObjectType(handle.value) != 0, ERROR_INVALID_HANDLE);
        expectTaken(Kind::Menu, GetMenuItemCount(static_cast<HMENU>(handle.value)) != -1,
                    ERROR_INVALID_MENU_HANDLE);
        expectTaken(Kind::Accelerators,
                    TranslateAcceleratorA(window, static_cast<HACCEL>(handle.value), &message) != 0,
                    ERROR_INVALID_ACCEL_HANDLE);
    }

    EXPECT_TRUE(DestroyAcceleratorTable(table));
    EXPECT_TRUE(DestroyMenu(menu));
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DestroyWindow(window));
}

} // namespace
