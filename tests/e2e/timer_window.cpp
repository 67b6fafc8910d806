// A window whose only traffic is its timers: once its window has settled, nothing but the
// timers' due times can end GetMessageA's wait. It prints what arrived and ends after a few
// rounds of each timer.
#include <windows.h>

#include <cstdio>

namespace {

constexpr UINT_PTR windowTimer = 1;
constexpr int roundsWanted = 3;

int procedureRounds = 0;

void CALLBACK CountRound(HWND, UINT, UINT_PTR, DWORD) {
    ++procedureRounds;
}

LRESULT CALLBACK TimerWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &TimerWindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "TimerWindow";
    if (RegisterClassExA(&windowClass) == 0) {
        return 2;
    }
    const HWND window = CreateWindowExA(0, "TimerWindow", "Timer Window", WS_OVERLAPPEDWINDOW, 0, 0,
                                        200, 100, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 2;
    }
    ShowWindow(window, SW_SHOW);
    if (SetTimer(window, windowTimer, 100, nullptr) == 0 ||
        SetTimer(nullptr, 0, 150, &CountRound) == 0) {
        return 2;
    }
    int windowRounds = 0;
    MSG message{};
    while ((windowRounds < roundsWanted || procedureRounds < roundsWanted) &&
           GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_TIMER && message.hwnd == window &&
            message.wParam == windowTimer) {
            ++windowRounds;
        }
        DispatchMessageA(&message);
    }
    std::printf("window timer %d, thread timer %d\n", windowRounds, procedureRounds);
    DestroyWindow(window);
    return windowRounds >= roundsWanted && procedureRounds >= roundsWanted ? 0 : 1;
}
