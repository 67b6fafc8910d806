// A window that reads one thing the desktop decides on each tick of its timer and prints it
// whenever it differs from the last one printed:
//   work-area:   "work area LEFT TOP RIGHT BOTTOM" (SPI_GETWORKAREA)
//   window-rect: "window rect LEFT TOP RIGHT BOTTOM" (GetWindowRect)
// It ends with 0 when its window is closed, with 1 after twenty seconds.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr UINT_PTR readingTimer = 1;
constexpr UINT tickMilliseconds = 50;
constexpr int ticksAllowed = 20000 / tickMilliseconds;

LRESULT CALLBACK ReadingsWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    const bool readsWorkArea = std::strcmp(commandLine, "work-area") == 0;
    if (!readsWorkArea && std::strcmp(commandLine, "window-rect") != 0) {
        std::fprintf(stderr, "usage: desktop-readings-window work-area|window-rect\n");
        return 2;
    }
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &ReadingsWindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "ReadingsWindow";
    if (RegisterClassExA(&windowClass) == 0) {
        return 2;
    }
    const HWND window = CreateWindowExA(0, "ReadingsWindow", "Readings Window", WS_OVERLAPPEDWINDOW,
                                        0, 0, 200, 100, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 2;
    }
    ShowWindow(window, SW_SHOW);
    if (SetTimer(window, readingTimer, tickMilliseconds, nullptr) == 0) {
        return 2;
    }
    bool printedOne = false;
    RECT printed{};
    int ticks = 0;
    MSG message{};
    while (ticks < ticksAllowed && GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER && message.hwnd == window) {
            ++ticks;
            RECT reading{};
            const BOOL read = readsWorkArea ? SystemParametersInfoA(SPI_GETWORKAREA, 0, &reading, 0)
                                            : GetWindowRect(window, &reading);
            if (read == FALSE) {
                return 2;
            }
            if (!printedOne || !SameRect(reading, printed)) {
                std::printf("%s %ld %ld %ld %ld\n", readsWorkArea ? "work area" : "window rect",
                            static_cast<long>(reading.left), static_cast<long>(reading.top),
                            static_cast<long>(reading.right), static_cast<long>(reading.bottom));
                std::fflush(stdout);
                printed = reading;
                printedOne = true;
            }
        }
        DispatchMessageA(&message);
    }
    return ticks < ticksAllowed ? 0 : 1;
}
