// A plain Win32 program with a console-style main that uses the standard library: its own
// std::string, std::vector and printf must not pull the layer's entry object into the link.
// The quit request it posts carries its exit code, and the window is closed by a posted
// WM_CLOSE.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int exitCodeViaQuit = 0;

std::vector<std::string> handledMessages;

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CLOSE:
        handledMessages.emplace_back("WM_CLOSE");
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        handledMessages.emplace_back("WM_DESTROY");
        PostQuitMessage(exitCodeViaQuit);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace

int main(int argc, char** argv) {
    const std::string className = std::string("Console") + "Program";
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className.c_str();
    if (RegisterClassExA(&windowClass) == 0) {
        return 10;
    }
    HWND window =
        CreateWindowExA(0, className.c_str(), "Console program", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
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
    const std::vector<std::string> expected{"WM_CLOSE", "WM_DESTROY"};
    if (handledMessages != expected) {
        return 12;
    }
    std::printf("%s ran with %d argument(s) and handled %zu messages\n", argv[0], argc - 1,
                handledMessages.size());
    return static_cast<int>(message.wParam);
}
