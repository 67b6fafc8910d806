#include "SamplingDemo.h"

#include "resource.h"

namespace {

constexpr const char* aboutText = "Tessivane\n"
                                  "\n"
                                  "Written by the Tessivane developers\n"
                                  "on the Vesko window framework.";
constexpr const char* aboutCaption = "About";

} // namespace

LRESULT SamplingDemo::HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Routing only ever hands this object messages of its own window; while the window is being
    // created the handle is still null and any window goes.
    if (handle != nullptr && hwnd != handle) {
        DebugBreak();
    }

    switch (msg) {
    case WM_PAINT:
        return OnPaint(hwnd, msg, wParam, lParam);
    case WM_CLOSE:
        // The window stays until the demo is destroyed; the frame loop ends after this pass.
        running = false;
        PostQuitMessage(0);
        return 0;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDM_ABOUT:
            MessageBoxA(handle, aboutText, aboutCaption, MB_ICONINFORMATION);
            return 0;
        case IDM_EXIT:
            running = false;
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(hwnd, WM_COMMAND, wParam, lParam);
        }
    default:
        return DefWindowProcA(hwnd, msg, wParam, lParam);
    }
}

LRESULT SamplingDemo::OnPaint(HWND hwnd, UINT, WPARAM, LPARAM) {
    PAINTSTRUCT ps;
    DeviceContext paintDC(BeginPaint(hwnd, &ps));
    // The whole canvas, whatever the update region: it is the complete last frame.
    canvas.Blit(paintDC, 0, 0, SRCCOPY);
    EndPaint(hwnd, &ps);
    return 1;
}
