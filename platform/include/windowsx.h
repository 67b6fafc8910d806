// Macro helpers of Win32 programs: GDI object and window shorthands, the message crackers
// (HANDLE_MSG and HANDLE_WM_*, which unpack wParam and lParam into a typed handler's
// parameters), the forwarders (FORWARD_WM_*, which pack them again for a call such as
// DefWindowProc) and the control macros over the control messages.
#ifndef TESSIVANE_WINDOWSX_H
#define TESSIVANE_WINDOWSX_H

#include <windows.h>

// The typed results of forwarded and control messages. Functions rather than casts, so that a
// result the program does not use draws no warning.
#ifdef __cplusplus
extern "C" {
#endif
static inline int TessivaneResultInt(LRESULT result) {
    return (int)(DWORD)result;
}
static inline UINT TessivaneResultUint(LRESULT result) {
    return (UINT)(DWORD)result;
}
static inline TCHAR TessivaneResultChar(LRESULT result) {
    return (TCHAR)(DWORD)result;
}
static inline HICON TessivaneResultIcon(LRESULT result) {
    return (HICON)(UINT_PTR)result;
}
static inline HLOCAL TessivaneResultMemory(LRESULT result) {
    return (HLOCAL)(UINT_PTR)result;
}
static inline HFONT TessivaneResultFont(LRESULT result) {
    return (HFONT)(UINT_PTR)result;
}
#ifdef __cplusplus
}
#endif

// GDI objects.
#define DeletePen(pen) DeleteObject((HGDIOBJ)(HPEN)(pen))
#define SelectPen(dc, pen) ((HPEN)SelectObject((dc), (HGDIOBJ)(HPEN)(pen)))
#define GetStockPen(index) ((HPEN)GetStockObject(index))
#define DeleteBrush(brush) DeleteObject((HGDIOBJ)(HBRUSH)(brush))
#define SelectBrush(dc, brush) ((HBRUSH)SelectObject((dc), (HGDIOBJ)(HBRUSH)(brush)))
#define GetStockBrush(index) ((HBRUSH)GetStockObject(index))
#define DeleteFont(font) DeleteObject((HGDIOBJ)(HFONT)(font))
#define SelectFont(dc, font) ((HFONT)SelectObject((dc), (HGDIOBJ)(HFONT)(font)))
#define GetStockFont(index) ((HFONT)GetStockObject(index))
#define DeleteBitmap(bitmap) DeleteObject((HGDIOBJ)(HBITMAP)(bitmap))
#define SelectBitmap(dc, bitmap) ((HBITMAP)SelectObject((dc), (HGDIOBJ)(HBITMAP)(bitmap)))
#define DeleteRgn(region) DeleteObject((HGDIOBJ)(HRGN)(region))

// Windows.
#define GetWindowInstance(window) ((HMODULE)GetWindowLongPtr((window), GWLP_HINSTANCE))
#define GetWindowStyle(window) ((DWORD)GetWindowLong((window), GWL_STYLE))
#define GetWindowExStyle(window) ((DWORD)GetWindowLong((window), GWL_EXSTYLE))
#define SubclassWindow(window, procedure)                                                          \
    ((WNDPROC)SetWindowLongPtr((window), GWLP_WNDPROC, (LPARAM)(WNDPROC)(procedure)))
#define SetWindowRedraw(window, redraw)                                                            \
    ((void)SendMessage((window), WM_SETREDRAW, (WPARAM)(BOOL)(redraw), 0L))
#define GetWindowFont(window) FORWARD_WM_GETFONT((window), SendMessage)
#define SetWindowFont(window, font, redraw)                                                        \
    FORWARD_WM_SETFONT((window), (font), (redraw), SendMessage)

// Coordinates packed into lParam, signed as the screen's may be.
#define GET_X_LPARAM(lParam) ((int)(short)LOWORD(lParam))
#define GET_Y_LPARAM(lParam) ((int)(short)HIWORD(lParam))

// The parts of WM_COMMAND and of the scroll messages.
#define GET_WM_COMMAND_ID(wParam, lParam) LOWORD(wParam)
#define GET_WM_COMMAND_HWND(wParam, lParam) ((HWND)(lParam))
#define GET_WM_COMMAND_CMD(wParam, lParam) HIWORD(wParam)
#define GET_WM_COMMAND_MPS(id, control, code) (WPARAM) MAKELONG(id, code), (LPARAM)(control)
#define GET_WM_HSCROLL_CODE(wParam, lParam) LOWORD(wParam)
#define GET_WM_HSCROLL_POS(wParam, lParam) HIWORD(wParam)
#define GET_WM_HSCROLL_HWND(wParam, lParam) ((HWND)(lParam))
#define GET_WM_VSCROLL_CODE(wParam, lParam) LOWORD(wParam)
#define GET_WM_VSCROLL_POS(wParam, lParam) HIWORD(wParam)
#define GET_WM_VSCROLL_HWND(wParam, lParam) ((HWND)(lParam))

// One case of a window procedure's switch: the message's cracker calls the handler. The
// procedure's parameters must be named hwnd, wParam and lParam.
#define HANDLE_MSG(hwnd, message, handler)                                                         \
    case (message):                                                                                \
        return HANDLE_##message((hwnd), (wParam), (lParam), (handler))

// BOOL OnCreate(HWND, LPCREATESTRUCT); FALSE makes CreateWindow fail.
#define HANDLE_WM_CREATE(hwnd, wParam, lParam, fn)                                                 \
    ((fn)((hwnd), (LPCREATESTRUCT)(lParam)) ? 0L : (LRESULT)-1L)
#define FORWARD_WM_CREATE(hwnd, createStruct, fn)                                                  \
    TessivaneResultInt((fn)((hwnd), WM_CREATE, 0L, (LPARAM)(LPCREATESTRUCT)(createStruct)))
// BOOL OnNCCreate(HWND, LPCREATESTRUCT)
#define HANDLE_WM_NCCREATE(hwnd, wParam, lParam, fn)                                               \
    (LRESULT)(DWORD)(BOOL)(fn)((hwnd), (LPCREATESTRUCT)(lParam))
