// A window that never paints: its WM_PAINT only validates the window, so nothing is ever
// presented. With "poll" on the command line it polls with PeekMessageA and never waits;
// otherwise it waits in GetMessageA. Either way the desktop must show its window.
#include <windows.h>

#include <cstring>

namespace {

LRESULT CALLBACK UnpaintedWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        ValidateRect(window, nullptr);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &UnpaintedWindowProcedure;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "UnpaintedWindow";
    if (RegisterClassExA(&windowClass) == 0) {
        return 2;
    }
    const HWND window =
        CreateWindowExA(0, "UnpaintedWindow", "Unpainted Window", WS_OVERLAPPEDWINDOW, 0, 0, 200,
                        100, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 2;
    }
    ShowWindow(window, SW_SHOW);
    const bool polling = commandLine != nullptr && std::strcmp(commandLine, "poll") == 0;
    MSG message{};
    for (;;) {
        if (polling) {
            if (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE) == 0) {
                Sleep(1);
                continue;
            }
        } else if (GetMessageA(&message, nullptr, 0, 0) <= 0) {
            break;
        }
        if (message.message == WM_QUIT) {
            break;
        }
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
