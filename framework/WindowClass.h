// The one window procedure of every framework class, class registration and framework start-up.
#ifndef VESKO_WINDOW_CLASS_H
#define VESKO_WINDOW_CLASS_H

#include <windows.h>

// The class that Window::Create uses when it is given no class name.
constexpr const char* defaultWindowClassName = "_VeWndCls";

// Routes each message to the Window bound to `hwnd`: binds at WM_CREATE to the creation
// parameter, unbinds at WM_DESTROY, and serves an unbound window with DefWindowProcA alone.
LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Registers a class served by WindowProc. The icon names may be null or integer resource names;
// a null background means the system window colour. Returns `className` when the class is
// registered; otherwise shows the error box and returns null.
const char* RegisterWindowClass(const char* className, UINT style, const char* iconName,
                                const char* smallIconName, HBRUSH background);

// Registers the default class and starts the common controls; call once per process before
// the first window is created. Returns 1 when the framework is ready, 0 when it is not.
int InitFramework();

#endif