#define FORWARD_WM_NCCREATE(hwnd, createStruct, fn)                                                \
    TessivaneResultInt((fn)((hwnd), WM_NCCREATE, 0L, (LPARAM)(LPCREATESTRUCT)(createStruct)))
// void OnDestroy(HWND)
#define HANDLE_WM_DESTROY(hwnd, wParam, lParam, fn) ((fn)(hwnd), 0L)
#define FORWARD_WM_DESTROY(hwnd, fn) (void)(fn)((hwnd), WM_DESTROY, 0L, 0L)
// void OnNCDestroy(HWND)
#define HANDLE_WM_NCDESTROY(hwnd, wParam, lParam, fn) ((fn)(hwnd), 0L)
#define FORWARD_WM_NCDESTROY(hwnd, fn) (void)(fn)((hwnd), WM_NCDESTROY, 0L, 0L)
// void OnMove(HWND, int x, int y)
#define HANDLE_WM_MOVE(hwnd, wParam, lParam, fn)                                                   \
    ((fn)((hwnd), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam)), 0L)
#define FORWARD_WM_MOVE(hwnd, x, y, fn) (void)(fn)((hwnd), WM_MOVE, 0L, MAKELPARAM((x), (y)))
// void OnSize(HWND, UINT state, int cx, int cy)
#define HANDLE_WM_SIZE(hwnd, wParam, lParam, fn)                                                   \
    ((fn)((hwnd), (UINT)(wParam), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam)), 0L)
#define FORWARD_WM_SIZE(hwnd, state, cx, cy, fn)                                                   \
    (void)(fn)((hwnd), WM_SIZE, (WPARAM)(UINT)(state), MAKELPARAM((cx), (cy)))
// void OnActivate(HWND, UINT state, HWND other, BOOL minimized)
#define HANDLE_WM_ACTIVATE(hwnd, wParam, lParam, fn)                                               \
    ((fn)((hwnd), (UINT)LOWORD(wParam), (HWND)(lParam), (BOOL)HIWORD(wParam)), 0L)
#define FORWARD_WM_ACTIVATE(hwnd, state, other, minimized, fn)                                     \
    (void)(fn)((hwnd), WM_ACTIVATE, MAKEWPARAM((state), (minimized)), (LPARAM)(HWND)(other))
// void OnSetFocus(HWND, HWND previous)
#define HANDLE_WM_SETFOCUS(hwnd, wParam, lParam, fn) ((fn)((hwnd), (HWND)(wParam)), 0L)
#define FORWARD_WM_SETFOCUS(hwnd, previous, fn)                                                    \
    (void)(fn)((hwnd), WM_SETFOCUS, (WPARAM)(HWND)(previous), 0L)
// void OnKillFocus(HWND, HWND next)
#define HANDLE_WM_KILLFOCUS(hwnd, wParam, lParam, fn) ((fn)((hwnd), (HWND)(wParam)), 0L)
#define FORWARD_WM_KILLFOCUS(hwnd, next, fn)                                                       \
    (void)(fn)((hwnd), WM_KILLFOCUS, (WPARAM)(HWND)(next), 0L)
// void OnEnable(HWND, BOOL enable)
#define HANDLE_WM_ENABLE(hwnd, wParam, lParam, fn) ((fn)((hwnd), (BOOL)(wParam)), 0L)
#define FORWARD_WM_ENABLE(hwnd, enable, fn)                                                        \
    (void)(fn)((hwnd), WM_ENABLE, (WPARAM)(BOOL)(enable), 0L)
// void OnSetRedraw(HWND, BOOL redraw)
#define HANDLE_WM_SETREDRAW(hwnd, wParam, lParam, fn) ((fn)((hwnd), (BOOL)(wParam)), 0L)
#define FORWARD_WM_SETREDRAW(hwnd, redraw, fn)                                                     \
    (void)(fn)((hwnd), WM_SETREDRAW, (WPARAM)(BOOL)(redraw), 0L)
// void OnSetText(HWND, LPCTSTR text)
#define HANDLE_WM_SETTEXT(hwnd, wParam, lParam, fn) ((fn)((hwnd), (LPCTSTR)(lParam)), 0L)
#define FORWARD_WM_SETTEXT(hwnd, text, fn)                                                         \
    (void)(fn)((hwnd), WM_SETTEXT, 0L, (LPARAM)(LPCTSTR)(text))
// int OnGetText(HWND, int capacity, LPTSTR buffer)
#define HANDLE_WM_GETTEXT(hwnd, wParam, lParam, fn)                                                \
    (LRESULT)(DWORD)(int)(fn)((hwnd), (int)(wParam), (LPTSTR)(lParam))
#define FORWARD_WM_GETTEXT(hwnd, capacity, buffer, fn)                                             \
    TessivaneResultInt((fn)((hwnd), WM_GETTEXT, (WPARAM)(int)(capacity), (LPARAM)(LPTSTR)(buffer)))
// int OnGetTextLength(HWND)
#define HANDLE_WM_GETTEXTLENGTH(hwnd, wParam, lParam, fn) (LRESULT)(DWORD)(int)(fn)(hwnd)
#define FORWARD_WM_GETTEXTLENGTH(hwnd, fn)                                                         \
    TessivaneResultInt((fn)((hwnd), WM_GETTEXTLENGTH, 0L, 0L))
// void OnPaint(HWND)
#define HANDLE_WM_PAINT(hwnd, wParam, lParam, fn) ((fn)(hwnd), 0L)
#define FORWARD_WM_PAINT(hwnd, fn) (void)(fn)((hwnd), WM_PAINT, 0L, 0L)
// void OnClose(HWND)
#define HANDLE_WM_CLOSE(hwnd, wParam, lParam, fn) ((fn)(hwnd), 0L)
#define FORWARD_WM_CLOSE(hwnd, fn) (void)(fn)((hwnd), WM_CLOSE, 0L, 0L)
// void OnQuit(HWND, int exitCode)
#define HANDLE_WM_QUIT(hwnd, wParam, lParam, fn) ((fn)((hwnd), (int)(wParam)), 0L)
#define FORWARD_WM_QUIT(hwnd, exitCode, fn) (void)(fn)((hwnd), WM_QUIT, (WPARAM)(exitCode), 0L)
// BOOL OnEraseBkgnd(HWND, HDC)
#define HANDLE_WM_ERASEBKGND(hwnd, wParam, lParam, fn)                                             \
    (LRESULT)(DWORD)(BOOL)(fn)((hwnd), (HDC)(wParam))
