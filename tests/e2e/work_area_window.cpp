// A window that reads the work area on each of its timer's ticks and prints it whenever it
// differs from the last one printed, as "work area LEFT TOP RIGHT BOTTOM". It ends once it has
// printed two, or after ten seconds.
#include <windows.h>

#include <cstdio>

namespace {

constexpr UINT_PTR readingTimer = 1;
constexpr UINT tickMilliseconds = 50;
constexpr int ticksAllowed = 10000 / tickMilliseconds;
constexpr int areasWanted = 2;

LRESULT CALLBACK WorkAreaWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &WorkAreaWindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "WorkAreaWindow";
    if (RegisterClassExA(&windowClass) == 0) {
        return 2;
    }
    const HWND window =
        CreateWindowExA(0, "WorkAreaWindow", "Work Area Window", WS_OVERLAPPEDWINDOW, 0, 0, 200,
                        100, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 2;
    }
    ShowWindow(window, SW_SHOW);
    if (SetTimer(window, readingTimer, tickMilliseconds, nullptr) == 0) {
        return 2;
    }
    int areasPrinted = 0;
    int ticks = 0;
    RECT printed{};
    MSG message{};
    while (areasPrinted < areasWanted && ticks < ticksAllowed &&
           GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER && message.hwnd == window) {
            ++ticks;
            RECT area{};
            if (SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0) == FALSE) {
                return 2;
            }
            if (areasPrinted == 0 || !SameRect(area, printed)) {
                std::printf("work area %ld %ld %ld %ld\n", static_cast<long>(area.left),
                            static_cast<long>(area.top), static_cast<long>(area.right),
                            static_cast<long>(area.bottom));
                std::fflush(stdout);
                printed = area;
                ++areasPrinted;
            }
        }
        DispatchMessageA(&message);
    }
    DestroyWindow(window);
    return areasPrinted == areasWanted ? 0 : 1;
}
