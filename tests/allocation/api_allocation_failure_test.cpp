// Every Win32 call that allocates, with each of its allocations failing in turn: no C++ exception
// leaves the call, and a call that fails says so with ERROR_NOT_ENOUGH_MEMORY or
// ERROR_OUTOFMEMORY, as Win32 reports a lack of memory.
#include "failing_allocator.h"

#include <win32_test.h>
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace {

constexpr const char* className = "AllocationTest";
// No call here needs nearly this many allocations; reaching it means the loop does not end.
constexpr long mostAllocationsOfOneCall = 20000;
// Longer than any text kept in place.
const std::string longTitle(300, 't');

// What a case finds made before its call: a registered class and a shown top-level window with
// a window DC holding a font.
struct Prepared {
    HWND window = nullptr;
    HDC windowDc = nullptr;
    HMENU menu = nullptr;
    // A memory context with a 64 by 64 bitmap selected.
    HDC memoryDc = nullptr;
    HACCEL accelerators = nullptr;
};

struct ApiCase {
    const char* name;
    // Runs with allocations failing, so it allocates nothing of its own; true when the call
    // succeeded.
    std::function<bool(Prepared&)> call;
};

void PrintTo(const ApiCase& apiCase, std::ostream* out) {
    *out << apiCase.name;
}

void Prepare(Prepared& prepared) {
    win32test::ResetPlatform();
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className;
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    ASSERT_NE(RegisterClassExA(&windowClass), 0);
    prepared.window = CreateWindowExA(0, className, "Window", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                      0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(prepared.window, nullptr);
    prepared.windowDc = GetDC(prepared.window);
    ASSERT_NE(prepared.windowDc, nullptr);
    SelectObject(prepared.windowDc,
                 CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Tahoma"));
    prepared.menu = CreateMenu();
    ASSERT_NE(prepared.menu, nullptr);
    ASSERT_NE(AppendMenuA(prepared.menu, MF_STRING, 1, "&File"), 0);
    prepared.memoryDc = CreateCompatibleDC(prepared.windowDc);
    ASSERT_NE(prepared.memoryDc, nullptr);
    SelectObject(prepared.memoryDc, CreateCompatibleBitmap(prepared.windowDc, 64, 64));
    prepared.accelerators = LoadAcceleratorsA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(109));
    ASSERT_NE(prepared.accelerators, nullptr);
}

BITMAPINFO SectionInfo() {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 64;
    info.bmiHeader.biHeight = 64;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

const ApiCase apiCases[] = {
    {"RegisterClassExA",
     [](Prepared&) {
         WNDCLASSEXA windowClass{};
         windowClass.cbSize = sizeof windowClass;
         windowClass.lpfnWndProc = DefWindowProcA;
         windowClass.lpszClassName = "AnotherClass";
         return RegisterClassExA(&windowClass) != 0;
     }},
    {"CreateWindowExA",
     [](Prepared& p) {
         return CreateWindowExA(0, className, "Second", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10,
                                400, 300, nullptr, p.menu, nullptr, nullptr) != nullptr;
     }},
    {"CreateWindowExA child",
     [](Prepared& p) {
         return CreateWindowExA(0, className, "Child", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50,
                                p.window, nullptr, nullptr, nullptr) != nullptr;
     }},
    {"SetWindowPos",
     [](Prepared& p) {
         return SetWindowPos(p.window, nullptr, 5, 5, 700, 500, SWP_NOZORDER) != 0;
     }},
    {"MoveWindow", [](Prepared& p) { return MoveWindow(p.window, 0, 0, 640, 480, TRUE) != 0; }},
    {"SetWindowTextA",
     [](Prepared& p) { return SetWindowTextA(p.window, longTitle.c_str()) != 0; }},
    {"SetMenu", [](Prepared& p) { return SetMenu(p.window, p.menu) != 0; }},
    {"AppendMenuA",
     [](Prepared& p) { return AppendMenuA(p.menu, MF_STRING, 2, "&Help and more") != 0; }},
    {"CreateMenu", [](Prepared&) { return CreateMenu() != nullptr; }},
    {"LoadMenuA",
     [](Prepared&) {
         return LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(109)) != nullptr;
     }},
    {"InvalidateRect", [](Prepared& p) { return InvalidateRect(p.window, nullptr, TRUE) != 0; }},
    {"BeginPaint",
     [](Prepared& p) {
         InvalidateRect(p.window, nullptr, TRUE);
         PAINTSTRUCT paint{};
         const HDC dc = BeginPaint(p.window, &paint);
         if (dc == nullptr) {
             return false;
         }
         EndPaint(p.window, &paint);
         return true;
     }},
    // What a failed paint leaves must hold the next one.
    // The second paint is judged; the first, failed or not, must leave a window it can paint.
    {"EndPaint twice",
     [](Prepared& p) {
         bool painted = false;
         for (int paints = 0; paints < 2; ++paints) {
             InvalidateRect(p.window, nullptr, TRUE);
             PAINTSTRUCT paint{};
             painted = BeginPaint(p.window, &paint) != nullptr && EndPaint(p.window, &paint) != 0;
         }
         return painted;
     }},
    {"UpdateWindow",
     [](Prepared& p) {
         InvalidateRect(p.window, nullptr, TRUE);
         return UpdateWindow(p.window) != 0;
     }},
    {"GetDC", [](Prepared& p) { return GetDC(p.window) != nullptr; }},
    {"GetDC screen", [](Prepared&) { return GetDC(nullptr) != nullptr; }},
    {"GetWindowDC", [](Prepared& p) { return GetWindowDC(p.window) != nullptr; }},
    {"SaveDC", [](Prepared& p) { return SaveDC(p.windowDc) != 0; }},
    {"CreateCompatibleDC", [](Prepared& p) { return CreateCompatibleDC(p.windowDc) != nullptr; }},
    {"CreateDIBSection",
     [](Prepared& p) {
         const BITMAPINFO info = SectionInfo();
         void* bits = nullptr;
         return CreateDIBSection(p.windowDc, &info, DIB_RGB_COLORS, &bits, nullptr, 0) != nullptr;
     }},
    {"CreateCompatibleBitmap",
     [](Prepared& p) { return CreateCompatibleBitmap(p.windowDc, 64, 64) != nullptr; }},
    {"CreateEllipticRgn", [](Prepared&) { return CreateEllipticRgn(0, 0, 50, 40) != nullptr; }},
    {"IntersectClipRect",
     [](Prepared& p) { return IntersectClipRect(p.windowDc, 5, 5, 60, 40) != ERROR; }},
    {"CreatePen", [](Prepared&) { return CreatePen(PS_SOLID, 1, RGB(1, 2, 3)) != nullptr; }},
    {"CreateSolidBrush", [](Prepared&) { return CreateSolidBrush(RGB(1, 2, 3)) != nullptr; }},
    {"CreateHatchBrush",
     [](Prepared&) { return CreateHatchBrush(HS_CROSS, RGB(1, 2, 3)) != nullptr; }},
    {"Polygon",
     [](Prepared& p) {
         const POINT points[] = {{1, 1}, {40, 5}, {20, 30}};
         return Polygon(p.memoryDc, points, 3) != 0;
     }},
    {"Polyline",
     [](Prepared& p) {
         const POINT points[] = {{1, 1}, {40, 5}, {20, 30}};
         return Polyline(p.memoryDc, points, 3) != 0;
     }},
    {"PolyBezier",
     [](Prepared& p) {
         const POINT points[] = {{1, 1}, {40, 5}, {20, 30}, {50, 50}};
         return PolyBezier(p.memoryDc, points, 4) != 0;
     }},
    {"Ellipse", [](Prepared& p) { return Ellipse(p.memoryDc, 2, 3, 50, 40) != 0; }},
    {"RoundRect", [](Prepared& p) { return RoundRect(p.memoryDc, 2, 3, 50, 40, 9, 9) != 0; }},
    {"Pie", [](Prepared& p) { return Pie(p.memoryDc, 2, 3, 50, 40, 50, 20, 20, 0) != 0; }},
    {"DrawFocusRect",
     [](Prepared& p) {
         const RECT rect{2, 2, 30, 30};
         return DrawFocusRect(p.memoryDc, &rect) != 0;
     }},
    {"CreateFontA",
     [](Prepared&) {
         return CreateFontA(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                            "DejaVu Sans") != nullptr;
     }},
    {"TextOutA", [](Prepared& p) { return TextOutA(p.windowDc, 1, 1, "Text out", 8) != 0; }},
    {"DrawTextA",
     [](Prepared& p) {
         RECT box{0, 0, 200, 100};
         return DrawTextA(p.windowDc, "Drawn text\nover two lines", -1, &box, DT_LEFT) != 0;
     }},
    {"GetTextExtentPoint32A",
     [](Prepared& p) {
         SIZE size{};
         return GetTextExtentPoint32A(p.windowDc, "Extent", 6, &size) != 0;
     }},
    {"ExtTextOutA",
     [](Prepared& p) {
         const RECT box{0, 0, 60, 20};
         const INT advances[] = {9, 9, 9, 9};
         return ExtTextOutA(p.windowDc, 1, 1, ETO_OPAQUE | ETO_CLIPPED, &box, "Text", 4,
                            advances) != 0;
     }},
    {"GetTextExtentExPointA",
     [](Prepared& p) {
         INT fit = 0;
         INT extents[6] = {};
         SIZE size{};
         return GetTextExtentExPointA(p.windowDc, "Extent", 6, 20, &fit, extents, &size) != 0;
     }},
    {"GetCharWidth32A",
     [](Prepared& p) {
         INT widths[26] = {};
         return GetCharWidth32A(p.windowDc, 'a', 'z', widths) != 0;
     }},
    {"GetCharABCWidthsA",
     [](Prepared& p) {
         ABC widths[26] = {};
         return GetCharABCWidthsA(p.windowDc, 'a', 'z', widths) != 0;
     }},
    {"EnumFontFamiliesExA",
     [](Prepared& p) {
         LOGFONTA filter{};
         filter.lfCharSet = DEFAULT_CHARSET;
         std::strcpy(filter.lfFaceName, "DejaVu Sans Mono");
         // The first face is enough; a failed call answers 0 with the last error set.
         SetLastError(ERROR_SUCCESS);
         const int answer = EnumFontFamiliesExA(
             p.windowDc, &filter,
             [](const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM) -> int { return 0; }, 0, 0);
         return answer == 0 && GetLastError() == ERROR_SUCCESS;
     }},
    {"GetTextMetricsA",
     [](Prepared& p) {
         TEXTMETRICA metrics{};
         return GetTextMetricsA(p.windowDc, &metrics) != 0;
     }},
    {"BitBlt",
     [](Prepared& p) { return BitBlt(p.windowDc, 0, 0, 64, 64, p.memoryDc, 0, 0, SRCCOPY) != 0; }},
    {"PostMessageA", [](Prepared& p) { return PostMessageA(p.window, WM_USER, 1, 2) != 0; }},
    {"PeekMessageA",
     [](Prepared& p) {
         PostMessageA(p.window, WM_USER, 1, 2);
         MSG message{};
         return PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) != 0;
     }},
    {"DispatchMessageA",
     [](Prepared& p) {
         MSG message{p.window, WM_PAINT, 0, 0, 0, {}};
         InvalidateRect(p.window, nullptr, TRUE);
         DispatchMessageA(&message);
         return true;
     }},
    {"SendMessageA",
     [](Prepared& p) {
         return SendMessageA(p.window, WM_SETTEXT, 0,
                             reinterpret_cast<LPARAM>(longTitle.c_str())) != 0;
     }},
    {"CreateEventA",
     [](Prepared&) {
         const HANDLE event = CreateEventA(nullptr, TRUE, FALSE, "allocation-test-event");
         return event != nullptr && CloseHandle(event) != 0;
     }},
    {"CreateThread",
     [](Prepared&) {
         const HANDLE thread = CreateThread(
             nullptr, 0, [](LPVOID) -> DWORD { return 0; }, nullptr, 0, nullptr);
         return thread != nullptr && CloseHandle(thread) != 0;
     }},
    {"WaitForMultipleObjects",
     [](Prepared&) {
         const HANDLE process = GetCurrentProcess();
         return WaitForMultipleObjects(1, &process, FALSE, 0) != WAIT_FAILED ||
                GetLastError() == ERROR_INVALID_HANDLE;
     }},
    {"MsgWaitForMultipleObjects",
     [](Prepared&) {
         return MsgWaitForMultipleObjects(0, nullptr, FALSE, 0, QS_ALLINPUT) != WAIT_FAILED;
     }},
    {"SetTimer", [](Prepared& p) { return SetTimer(p.window, 1, 100, nullptr) != 0; }},
    {"PostThreadMessageA",
     [](Prepared&) { return PostThreadMessageA(GetCurrentThreadId(), WM_USER, 0, 0) != 0; }},
    {"ShowWindow",
     [](Prepared& p) {
         ShowWindow(p.window, SW_HIDE);
         ShowWindow(p.window, SW_SHOW);
         return true;
     }},
    {"DestroyWindow", [](Prepared& p) { return DestroyWindow(p.window) != 0; }},
    {"MessageBoxA",
     [](Prepared& p) { return MessageBoxA(p.window, "Text", "Caption", MB_OK) != 0; }},
    {"FormatMessageA",
     [](Prepared&) {
         LPSTR text = nullptr;
         const DWORD length =
             FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM, nullptr,
                            ERROR_NOT_ENOUGH_MEMORY, 0, reinterpret_cast<LPSTR>(&text), 0, nullptr);
         LocalFree(text);
         return length != 0;
     }},
    {"LoadStringA",
     [](Prepared&) {
         char text[64];
         LoadStringA(GetModuleHandleA(nullptr), 103, text, sizeof text);
         return true;
     }},
    {"RegisterWindowMessageA",
     [](Prepared&) { return RegisterWindowMessageA("AllocationTestMessage") != 0; }},
    {"wsprintfA",
     [](Prepared&) {
         char text[1025];
         return wsprintfA(text, "%-20s|%08x|%5d", "padded", 0xBEEFu, -42) > 0;
     }},
    {"GetModuleFileNameA",
     [](Prepared&) {
         char path[4096];
         return GetModuleFileNameA(nullptr, path, sizeof path) != 0;
     }},
    {"DestroyAcceleratorTable",
     [](Prepared& p) { return DestroyAcceleratorTable(p.accelerators) != 0; }},
    {"InitCommonControlsEx",
     [](Prepared&) {
         INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
         return InitCommonControlsEx(&controls) != 0;
     }},
};