#define FORWARD_WM_ERASEBKGND(hwnd, dc, fn)                                                        \
    TessivaneResultInt((fn)((hwnd), WM_ERASEBKGND, (WPARAM)(HDC)(dc), 0L))
// void OnShowWindow(HWND, BOOL show, UINT status)
#define HANDLE_WM_SHOWWINDOW(hwnd, wParam, lParam, fn)                                             \
    ((fn)((hwnd), (BOOL)(wParam), (UINT)(lParam)), 0L)
#define FORWARD_WM_SHOWWINDOW(hwnd, show, status, fn)                                              \
    (void)(fn)((hwnd), WM_SHOWWINDOW, (WPARAM)(BOOL)(show), (LPARAM)(UINT)(status))
// void OnActivateApp(HWND, BOOL activate, DWORD threadId)
#define HANDLE_WM_ACTIVATEAPP(hwnd, wParam, lParam, fn)                                            \
    ((fn)((hwnd), (BOOL)(wParam), (DWORD)(lParam)), 0L)
#define FORWARD_WM_ACTIVATEAPP(hwnd, activate, threadId, fn)                                       \
    (void)(fn)((hwnd), WM_ACTIVATEAPP, (WPARAM)(BOOL)(activate), (LPARAM)(threadId))
// BOOL OnSetCursor(HWND, HWND cursorWindow, UINT hitTest, UINT message)
#define HANDLE_WM_SETCURSOR(hwnd, wParam, lParam, fn)                                              \
    (LRESULT)(DWORD)(BOOL)(fn)((hwnd), (HWND)(wParam), (UINT)LOWORD(lParam), (UINT)HIWORD(lParam))
#define FORWARD_WM_SETCURSOR(hwnd, cursorWindow, hitTest, message, fn)                             \
    TessivaneResultInt((fn)((hwnd), WM_SETCURSOR, (WPARAM)(HWND)(cursorWindow),                    \
                            MAKELPARAM((hitTest), (message))))
// void OnGetMinMaxInfo(HWND, LPMINMAXINFO)
#define HANDLE_WM_GETMINMAXINFO(hwnd, wParam, lParam, fn) ((fn)((hwnd), (LPMINMAXINFO)(lParam)), 0L)
#define FORWARD_WM_GETMINMAXINFO(hwnd, info, fn)                                                   \
    (void)(fn)((hwnd), WM_GETMINMAXINFO, 0L, (LPARAM)(LPMINMAXINFO)(info))
// void OnSetFont(HWND, HFONT, BOOL redraw)
#define HANDLE_WM_SETFONT(hwnd, wParam, lParam, fn)                                                \
    ((fn)((hwnd), (HFONT)(wParam), (BOOL)(lParam)), 0L)
#define FORWARD_WM_SETFONT(hwnd, font, redraw, fn)                                                 \
    (void)(fn)((hwnd), WM_SETFONT, (WPARAM)(HFONT)(font), (LPARAM)(BOOL)(redraw))
// HFONT OnGetFont(HWND)
#define HANDLE_WM_GETFONT(hwnd, wParam, lParam, fn) (LRESULT)(UINT_PTR)(HFONT)(fn)(hwnd)
#define FORWARD_WM_GETFONT(hwnd, fn) TessivaneResultFont((fn)((hwnd), WM_GETFONT, 0L, 0L))
// BOOL OnWindowPosChanging(HWND, LPWINDOWPOS)
#define HANDLE_WM_WINDOWPOSCHANGING(hwnd, wParam, lParam, fn)                                      \
    (LRESULT)(DWORD)(BOOL)(fn)((hwnd), (LPWINDOWPOS)(lParam))
#define FORWARD_WM_WINDOWPOSCHANGING(hwnd, position, fn)                                           \
    TessivaneResultInt((fn)((hwnd), WM_WINDOWPOSCHANGING, 0L, (LPARAM)(LPWINDOWPOS)(position)))
// void OnWindowPosChanged(HWND, const LPWINDOWPOS)
#define HANDLE_WM_WINDOWPOSCHANGED(hwnd, wParam, lParam, fn)                                       \
    ((fn)((hwnd), (LPWINDOWPOS)(lParam)), 0L)
#define FORWARD_WM_WINDOWPOSCHANGED(hwnd, position, fn)                                            \
    (void)(fn)((hwnd), WM_WINDOWPOSCHANGED, 0L, (LPARAM)(LPWINDOWPOS)(position))
// UINT OnNCCalcSize(HWND, BOOL calculateValidRects, NCCALCSIZE_PARAMS*)
#define HANDLE_WM_NCCALCSIZE(hwnd, wParam, lParam, fn)                                             \
    (LRESULT)(DWORD)(UINT)(fn)((hwnd), (BOOL)(wParam), (NCCALCSIZE_PARAMS*)(lParam))
#define FORWARD_WM_NCCALCSIZE(hwnd, calculateValidRects, parameters, fn)                           \
    TessivaneResultUint((fn)((hwnd), WM_NCCALCSIZE, (WPARAM)(calculateValidRects),                 \
                             (LPARAM)(NCCALCSIZE_PARAMS*)(parameters)))
// UINT OnNCHitTest(HWND, int x, int y)
#define HANDLE_WM_NCHITTEST(hwnd, wParam, lParam, fn)                                              \
    (LRESULT)(DWORD)(UINT)(fn)((hwnd), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam))
#define FORWARD_WM_NCHITTEST(hwnd, x, y, fn)                                                       \
    TessivaneResultUint((fn)((hwnd), WM_NCHITTEST, 0L, MAKELPARAM((x), (y))))
// void OnNCPaint(HWND, HRGN)
#define HANDLE_WM_NCPAINT(hwnd, wParam, lParam, fn) ((fn)((hwnd), (HRGN)(wParam)), 0L)
#define FORWARD_WM_NCPAINT(hwnd, region, fn)                                                       \
    (void)(fn)((hwnd), WM_NCPAINT, (WPARAM)(HRGN)(region), 0L)
