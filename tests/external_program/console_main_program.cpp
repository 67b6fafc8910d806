// A plain Win32 program with a console-style main: the quit request it posts carries its exit
// code, and the window is closed by a posted WM_CLOSE.
#include <windows.h>

namespace {

constexpr int exitCodeViaQuit = 0;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(exitCodeViaQuit);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace

int main() {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = "ConsoleProgram";
    if (RegisterClassExA(&windowClass) == 0) {
        return 10;
    }
    HWND window =
        CreateWindowExA(0, "ConsoleProgram", "Console program", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                        10, 10, 200, 100, nullptr, nullptr, windowClass.hInstance, nullptr);
    if (window == nullptr) {
        return 11;
    }
    PostMessageA(window, WM_CLOSE, 0, 0);
    MSG message{};
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