class ApiAllocationFailureTest : public ::testing::TestWithParam<ApiCase> {
protected:
    void TearDown() override {
        failing_allocator::Disarm();
        win32test::ResetPlatform();
    }
};

TEST_P(ApiAllocationFailureTest, FailsWithLackOfMemoryAndThrowsNothing) {
    const ApiCase& apiCase = GetParam();
    for (long successes = 0; successes < mostAllocationsOfOneCall; ++successes) {
        Prepared prepared;
        Prepare(prepared);
        if (HasFatalFailure()) {
            return;
        }
        const int windows = win32test::LiveWindowCount();
        const int objects = win32test::LiveGdiObjectCount();
        const int menus = win32test::LiveMenuCount();
        SetLastError(0);
        bool succeeded = false;
        bool threw = false;
        failing_allocator::FailAfter(successes);
        try {
            succeeded = apiCase.call(prepared);
        } catch (...) {
            threw = true;
        }
        failing_allocator::Disarm();
        const DWORD error = GetLastError();
        const bool anyFailed = failing_allocator::AnyFailed();
        ASSERT_FALSE(threw) << "an exception left the call when allocation " << successes + 1
                            << " failed";
        if (!anyFailed) {
            EXPECT_TRUE(succeeded) << "the call fails with all the memory it needs";
            return;
        }
        if (!succeeded) {
            ASSERT_TRUE(error == ERROR_NOT_ENOUGH_MEMORY || error == ERROR_OUTOFMEMORY)
                << "allocation " << successes + 1 << " failed, and the last error is " << error;
            // A failed call leaves nothing half made behind.
            ASSERT_EQ(win32test::LiveWindowCount(), windows) << "allocation " << successes + 1;
            ASSERT_EQ(win32test::LiveGdiObjectCount(), objects) << "allocation " << successes + 1;
            ASSERT_EQ(win32test::LiveMenuCount(), menus) << "allocation " << successes + 1;
        }
    }
    FAIL() << "the call still allocates after " << mostAllocationsOfOneCall << " allocations";
}

INSTANTIATE_TEST_SUITE_P(Calls, ApiAllocationFailureTest, ::testing::ValuesIn(apiCases),
                         [](const auto& testCase) {
                             std::string name = testCase.param.name;
                             for (char& c : name) {
                                 if (c == ' ') {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

// The display driver is made at the first call that needs it; when that fails for lack of
// memory, the next call makes it.
TEST(DisplayAllocationFailureTest, ADriverThatCouldNotBeMadeIsMadeByTheNextCall) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            failing_allocator::FailAfter(0);
            const int failed = GetSystemMetrics(SM_CXSCREEN);
            const DWORD error = GetLastError();
            failing_allocator::Disarm();
            const bool recovered = GetSystemMetrics(SM_CXSCREEN) > 0;
            std::_Exit(failed == 0 && error == ERROR_NOT_ENOUGH_MEMORY && recovered ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