// BOOL OnNCActivate(HWND, BOOL active, HWND other, BOOL minimized)
#define HANDLE_WM_NCACTIVATE(hwnd, wParam, lParam, fn)                                             \
    (LRESULT)(DWORD)(BOOL)(fn)((hwnd), (BOOL)(wParam), 0L, 0L)
#define FORWARD_WM_NCACTIVATE(hwnd, active, other, minimized, fn)                                  \
    TessivaneResultInt((fn)((hwnd), WM_NCACTIVATE, (WPARAM)(BOOL)(active), 0L))
// void OnKey(HWND, UINT virtualKey, BOOL down, int repeat, UINT flags)
#define HANDLE_WM_KEYDOWN(hwnd, wParam, lParam, fn)                                                \
    ((fn)((hwnd), (UINT)(wParam), TRUE, (int)(short)LOWORD(lParam), (UINT)HIWORD(lParam)), 0L)
#define FORWARD_WM_KEYDOWN(hwnd, virtualKey, repeat, flags, fn)                                    \
    (void)(fn)((hwnd), WM_KEYDOWN, (WPARAM)(UINT)(virtualKey), MAKELPARAM((repeat), (flags)))
#define HANDLE_WM_KEYUP(hwnd, wParam, lParam, fn)                                                  \
    ((fn)((hwnd), (UINT)(wParam), FALSE, (int)(short)LOWORD(lParam), (UINT)HIWORD(lParam)), 0L)
#define FORWARD_WM_KEYUP(hwnd, virtualKey, repeat, flags, fn)                                      \
    (void)(fn)((hwnd), WM_KEYUP, (WPARAM)(UINT)(virtualKey), MAKELPARAM((repeat), (flags)))
// void OnSysKey(HWND, UINT virtualKey, BOOL down, int repeat, UINT flags)
#define HANDLE_WM_SYSKEYDOWN(hwnd, wParam, lParam, fn)                                             \
    ((fn)((hwnd), (UINT)(wParam), TRUE, (int)(short)LOWORD(lParam), (UINT)HIWORD(lParam)), 0L)
#define FORWARD_WM_SYSKEYDOWN(hwnd, virtualKey, repeat, flags, fn)                                 \
    (void)(fn)((hwnd), WM_SYSKEYDOWN, (WPARAM)(UINT)(virtualKey), MAKELPARAM((repeat), (flags)))
#define HANDLE_WM_SYSKEYUP(hwnd, wParam, lParam, fn)                                               \
    ((fn)((hwnd), (UINT)(wParam), FALSE, (int)(short)LOWORD(lParam), (UINT)HIWORD(lParam)), 0L)
#define FORWARD_WM_SYSKEYUP(hwnd, virtualKey, repeat, flags, fn)                                   \
    (void)(fn)((hwnd), WM_SYSKEYUP, (WPARAM)(UINT)(virtualKey), MAKELPARAM((repeat), (flags)))
// void OnChar(HWND, TCHAR character, int repeat), and the same for the other character messages
#define HANDLE_WM_CHAR(hwnd, wParam, lParam, fn)                                                   \
    ((fn)((hwnd), (TCHAR)(wParam), (int)(short)LOWORD(lParam)), 0L)
#define FORWARD_WM_CHAR(hwnd, character, repeat, fn)                                               \
    (void)(fn)((hwnd), WM_CHAR, (WPARAM)(TCHAR)(character), MAKELPARAM((repeat), 0))
#define HANDLE_WM_DEADCHAR(hwnd, wParam, lParam, fn)                                               \
    ((fn)((hwnd), (TCHAR)(wParam), (int)(short)LOWORD(lParam)), 0L)
#define FORWARD_WM_DEADCHAR(hwnd, character, repeat, fn)                                           \
    (void)(fn)((hwnd), WM_DEADCHAR, (WPARAM)(TCHAR)(character), MAKELPARAM((repeat), 0))
#define HANDLE_WM_SYSCHAR(hwnd, wParam, lParam, fn)                                                \
    ((fn)((hwnd), (TCHAR)(wParam), (int)(short)LOWORD(lParam)), 0L)
#define FORWARD_WM_SYSCHAR(hwnd, character, repeat, fn)                                            \
    (void)(fn)((hwnd), WM_SYSCHAR, (WPARAM)(TCHAR)(character), MAKELPARAM((repeat), 0))
#define HANDLE_WM_SYSDEADCHAR(hwnd, wParam, lParam, fn)                                            \
    ((fn)((hwnd), (TCHAR)(wParam), (int)(short)LOWORD(lParam)), 0L)
#define FORWARD_WM_SYSDEADCHAR(hwnd, character, repeat, fn)                                        \
    (void)(fn)((hwnd), WM_SYSDEADCHAR, (WPARAM)(TCHAR)(character), MAKELPARAM((repeat), 0))
// void OnCommand(HWND, int id, HWND control, UINT notification)
#define HANDLE_WM_COMMAND(hwnd, wParam, lParam, fn)                                                \
    ((fn)((hwnd), (int)(LOWORD(wParam)), (HWND)(lParam), (UINT)HIWORD(wParam)), 0L)
#define FORWARD_WM_COMMAND(hwnd, id, control, notification, fn)                                    \
    (void)(fn)((hwnd), WM_COMMAND, MAKEWPARAM((UINT)(id), (UINT)(notification)),                   \
               (LPARAM)(HWND)(control))
// void OnSysCommand(HWND, UINT command, int x, int y)
#define HANDLE_WM_SYSCOMMAND(hwnd, wParam, lParam, fn)                                             \
    ((fn)((hwnd), (UINT)(wParam), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam)), 0L)
#define FORWARD_WM_SYSCOMMAND(hwnd, command, x, y, fn)                                             \
    (void)(fn)((hwnd), WM_SYSCOMMAND, (WPARAM)(UINT)(command), MAKELPARAM((x), (y)))
