// A plain Win32 program with WinMain as its entry: a class, a window, a message loop that ends
// when the window, closed by a posted WM_CLOSE, is destroyed.
#include <windows.h>

namespace {

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "ExternalProgram";
    if (RegisterClassExA(&windowClass) == 0) {
        return 10;
    }
    HWND window = CreateWindowExA(0, "ExternalProgram", "External program", WS_OVERLAPPEDWINDOW,
                                  CW_USEDEFAULT, 0, 320, 200, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 11;
    }
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    PostMessageA(window, WM_CLOSE, 0, 0);

    MSG message{};
    BOOL result = 0;
    while ((result = GetMessageA(&message, nullptr, 0, 0)) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    if (result < 0 || IsWindow(window)) {
        return 12;
    }
    return static_cast<int>(message.wParam);
}
