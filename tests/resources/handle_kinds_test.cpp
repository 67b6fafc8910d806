// Each kind of handle (window, GDI object, menu, accelerator table) is refused by the calls of
// every other kind, each with its own kind's error, while its own calls take it; and each kind,
// shared icons and cursors too, survives the trip through 32 bits that Win32 programs give
// handles.
#include <windows.h>

#include <gtest/gtest.h>

namespace {

// A window of a class of its own that leaves every message to DefWindowProcA.
HWND CreatePlainWindow(const char* className) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassExA(&windowClass);
    return CreateWindowExA(0, className, "kinds", WS_SYSMENU, 0, 0, 100, 100, nullptr, nullptr,
                           windowClass.hInstance, nullptr);
}

TEST(HandleKindsTest, AHandleOfOneKindIsRefusedByTheCallsOfEveryOtherKind) {
    const HWND window = CreatePlainWindow("HandleKinds");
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

TEST(HandleKindsTest, HandlesKeptInADwordOrALongNameTheSameObjects) {
    const HWND window = CreatePlainWindow("HandleTruncation");
    const HDC dc = CreateCompatibleDC(nullptr);
    const HMENU menu = CreateMenu();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(dc, nullptr);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(AppendMenuA(menu, MF_STRING, 1, "item"));

    const auto asDword = [](void* handle) {
        return static_cast<DWORD>(reinterpret_cast<ULONG_PTR>(handle));
    };
    const auto signExtended = [&](void* handle) {
        return reinterpret_cast<void*>(static_cast<LONG_PTR>(static_cast<LONG>(asDword(handle))));
    };
    const auto zeroExtended = [&](void* handle) {
        return reinterpret_cast<void*>(static_cast<ULONG_PTR>(asDword(handle)));
    };
    for (const bool sign : {true, false}) {
        SCOPED_TRACE(sign ? "sign-extended" : "zero-extended");
        const auto back = [&](void* handle) {
            return sign ? signExtended(handle) : zeroExtended(handle);
        };
        EXPECT_TRUE(IsWindow(static_cast<HWND>(back(window))));
        EXPECT_EQ(GetWindowLongPtrA(static_cast<HWND>(back(window)), GWL_STYLE),
                  GetWindowLongPtrA(window, GWL_STYLE));
        EXPECT_EQ(GetObjectType(back(dc)), static_cast<DWORD>(OBJ_MEMDC));
        EXPECT_EQ(GetMenuItemCount(static_cast<HMENU>(back(menu))), 1);
    }
    EXPECT_EQ(signExtended(window), window) << "a round trip through a LONG gives the same value";
    EXPECT_EQ(signExtended(dc), dc);
    EXPECT_EQ(signExtended(menu), menu);

    // Shared icons and cursors have no table, but the same 32-bit promise.
    const HICON programIcon = LoadIconA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(108));
    const HICON standardIcon = LoadIconA(nullptr, IDI_APPLICATION);
    const HCURSOR cursor = LoadCursorA(nullptr, IDC_IBEAM);
    ASSERT_NE(programIcon, nullptr);
    ASSERT_NE(standardIcon, nullptr);
    ASSERT_NE(cursor, nullptr);
    for (void* shared : {static_cast<void*>(programIcon), static_cast<void*>(standardIcon),
                         static_cast<void*>(cursor)}) {
        EXPECT_EQ(signExtended(shared), shared);
        EXPECT_EQ(zeroExtended(shared), shared);
        EXPECT_EQ(GetObjectType(shared), 0u) << "an icon or cursor is no GDI object";
    }
    const HCURSOR before = SetCursor(static_cast<HCURSOR>(signExtended(cursor)));
    EXPECT_EQ(GetCursor(), cursor);
    SetCursor(before);

    EXPECT_TRUE(DestroyMenu(static_cast<HMENU>(signExtended(menu))));
    EXPECT_TRUE(DeleteDC(static_cast<HDC>(zeroExtended(dc))));
    EXPECT_TRUE(DestroyWindow(static_cast<HWND>(zeroExtended(window))));
    EXPECT_FALSE(IsWindow(window));
}

} // namespace