// void OnTimer(HWND, UINT id)
#define HANDLE_WM_TIMER(hwnd, wParam, lParam, fn) ((fn)((hwnd), (UINT)(wParam)), 0L)
#define FORWARD_WM_TIMER(hwnd, id, fn) (void)(fn)((hwnd), WM_TIMER, (WPARAM)(UINT)(id), 0L)
// void OnHScroll(HWND, HWND control, UINT code, int position), and OnVScroll the same
#define HANDLE_WM_HSCROLL(hwnd, wParam, lParam, fn)                                                \
    ((fn)((hwnd), (HWND)(lParam), (UINT)(LOWORD(wParam)), (int)(short)HIWORD(wParam)), 0L)
#define FORWARD_WM_HSCROLL(hwnd, control, code, position, fn)                                      \
    (void)(fn)((hwnd), WM_HSCROLL, MAKEWPARAM((UINT)(int)(code), (UINT)(int)(position)),           \
               (LPARAM)(HWND)(control))
#define HANDLE_WM_VSCROLL(hwnd, wParam, lParam, fn)                                                \
    ((fn)((hwnd), (HWND)(lParam), (UINT)(LOWORD(wParam)), (int)(short)HIWORD(wParam)), 0L)
#define FORWARD_WM_VSCROLL(hwnd, control, code, position, fn)                                      \
    (void)(fn)((hwnd), WM_VSCROLL, MAKEWPARAM((UINT)(int)(code), (UINT)(int)(position)),           \
               (LPARAM)(HWND)(control))
// void OnInitMenu(HWND, HMENU)
#define HANDLE_WM_INITMENU(hwnd, wParam, lParam, fn) ((fn)((hwnd), (HMENU)(wParam)), 0L)
#define FORWARD_WM_INITMENU(hwnd, menu, fn)                                                        \
    (void)(fn)((hwnd), WM_INITMENU, (WPARAM)(HMENU)(menu), 0L)
// void OnInitMenuPopup(HWND, HMENU, UINT position, BOOL systemMenu)
#define HANDLE_WM_INITMENUPOPUP(hwnd, wParam, lParam, fn)                                          \
    ((fn)((hwnd), (HMENU)(wParam), (UINT)LOWORD(lParam), (BOOL)HIWORD(lParam)), 0L)
#define FORWARD_WM_INITMENUPOPUP(hwnd, menu, position, systemMenu, fn)                             \
    (void)(fn)((hwnd), WM_INITMENUPOPUP, (WPARAM)(HMENU)(menu),                                    \
               MAKELPARAM((position), (systemMenu)))
// void OnMouseMove(HWND, int x, int y, UINT keyFlags)
#define HANDLE_WM_MOUSEMOVE(hwnd, wParam, lParam, fn)                                              \
    ((fn)((hwnd), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam), (UINT)(wParam)), 0L)
#define FORWARD_WM_MOUSEMOVE(hwnd, x, y, keyFlags, fn)                                             \
    (void)(fn)((hwnd), WM_MOUSEMOVE, (WPARAM)(UINT)(keyFlags), MAKELPARAM((x), (y)))
// void OnXButtonDown(HWND, BOOL doubleClick, int x, int y, UINT keyFlags): the double-click
// message calls the same handler with doubleClick TRUE.
#define TESSIVANE_HANDLE_BUTTON_DOWN(hwnd, doubleClick, wParam, lParam, fn)                        \
    ((fn)((hwnd), (doubleClick), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam),           \
          (UINT)(wParam)),                                                                         \
     0L)
// void OnXButtonUp(HWND, int x, int y, UINT keyFlags)
#define TESSIVANE_HANDLE_BUTTON_UP(hwnd, wParam, lParam, fn)                                       \
    ((fn)((hwnd), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam), (UINT)(wParam)), 0L)
#define HANDLE_WM_LBUTTONDOWN(hwnd, wParam, lParam, fn)                                            \
    TESSIVANE_HANDLE_BUTTON_DOWN(hwnd, FALSE, wParam, lParam, fn)
#define HANDLE_WM_LBUTTONDBLCLK(hwnd, wParam, lParam, fn)                                          \
    TESSIVANE_HANDLE_BUTTON_DOWN(hwnd, TRUE, wParam, lParam, fn)
#define HANDLE_WM_LBUTTONUP(hwnd, wParam, lParam, fn)                                              \
    TESSIVANE_HANDLE_BUTTON_UP(hwnd, wParam, lParam, fn)
#define HANDLE_WM_RBUTTONDOWN(hwnd, wParam, lParam, fn)                                            \
    TESSIVANE_HANDLE_BUTTON_DOWN(hwnd, FALSE, wParam, lParam, fn)
#define HANDLE_WM_RBUTTONDBLCLK(hwnd, wParam, lParam, fn)                                          \
    TESSIVANE_HANDLE_BUTTON_DOWN(hwnd, TRUE, wParam, lParam, fn)
#define HANDLE_WM_RBUTTONUP(hwnd, wParam, lParam, fn)                                              \
    TESSIVANE_HANDLE_BUTTON_UP(hwnd, wParam, lParam, fn)
#define HANDLE_WM_MBUTTONDOWN(hwnd, wParam, lParam, fn)                                            \
    TESSIVANE_HANDLE_BUTTON_DOWN(hwnd, FALSE, wParam, lParam, fn)
#define HANDLE_WM_MBUTTONDBLCLK(hwnd, wParam, lParam, fn)                                          \
    TESSIVANE_HANDLE_BUTTON_DOWN(hwnd, TRUE, wParam, lParam, fn)
#define HANDLE_WM_MBUTTONUP(hwnd, wParam, lParam, fn)                                              \
    TESSIVANE_HANDLE_BUTTON_UP(hwnd, wParam, lParam, fn)
#define TESSIVANE_FORWARD_BUTTON(hwnd, message, x, y, keyFlags, fn)                                \
    (void)(fn)((hwnd), (message), (WPARAM)(UINT)(keyFlags), MAKELPARAM((x), (y)))
#define FORWARD_WM_LBUTTONDOWN(hwnd, doubleClick, x, y, keyFlags, fn)                              \
    TESSIVANE_FORWARD_BUTTON(hwnd, (doubleClick) ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN, x, y,        \
                             keyFlags, fn)
