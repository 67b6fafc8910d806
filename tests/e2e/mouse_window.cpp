// A small Win32 program for the desktop tests of pointer input: a window of a CS_DBLCLKS class
// that captures the mouse while the left button is down and reports on standard output every
// mouse message it receives, with client coordinates and MK_ flags. Escape ends it.
#include <windows.h>
#include <windowsx.h>

#include <cstdio>

namespace {

constexpr int clientWidth = 200;
constexpr int clientHeight = 150;
constexpr DWORD windowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

void Report(const char* what, LPARAM lParam, WPARAM flags) {
    std::printf("%s %d %d %u\n", what, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam),
                static_cast<unsigned>(flags));
    std::fflush(stdout);
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_MOUSEMOVE:
        Report("move", lParam, wParam);
        return 0;
    case WM_LBUTTONDOWN:
        SetCapture(window);
        Report("down L", lParam, wParam);
        return 0;
    case WM_LBUTTONUP:
        Report("up L", lParam, wParam);
        ReleaseCapture();
        return 0;
    case WM_LBUTTONDBLCLK:
        Report("dblclk L", lParam, wParam);
        return 0;
    case WM_RBUTTONDOWN:
        Report("down R", lParam, wParam);
        return 0;
    case WM_MBUTTONDOWN:
        Report("down M", lParam, wParam);
        return 0;
    case WM_MOUSEWHEEL:
        std::printf("wheel %d %u\n", GET_WHEEL_DELTA_WPARAM(wParam),
                    static_cast<unsigned>(GET_KEYSTATE_WPARAM(wParam)));
        std::fflush(stdout);
        return 0;
    case WM_CAPTURECHANGED:
        std::printf("capture lost\n");
        std::fflush(stdout);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) {
            DestroyWindow(window);
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, IDC_CROSS);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "MouseWindow";
    if (RegisterClassExA(&windowClass) == 0) {
        return 1;
    }
    RECT frame{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frame, windowStyle, FALSE, 0);
    HWND window = CreateWindowExA(0, "MouseWindow", "Mouse Window", windowStyle, 200, 200,
                                  frame.right - frame.left, frame.bottom - frame.top, nullptr,
                                  nullptr, instance, nullptr);
    if (window == nullptr) {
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
