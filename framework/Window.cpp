#include "Window.h"

#include "ErrorReport.h"
#include "WindowClass.h"

LRESULT Window::HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefWindowProcA(hwnd, message, wParam, lParam);
}

int Window::Create(DWORD style, DWORD exStyle, const char* className, const char* title,
                   const WindowBase* parent, HMENU menu) {
    // An object never holds two windows.
    Destroy();

    const char* windowClass = className != nullptr ? className : defaultWindowClassName;
    HWND parentHandle = parent != nullptr ? parent->handle : nullptr;
    // The window starts at the origin with a placeholder size; callers size and place it. The
    // creation parameter is the Window part of this object, which WindowProc binds at WM_CREATE.
    Window* self = this;
    handle = ::CreateWindowExA(exStyle, windowClass, title, style, 0, 0, 100, 100, parentHandle,
                               menu, ::GetModuleHandleA(nullptr), self);
    if (handle == nullptr) {
        ReportWin32Error(frameworkSourceName, windowCreationCheckLine);
        return 0;
    }
    return 1;
}