#define FORWARD_WM_LBUTTONDBLCLK(hwnd, doubleClick, x, y, keyFlags, fn)                            \
    TESSIVANE_FORWARD_BUTTON(hwnd, WM_LBUTTONDBLCLK, x, y, keyFlags, fn)
#define FORWARD_WM_LBUTTONUP(hwnd, x, y, keyFlags, fn)                                             \
    TESSIVANE_FORWARD_BUTTON(hwnd, WM_LBUTTONUP, x, y, keyFlags, fn)
#define FORWARD_WM_RBUTTONDOWN(hwnd, doubleClick, x, y, keyFlags, fn)                              \
    TESSIVANE_FORWARD_BUTTON(hwnd, (doubleClick) ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN, x, y,        \
                             keyFlags, fn)
#define FORWARD_WM_RBUTTONDBLCLK(hwnd, doubleClick, x, y, keyFlags, fn)                            \
    TESSIVANE_FORWARD_BUTTON(hwnd, WM_RBUTTONDBLCLK, x, y, keyFlags, fn)
#define FORWARD_WM_RBUTTONUP(hwnd, x, y, keyFlags, fn)                                             \
    TESSIVANE_FORWARD_BUTTON(hwnd, WM_RBUTTONUP, x, y, keyFlags, fn)
#define FORWARD_WM_MBUTTONDOWN(hwnd, doubleClick, x, y, keyFlags, fn)                              \
    TESSIVANE_FORWARD_BUTTON(hwnd, (doubleClick) ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN, x, y,        \
                             keyFlags, fn)
#define FORWARD_WM_MBUTTONDBLCLK(hwnd, doubleClick, x, y, keyFlags, fn)                            \
    TESSIVANE_FORWARD_BUTTON(hwnd, WM_MBUTTONDBLCLK, x, y, keyFlags, fn)
#define FORWARD_WM_MBUTTONUP(hwnd, x, y, keyFlags, fn)                                             \
    TESSIVANE_FORWARD_BUTTON(hwnd, WM_MBUTTONUP, x, y, keyFlags, fn)
#if _WIN32_WINNT >= 0x0400
// void OnMouseWheel(HWND, int x, int y, int delta, UINT keyFlags); x and y are screen coordinates
#define HANDLE_WM_MOUSEWHEEL(hwnd, wParam, lParam, fn)                                             \
    ((fn)((hwnd), (int)(short)LOWORD(lParam), (int)(short)HIWORD(lParam),                          \
          (int)(short)HIWORD(wParam), (UINT)(short)LOWORD(wParam)),                                \
     0L)
#define FORWARD_WM_MOUSEWHEEL(hwnd, x, y, delta, keyFlags, fn)                                     \
    (void)(fn)((hwnd), WM_MOUSEWHEEL, MAKEWPARAM((keyFlags), (delta)), MAKELPARAM((x), (y)))
#endif

// Buttons.
#define Button_Enable(control, enable) EnableWindow((control), (enable))
#define Button_GetText(control, buffer, capacity) GetWindowText((control), (buffer), (capacity))
#define Button_GetTextLength(control) GetWindowTextLength(control)
#define Button_SetText(control, text) SetWindowText((control), (text))
#define Button_GetCheck(control) (TessivaneResultInt(SNDMSG((control), BM_GETCHECK, 0L, 0L)))
#define Button_SetCheck(control, check)                                                            \
    ((void)SNDMSG((control), BM_SETCHECK, (WPARAM)(int)(check), 0L))
#define Button_GetState(control) (TessivaneResultInt(SNDMSG((control), BM_GETSTATE, 0L, 0L)))
#define Button_SetState(control, state)                                                            \
    (TessivaneResultUint(SNDMSG((control), BM_SETSTATE, (WPARAM)(int)(state), 0L)))
#define Button_SetStyle(control, style, redraw)                                                    \
    ((void)SNDMSG((control), BM_SETSTYLE, (WPARAM)LOWORD(style),                                   \
                  MAKELPARAM(((redraw) ? TRUE : FALSE), 0)))

// Edit controls.
#define Edit_Enable(control, enable) EnableWindow((control), (enable))
#define Edit_GetText(control, buffer, capacity) GetWindowText((control), (buffer), (capacity))
#define Edit_GetTextLength(control) GetWindowTextLength(control)
#define Edit_SetText(control, text) SetWindowText((control), (text))
#define Edit_LimitText(control, limit) ((void)SNDMSG((control), EM_LIMITTEXT, (WPARAM)(limit), 0L))
#define Edit_GetLineCount(control) (TessivaneResultInt(SNDMSG((control), EM_GETLINECOUNT, 0L, 0L)))
// The first WORD of the buffer tells the control its capacity, as EM_GETLINE requires; it is
// written a byte at a time, since a character buffer need not be aligned for a WORD.
#define Edit_GetLine(control, line, buffer, capacity)                                              \
    (((BYTE*)(buffer))[0] = LOBYTE(capacity), ((BYTE*)(buffer))[1] = HIBYTE(capacity),             \
     TessivaneResultInt(                                                                           \
         SNDMSG((control), EM_GETLINE, (WPARAM)(int)(line), (LPARAM)(LPTSTR)(buffer))))
#define Edit_GetRect(control, rect) ((void)SNDMSG((control), EM_GETRECT, 0L, (LPARAM)(RECT*)(rect)))
#define Edit_SetRect(control, rect)                                                                \
    ((void)SNDMSG((control), EM_SETRECT, 0L, (LPARAM)(const RECT*)(rect)))
#define Edit_SetRectNoPaint(control, rect)                                                         \
    ((void)SNDMSG((control), EM_SETRECTNP, 0L, (LPARAM)(const RECT*)(rect)))
#define Edit_GetSel(control) (TessivaneResultUint(SNDMSG((control), EM_GETSEL, 0L, 0L)))
#define Edit_SetSel(control, start, end)                                                           \
    ((void)SNDMSG((control), EM_SETSEL, (WPARAM)(start), (LPARAM)(end)))
#define Edit_ReplaceSel(control, text)                                                             \
    ((void)SNDMSG((control), EM_REPLACESEL, 0L, (LPARAM)(LPCTSTR)(text)))
