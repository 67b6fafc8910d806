// A small Win32 program for the desktop tests of the display driver: a fixed window with a
// minimise box, a two-menu bar and a painted pattern. It reports on standard output what reaches
// it (menu commands, keys and WM_SIZE's kind), so a test can drive it from outside; the key M
// minimises it.
//
//   tessivane-e2e-pattern-window            shows the window; File > Exit ends it with 0
//   tessivane-e2e-pattern-window --expected FILE
//                                           writes the client area it paints, as a PPM file
//   tessivane-e2e-pattern-window --child [--expected FILE]
//                                           the same with a child window painted over a part
//                                           of the pattern
#include "portable_pixmap.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr int clientWidth = 320;
constexpr int clientHeight = 200;
constexpr int cellSize = 16;
constexpr WORD exitCommand = 100;
constexpr WORD snakeCaseCommand = 200;
constexpr DWORD windowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr const char* windowTitle = "Pattern_Window & Co";
constexpr WPARAM minimizeKey = 'M';
constexpr const char* childOption = "--child";
constexpr const char* expectedOption = "--expected ";
// The child window: a solid block off the cells' grid, so that a misplaced child shows.
constexpr RECT childPlace{70, 45, 190, 125};
constexpr COLORREF childColour = RGB(250, 10, 130);

// The colour of the cell holding (x, y): every cell differs from its neighbours in each channel.
COLORREF CellColour(int x, int y) {
    const int column = x / cellSize;
    const int row = y / cellSize;
    return RGB((column * 37 + 20) & 0xFF, (row * 53 + 40) & 0xFF, ((column + row) * 29) & 0xFF);
}

void PaintPattern(HDC dc) {
    for (int top = 0; top < clientHeight; top += cellSize) {
        for (int left = 0; left < clientWidth; left += cellSize) {
            const RECT cell{left, top, left + cellSize, top + cellSize};
            HBRUSH brush = CreateSolidBrush(CellColour(left, top));
            FillRect(dc, &cell, brush);
            DeleteObject(brush);
        }
    }
}

bool InChild(int x, int y) {
    return x >= childPlace.left && x < childPlace.right && y >= childPlace.top &&
           y < childPlace.bottom;
}

int WriteExpected(const char* path, bool withChild) {
    e2e::Pixmap pixmap{clientWidth, clientHeight, {}};
    for (int y = 0; y < clientHeight; ++y) {
        for (int x = 0; x < clientWidth; ++x) {
            const COLORREF colour = withChild && InChild(x, y) ? childColour : CellColour(x, y);
            pixmap.pixels.push_back((std::uint32_t{GetRValue(colour)} << 16) |
                                    (std::uint32_t{GetGValue(colour)} << 8) | GetBValue(colour));
        }
    }
    return e2e::WritePixmap(path, pixmap) ? 0 : 1;
}

void Report(const char* format, unsigned value) {
    std::printf(format, value);
    std::fflush(stdout);
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        PaintPattern(dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_COMMAND:
        Report("command %u\n", LOWORD(wParam));
        if (LOWORD(wParam) == exitCommand) {
            DestroyWindow(window);
        } else if (LOWORD(wParam) == snakeCaseCommand) {
            SetWindowTextA(window, "Snake_case chosen");
        }
        return 0;
    case WM_SIZE:
        Report("size %u\n", static_cast<unsigned>(wParam));
        return 0;
    case WM_KEYDOWN:
        Report("key %u\n", static_cast<unsigned>(wParam));
        if (wParam == minimizeKey) {
            ShowWindow(window, SW_MINIMIZE);
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

HMENU BuildMenu() {
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, exitCommand, "E&xit");
    HMENU options = CreatePopupMenu();
    AppendMenuA(options, MF_STRING | MF_GRAYED, 300, "&Greyed");
    AppendMenuA(options, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(options, MF_STRING, snakeCaseCommand, "&Snake_case");
    HMENU bar = CreateMenu();
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(options), "Op&tions");
    return bar;
}

// The child paints itself with its class brush, through DefWindowProcA.
bool RegisterChildClass(HINSTANCE instance) {
    WNDCLASSEXA childClass{};
    childClass.cbSize = sizeof childClass;
    childClass.lpfnWndProc = DefWindowProcA;
    childClass.hInstance = instance;
    childClass.hbrBackground = CreateSolidBrush(childColour);
    childClass.lpszClassName = "PatternChild";
    return RegisterClassExA(&childClass) != 0;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    const bool withChild = std::strncmp(commandLine, childOption, std::strlen(childOption)) == 0;
    if (withChild) {
        commandLine += std::strlen(childOption);
        while (*commandLine == ' ') {
            ++commandLine;
        }
    }
    if (std::strncmp(commandLine, expectedOption, std::strlen(expectedOption)) == 0) {
        return WriteExpected(commandLine + std::strlen(expectedOption), withChild);
    }
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "PatternWindow";
    if (RegisterClassExA(&windowClass) == 0) {
        return 1;
    }
    RECT frame{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frame, windowStyle, TRUE, 0);
    HWND window = CreateWindowExA(0, "PatternWindow", windowTitle, windowStyle, 40, 60,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                  BuildMenu(), instance, nullptr);
    if (window == nullptr) {
        return 1;
    }
    if (withChild && (!RegisterChildClass(instance) ||
                      CreateWindowExA(0, "PatternChild", "", WS_CHILD | WS_VISIBLE, childPlace.left,
                                      childPlace.top, childPlace.right - childPlace.left,
                                      childPlace.bottom - childPlace.top, window, nullptr, instance,
                                      nullptr) == nullptr)) {
        return 1;
    }
    ShowWindow(window, SW_SHOW);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