#define Edit_GetModify(control) (TessivaneResultInt(SNDMSG((control), EM_GETMODIFY, 0L, 0L)))
#define Edit_SetModify(control, modified)                                                          \
    ((void)SNDMSG((control), EM_SETMODIFY, (WPARAM)(UINT)(modified), 0L))
#define Edit_ScrollCaret(control) (TessivaneResultInt(SNDMSG((control), EM_SCROLLCARET, 0, 0L)))
#define Edit_LineFromChar(control, index)                                                          \
    (TessivaneResultInt(SNDMSG((control), EM_LINEFROMCHAR, (WPARAM)(int)(index), 0L)))
#define Edit_LineIndex(control, line)                                                              \
    (TessivaneResultInt(SNDMSG((control), EM_LINEINDEX, (WPARAM)(int)(line), 0L)))
#define Edit_LineLength(control, line)                                                             \
    (TessivaneResultInt(SNDMSG((control), EM_LINELENGTH, (WPARAM)(int)(line), 0L)))
#define Edit_Scroll(control, lines, columns)                                                       \
    ((void)SNDMSG((control), EM_LINESCROLL, (WPARAM)(columns), (LPARAM)(lines)))
#define Edit_CanUndo(control) (TessivaneResultInt(SNDMSG((control), EM_CANUNDO, 0L, 0L)))
#define Edit_Undo(control) (TessivaneResultInt(SNDMSG((control), EM_UNDO, 0L, 0L)))
#define Edit_EmptyUndoBuffer(control) ((void)SNDMSG((control), EM_EMPTYUNDOBUFFER, 0L, 0L))
#define Edit_SetPasswordChar(control, character)                                                   \
    ((void)SNDMSG((control), EM_SETPASSWORDCHAR, (WPARAM)(UINT)(character), 0L))
#define Edit_GetPasswordChar(control)                                                              \
    (TessivaneResultChar(SNDMSG((control), EM_GETPASSWORDCHAR, 0L, 0L)))
#define Edit_SetTabStops(control, count, stops)                                                    \
    ((void)SNDMSG((control), EM_SETTABSTOPS, (WPARAM)(int)(count), (LPARAM)(const int*)(stops)))
#define Edit_FmtLines(control, addEndOfLine)                                                       \
    (TessivaneResultInt(SNDMSG((control), EM_FMTLINES, (WPARAM)(BOOL)(addEndOfLine), 0L)))
#define Edit_GetHandle(control) (TessivaneResultMemory(SNDMSG((control), EM_GETHANDLE, 0L, 0L)))
#define Edit_SetHandle(control, memory)                                                            \
    ((void)SNDMSG((control), EM_SETHANDLE, (WPARAM)(UINT_PTR)(HLOCAL)(memory), 0L))
#define Edit_GetFirstVisibleLine(control)                                                          \
    (TessivaneResultInt(SNDMSG((control), EM_GETFIRSTVISIBLELINE, 0L, 0L)))
#define Edit_SetReadOnly(control, readOnly)                                                        \
    (TessivaneResultInt(SNDMSG((control), EM_SETREADONLY, (WPARAM)(BOOL)(readOnly), 0L)))

// List boxes.
#define ListBox_Enable(control, enable) EnableWindow((control), (enable))
#define ListBox_GetCount(control) (TessivaneResultInt(SNDMSG((control), LB_GETCOUNT, 0L, 0L)))
#define ListBox_ResetContent(control)                                                              \
    (TessivaneResultInt(SNDMSG((control), LB_RESETCONTENT, 0L, 0L)))
#define ListBox_AddString(control, text)                                                           \
    (TessivaneResultInt(SNDMSG((control), LB_ADDSTRING, 0L, (LPARAM)(LPCTSTR)(text))))
#define ListBox_InsertString(control, index, text)                                                 \
    (TessivaneResultInt(                                                                           \
        SNDMSG((control), LB_INSERTSTRING, (WPARAM)(int)(index), (LPARAM)(LPCTSTR)(text))))
#define ListBox_AddItemData(control, data)                                                         \
    (TessivaneResultInt(SNDMSG((control), LB_ADDSTRING, 0L, (LPARAM)(data))))
#define ListBox_InsertItemData(control, index, data)                                               \
    (TessivaneResultInt(SNDMSG((control), LB_INSERTSTRING, (WPARAM)(int)(index), (LPARAM)(data))))
#define ListBox_DeleteString(control, index)                                                       \
    (TessivaneResultInt(SNDMSG((control), LB_DELETESTRING, (WPARAM)(int)(index), 0L)))
#define ListBox_GetTextLen(control, index)                                                         \
    (TessivaneResultInt(SNDMSG((control), LB_GETTEXTLEN, (WPARAM)(int)(index), 0L)))
#define ListBox_GetText(control, index, buffer)                                                    \
    (TessivaneResultInt(                                                                           \
        SNDMSG((control), LB_GETTEXT, (WPARAM)(int)(index), (LPARAM)(LPTSTR)(buffer))))
#define ListBox_GetItemData(control, index)                                                        \
    (SNDMSG((control), LB_GETITEMDATA, (WPARAM)(int)(index), 0L))
#define ListBox_SetItemData(control, index, data)                                                  \
    (TessivaneResultInt(SNDMSG((control), LB_SETITEMDATA, (WPARAM)(int)(index), (LPARAM)(data))))
#define ListBox_FindString(control, startIndex, text)                                              \
    (TessivaneResultInt(                                                                           \
        SNDMSG((control), LB_FINDSTRING, (WPARAM)(int)(startIndex), (LPARAM)(LPCTSTR)(text))))
#define ListBox_FindItemData(control, startIndex, data)                                            \
    (TessivaneResultInt(                                                                           \
        SNDMSG((control), LB_FINDSTRING, (WPARAM)(int)(startIndex), (LPARAM)(data))))
#define ListBox_FindStringExact(control, startIndex, text)                                         \
    (TessivaneResultInt(SNDMSG((control), LB_FINDSTRINGEXACT, (WPARAM)(int)(startIndex),           \
                               (LPARAM)(LPCTSTR)(text))))
#define ListBox_SelectString(control, startIndex, text)                                            \
    (TessivaneResultInt(                                                                           \
        SNDMSG((control), LB_SELECTSTRING, (WPARAM)(int)(startIndex), (LPARAM)(LPCTSTR)(text))))
#define ListBox_SelectItemData(control, startIndex, data)                                          \
    (TessivaneResultInt(                                                                           \
        SNDMSG((control), LB_SELECTSTRING, (WPARAM)(int)(startIndex), (LPARAM)(data))))
#define ListBox_SetSel(control, select, index)                                                     \
    (TessivaneResultInt(SNDMSG((control), LB_SETSEL, (WPARAM)(BOOL)(select), (LPARAM)(index))))
#define ListBox_SelItemRange(control, select, first, last)                                         \
    (TessivaneResultInt(                                                                           \
        SNDMSG((control), LB_SELITEMRANGE, (WPARAM)(BOOL)(select), MAKELPARAM((first), (last)))))
#define ListBox_GetCurSel(control) (TessivaneResultInt(SNDMSG((control), LB_GETCURSEL, 0L, 0L)))
#define ListBox_SetCurSel(control, index)                                                          \
    (TessivaneResultInt(SNDMSG((control), LB_SETCURSEL, (WPARAM)(int)(index), 0L)))
#define ListBox_GetSel(control, index)                                                             \
    (TessivaneResultInt(SNDMSG((control), LB_GETSEL, (WPARAM)(int)(index), 0L)))
#define ListBox_GetSelCount(control) (TessivaneResultInt(SNDMSG((control), LB_GETSELCOUNT, 0L, 0L)))
#define ListBox_GetSelItems(control, count, items)                                                 \
    (TessivaneResultInt(                                                                           \
        SNDMSG((control), LB_GETSELITEMS, (WPARAM)(int)(count), (LPARAM)(int*)(items))))
#define ListBox_GetTopIndex(control) (TessivaneResultInt(SNDMSG((control), LB_GETTOPINDEX, 0L, 0L)))
#define ListBox_SetTopIndex(control, index)                                                        \
    (TessivaneResultInt(SNDMSG((control), LB_SETTOPINDEX, (WPARAM)(int)(index), 0L)))
#define ListBox_SetColumnWidth(control, width)                                                     \
    ((void)SNDMSG((control), LB_SETCOLUMNWIDTH, (WPARAM)(int)(width), 0L))
#define ListBox_GetHorizontalExtent(control)                                                       \
    (TessivaneResultInt(SNDMSG((control), LB_GETHORIZONTALEXTENT, 0L, 0L)))
#define ListBox_SetHorizontalExtent(control, extent)                                               \
    ((void)SNDMSG((control), LB_SETHORIZONTALEXTENT, (WPARAM)(int)(extent), 0L))
#define ListBox_SetTabStops(control, count, stops)                                                 \
    (TessivaneResultInt(                                                                           \
        SNDMSG((control), LB_SETTABSTOPS, (WPARAM)(int)(count), (LPARAM)(int*)(stops))))
#define ListBox_GetItemRect(control, index, rect)                                                  \
    (TessivaneResultInt(                                                                           \
        SNDMSG((control), LB_GETITEMRECT, (WPARAM)(int)(index), (LPARAM)(RECT*)(rect))))
#define ListBox_SetCaretIndex(control, index)                                                      \
    (TessivaneResultInt(SNDMSG((control), LB_SETCARETINDEX, (WPARAM)(int)(index), 0L)))
#define ListBox_GetCaretIndex(control)                                                             \
    (TessivaneResultInt(SNDMSG((control), LB_GETCARETINDEX, 0L, 0L)))
#define ListBox_SetItemHeight(control, index, height)                                              \
    (TessivaneResultInt(                                                                           \
        SNDMSG((control), LB_SETITEMHEIGHT, (WPARAM)(int)(index), MAKELPARAM((height), 0))))
#define ListBox_GetItemHeight(control, index)                                                      \
    (TessivaneResultInt(SNDMSG((control), LB_GETITEMHEIGHT, (WPARAM)(int)(index), 0L)))
#define ListBox_Dir(control, attributes, pattern)                                                  \
    (TessivaneResultInt(                                                                           \
        SNDMSG((control), LB_DIR, (WPARAM)(UINT)(int)(attributes), (LPARAM)(LPCTSTR)(pattern))))

// Static controls.
#define Static_Enable(control, enable) EnableWindow((control), (enable))
#define Static_GetText(control, buffer, capacity) GetWindowText((control), (buffer), (capacity))
#define Static_GetTextLength(control) GetWindowTextLength(control)
#define Static_SetText(control, text) SetWindowText((control), (text))
#define Static_SetIcon(control, icon)                                                              \
    (TessivaneResultIcon(SNDMSG((control), STM_SETICON, (WPARAM)(HICON)(icon), 0L)))
#define Static_GetIcon(control, icon) (TessivaneResultIcon(SNDMSG((control), STM_GETICON, 0L, 0L)))

// Scroll bar controls, through their messages.
#define ScrollBar_Enable(control, arrows)                                                          \
    (TessivaneResultInt(SNDMSG((control), SBM_ENABLE_ARROWS, (WPARAM)(UINT)(arrows), 0L)))
#define ScrollBar_Show(control, show) ShowWindow((control), (show) ? SW_SHOWNORMAL : SW_HIDE)
#define ScrollBar_SetPos(control, position, redraw)                                                \
    (TessivaneResultInt(                                                                           \
        SNDMSG((control), SBM_SETPOS, (WPARAM)(int)(position), (LPARAM)(BOOL)(redraw))))
#define ScrollBar_GetPos(control) (TessivaneResultInt(SNDMSG((control), SBM_GETPOS, 0L, 0L)))
#define ScrollBar_SetRange(control, minimum, maximum, redraw)                                      \
    ((void)SNDMSG((control), (redraw) ? SBM_SETRANGEREDRAW : SBM_SETRANGE, (WPARAM)(int)(minimum), \
                  (LPARAM)(int)(maximum)))
#define ScrollBar_GetRange(control, minimum, maximum)                                              \
    ((void)SNDMSG((control), SBM_GETRANGE, (WPARAM)(LPINT)(minimum), (LPARAM)(LPINT)(maximum)))

#endif
