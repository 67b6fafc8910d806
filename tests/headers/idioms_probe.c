// A textbook-style window procedure and WinMain, compiled but not run: every message cracker
// must hand its handler the documented parameter types (a wrong handle type is an error with
// STRICT in both languages, and a wrong return type an error in C++), and the idioms that come
// with <windows.h> and <tchar.h> must expand. <SDKDDKVer.h> comes first, as a Visual Studio
// project's targetver.h includes it.
#include <SDKDDKVer.h>
#include <windows.h>
#include <tchar.h>
#include <windowsx.h>

#if defined(WIN32_LEAN_AND_MEAN) == defined(TIMERR_NOERROR)
#error "<windows.h> includes the multimedia declarations exactly when not lean and mean"
#endif
#if defined(NOMINMAX) == defined(max) && !defined(__cplusplus)
#error "C has the max macro exactly without NOMINMAX"
#endif
#if !defined(WINVER) || !defined(_WIN32_WINNT) || WINVER != _WIN32_WINNT
#error "WINVER and _WIN32_WINNT default to each other"
#endif
#if defined(NO_STRICT) == defined(STRICT)
#error "STRICT is on exactly when NO_STRICT is not given"
#endif

#include "struct_layout.h"

#if defined(__cplusplus) && defined(STRICT)
// Strict handles are distinct types.
template <typename First, typename Second>
struct SameType {
    static const bool value = false;
};
template <typename Type>
struct SameType<Type, Type> {
    static const bool value = true;
};
static_assert(!SameType<HWND, HDC>::value, "strict handles are distinct");
static_assert(SameType<HCURSOR, HICON>::value, "a cursor is an icon");
#elif defined(__cplusplus)
static_assert(sizeof(HWND) == sizeof(HANDLE), "loose handles are plain handles");
#endif

static int createdCount;

static BOOL OnCreate(HWND hwnd, LPCREATESTRUCT createStruct) {
    UNREFERENCED_PARAMETER(hwnd);
    ++createdCount;
    return createStruct->lpCreateParams == NULL;
}
static void OnDestroy(HWND hwnd) {
    UNREFERENCED_PARAMETER(hwnd);
    PostQuitMessage(0);
}
static void OnPaint(HWND hwnd) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    HBRUSH previousBrush = SelectBrush(dc, GetStockBrush(WHITE_BRUSH));
    HPEN previousPen = SelectPen(dc, GetStockPen(BLACK_PEN));
    HFONT previousFont = SelectFont(dc, GetStockFont(DEFAULT_GUI_FONT));
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 4, 4);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP previousBitmap = SelectBitmap(memory, bitmap);
    TextOut(dc, 0, 0, TEXT("Hello"), 5);
    SelectBitmap(memory, previousBitmap);
    DeleteBitmap(bitmap);
    DeleteDC(memory);
    SelectFont(dc, previousFont);
    SelectPen(dc, previousPen);
    SelectBrush(dc, previousBrush);
    DeletePen(CreatePen(PS_SOLID, 1, RGB(1, 2, 3)));
    DeleteBrush(CreateSolidBrush(RGB(1, 2, 3)));
    DeleteFont(CreateFont(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, _T("Sans")));
    EndPaint(hwnd, &paint);
}
static void OnCommand(HWND hwnd, int id, HWND control, UINT notification) {
    if (id == 1 && control == NULL && notification == 0) {
        FORWARD_WM_CLOSE(hwnd, PostMessage);
    }
}
static void OnSize(HWND hwnd, UINT state, int cx, int cy) {
    UNREFERENCED_PARAMETER(hwnd);
    UNREFERENCED_PARAMETER(state);
#ifndef NOMINMAX
    createdCount = max(cx, cy) - min(cx, cy);
#else
    createdCount = cx + cy;
#endif
}
static void OnMove(HWND hwnd, int x, int y) {
    FORWARD_WM_MOVE(hwnd, x, y, DefWindowProc);
}
static void OnTimer(HWND hwnd, UINT id) {
    FORWARD_WM_TIMER(hwnd, id, DefWindowProc);
}
static void OnChar(HWND hwnd, TCHAR character, int repeat) {
    FORWARD_WM_CHAR(hwnd, character, repeat, DefWindowProc);
}
static void OnKey(HWND hwnd, UINT virtualKey, BOOL down, int repeat, UINT flags) {
    if (down) {
        FORWARD_WM_KEYDOWN(hwnd, virtualKey, repeat, flags, DefWindowProc);
    } else {
        FORWARD_WM_KEYUP(hwnd, virtualKey, repeat, flags, DefWindowProc);
    }
}
static void OnSysKey(HWND hwnd, UINT virtualKey, BOOL down, int repeat, UINT flags) {
    if (down) {
        FORWARD_WM_SYSKEYDOWN(hwnd, virtualKey, repeat, flags, DefWindowProc);
    } else {
        FORWARD_WM_SYSKEYUP(hwnd, virtualKey, repeat, flags, DefWindowProc);
    }
}
static void OnMouseMove(HWND hwnd, int x, int y, UINT keyFlags) {
    FORWARD_WM_MOUSEMOVE(hwnd, x, y, keyFlags, DefWindowProc);
}
static void OnButtonDown(HWND hwnd, BOOL doubleClick, int x, int y, UINT keyFlags) {
    FORWARD_WM_LBUTTONDOWN(hwnd, doubleClick, x, y, keyFlags, DefWindowProc);
    FORWARD_WM_RBUTTONDOWN(hwnd, doubleClick, x, y, keyFlags, DefWindowProc);
    FORWARD_WM_MBUTTONDOWN(hwnd, doubleClick, x, y, keyFlags, DefWindowProc);
}
static void OnButtonUp(HWND hwnd, int x, int y, UINT keyFlags) {
    FORWARD_WM_LBUTTONUP(hwnd, x, y, keyFlags, DefWindowProc);
}
#if _WIN32_WINNT >= 0x0400
static void OnMouseWheel(HWND hwnd, int x, int y, int delta, UINT keyFlags) {
    FORWARD_WM_MOUSEWHEEL(hwnd, x, y, delta, keyFlags, DefWindowProc);
}
#endif
static void OnClose(HWND hwnd) {
    DestroyWindow(hwnd);
}
static BOOL OnEraseBkgnd(HWND hwnd, HDC dc) {
    return FORWARD_WM_ERASEBKGND(hwnd, dc, DefWindowProc);
}
static void OnSetFocus(HWND hwnd, HWND previous) {
    FORWARD_WM_SETFOCUS(hwnd, previous, DefWindowProc);
}
static void OnKillFocus(HWND hwnd, HWND next) {
    FORWARD_WM_KILLFOCUS(hwnd, next, DefWindowProc);
}
static void OnSysCommand(HWND hwnd, UINT command, int x, int y) {
    FORWARD_WM_SYSCOMMAND(hwnd, command, x, y, DefWindowProc);
}
static void OnActivate(HWND hwnd, UINT state, HWND other, BOOL minimized) {
    FORWARD_WM_ACTIVATE(hwnd, state, other, minimized, DefWindowProc);
}
static void OnGetMinMaxInfo(HWND hwnd, LPMINMAXINFO info) {
    FORWARD_WM_GETMINMAXINFO(hwnd, info, DefWindowProc);
}
static BOOL OnSetCursor(HWND hwnd, HWND cursorWindow, UINT hitTest, UINT message) {
    return FORWARD_WM_SETCURSOR(hwnd, cursorWindow, hitTest, message, DefWindowProc);
}
static UINT OnNCHitTest(HWND hwnd, int x, int y) {
    return FORWARD_WM_NCHITTEST(hwnd, x, y, DefWindowProc);
}
static void OnInitMenu(HWND hwnd, HMENU menu) {
    FORWARD_WM_INITMENU(hwnd, menu, DefWindowProc);
}
static void OnInitMenuPopup(HWND hwnd, HMENU menu, UINT position, BOOL systemMenu) {
    FORWARD_WM_INITMENUPOPUP(hwnd, menu, position, systemMenu, DefWindowProc);
}
static void OnScroll(HWND hwnd, HWND control, UINT code, int position) {
    FORWARD_WM_HSCROLL(hwnd, control, code, position, DefWindowProc);
    FORWARD_WM_VSCROLL(hwnd, control, code, position, DefWindowProc);
}
static void OnSetText(HWND hwnd, LPCTSTR text) {
    FORWARD_WM_SETTEXT(hwnd, text, DefWindowProc);
}
static int OnGetText(HWND hwnd, int capacity, LPTSTR buffer) {
    return FORWARD_WM_GETTEXT(hwnd, capacity, buffer, DefWindowProc);
}
static void OnSetFont(HWND hwnd, HFONT font, BOOL redraw) {
    FORWARD_WM_SETFONT(hwnd, font, redraw, DefWindowProc);
}
static HFONT OnGetFont(HWND hwnd) {
    return FORWARD_WM_GETFONT(hwnd, DefWindowProc);
}
static void OnWindowPosChanged(HWND hwnd, const LPWINDOWPOS position) {
    FORWARD_WM_WINDOWPOSCHANGED(hwnd, position, DefWindowProc);
}

static LRESULT CALLBACK WindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        HANDLE_MSG(hwnd, WM_CREATE, OnCreate);
        HANDLE_MSG(hwnd, WM_DESTROY, OnDestroy);
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_COMMAND, OnCommand);
        HANDLE_MSG(hwnd, WM_SIZE, OnSize);
        HANDLE_MSG(hwnd, WM_MOVE, OnMove);
        HANDLE_MSG(hwnd, WM_TIMER, OnTimer);
        HANDLE_MSG(hwnd, WM_CHAR, OnChar);
        HANDLE_MSG(hwnd, WM_KEYDOWN, OnKey);
        HANDLE_MSG(hwnd, WM_KEYUP, OnKey);
        HANDLE_MSG(hwnd, WM_SYSKEYDOWN, OnSysKey);
        HANDLE_MSG(hwnd, WM_SYSKEYUP, OnSysKey);
        HANDLE_MSG(hwnd, WM_MOUSEMOVE, OnMouseMove);
        HANDLE_MSG(hwnd, WM_LBUTTONDOWN, OnButtonDown);
        HANDLE_MSG(hwnd, WM_LBUTTONDBLCLK, OnButtonDown);
        HANDLE_MSG(hwnd, WM_RBUTTONDOWN, OnButtonDown);
        HANDLE_MSG(hwnd, WM_MBUTTONDOWN, OnButtonDown);
        HANDLE_MSG(hwnd, WM_LBUTTONUP, OnButtonUp);
        HANDLE_MSG(hwnd, WM_RBUTTONUP, OnButtonUp);
        HANDLE_MSG(hwnd, WM_MBUTTONUP, OnButtonUp);
#if _WIN32_WINNT >= 0x0400
        HANDLE_MSG(hwnd, WM_MOUSEWHEEL, OnMouseWheel);
#endif
        HANDLE_MSG(hwnd, WM_CLOSE, OnClose);
        HANDLE_MSG(hwnd, WM_ERASEBKGND, OnEraseBkgnd);
        HANDLE_MSG(hwnd, WM_SETFOCUS, OnSetFocus);
        HANDLE_MSG(hwnd, WM_KILLFOCUS, OnKillFocus);
        HANDLE_MSG(hwnd, WM_SYSCOMMAND, OnSysCommand);
        HANDLE_MSG(hwnd, WM_ACTIVATE, OnActivate);
        HANDLE_MSG(hwnd, WM_GETMINMAXINFO, OnGetMinMaxInfo);
        HANDLE_MSG(hwnd, WM_SETCURSOR, OnSetCursor);
        HANDLE_MSG(hwnd, WM_NCHITTEST, OnNCHitTest);
        HANDLE_MSG(hwnd, WM_INITMENU, OnInitMenu);
        HANDLE_MSG(hwnd, WM_INITMENUPOPUP, OnInitMenuPopup);
        HANDLE_MSG(hwnd, WM_HSCROLL, OnScroll);
        HANDLE_MSG(hwnd, WM_VSCROLL, OnScroll);
        HANDLE_MSG(hwnd, WM_SETTEXT, OnSetText);
        HANDLE_MSG(hwnd, WM_GETTEXT, OnGetText);
        HANDLE_MSG(hwnd, WM_SETFONT, OnSetFont);
        HANDLE_MSG(hwnd, WM_GETFONT, OnGetFont);
        HANDLE_MSG(hwnd, WM_WINDOWPOSCHANGED, OnWindowPosChanged);
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The control macros, over a window that is not a control: they must only expand and compile.
static void UseControlMacros(HWND control) {
    TCHAR text[MAX_PATH];
    int tabStops[2] = {8, 16};
    int minimum = 0;
    int maximum = 0;
    RECT rect;
    Button_SetCheck(control, BST_CHECKED);
    Button_Enable(control, Button_GetCheck(control) == BST_CHECKED);
    Button_SetText(control, _T("OK"));
    Button_GetText(control, text, (int)_countof(text));
    Edit_LimitText(control, 10);
    Edit_SetSel(control, 0, -1);
    Edit_ReplaceSel(control, TEXT("x"));
    Edit_GetLine(control, 0, text, (int)_countof(text));
    Edit_SetTabStops(control, 2, tabStops);
    Edit_GetRect(control, &rect);
    Edit_SetReadOnly(control, Edit_GetModify(control));
    ListBox_AddString(control, _T("first"));
    ListBox_SetCurSel(control, ListBox_GetCount(control) - 1);
    ListBox_GetText(control, ListBox_GetCurSel(control), text);
    ListBox_SetItemData(control, 0, 42);
    ListBox_GetItemRect(control, 0, &rect);
    ListBox_SetTabStops(control, 2, tabStops);
    Static_SetText(control, _T("label"));
    Static_SetIcon(control, LoadIcon(NULL, IDI_APPLICATION));
    ScrollBar_SetRange(control, 0, 100, TRUE);
    ScrollBar_SetPos(control, ScrollBar_GetPos(control) + 1, TRUE);
    ScrollBar_GetRange(control, &minimum, &maximum);
    ScrollBar_Enable(control, ESB_ENABLE_BOTH);
    ScrollBar_Show(control, minimum < maximum);
}

// The generic-text string functions over the char functions.
static int UseGenericText(void) {
    TCHAR buffer[64];
    TCHAR copy[64];
    TCHAR* token;
    int number = 0;
    _tcscpy(buffer, _T("Width"));
    _tcscat(buffer, _TEXT(" 42"));
    _tcsncpy(copy, buffer, _countof(copy) - 1);
    copy[_countof(copy) - 1] = _T('\0');
    _stscanf(_tcschr(copy, _T(' ')), _T("%d"), &number);
    _sntprintf(buffer, _countof(buffer), _T("%s=%d"), _T("value"), _ttoi(_T("7")));
    _stprintf(copy, _T("%ld"), _tcstol(_T("12"), NULL, 10));
    token = _tcstok(copy, _T(","));
    ZeroMemory(copy, sizeof copy);
    CopyMemory(copy, buffer, sizeof copy);
    MoveMemory(copy + 1, copy, 8);
    FillMemory(copy, 4, 'x');
    SecureZeroMemory(copy, sizeof copy);
    return number + (int)_tcslen(buffer) + _tcscmp(buffer, copy) + _tcsicmp(_T("A"), _T("a")) +
           (_tcsrchr(buffer, _T('=')) != NULL) + (_tcsstr(buffer, _T("val")) != NULL) +
           _istdigit(_T('4')) + _totupper(_T('q')) + (token != NULL) +
           (int)_tcstoul(_T("5"), NULL, 10) + (int)_tcstod(_T("1.5"), NULL) + _tstoi(_T("3"));
}

int WINAPI _tWinMain(_In_ HINSTANCE hInstance, _In_opt_ HINSTANCE hPrevInstance,
                     _In_ LPTSTR lpCmdLine, _In_ int nCmdShow) {
    WNDCLASS windowClass;
    HWND window;
    MSG message;
    UNREFERENCED_PARAMETER(hPrevInstance);
    UNREFERENCED_PARAMETER(lpCmdLine);
    ZeroMemory(&windowClass, sizeof windowClass);
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = hInstance;
    windowClass.hIcon = LoadIcon(NULL, IDI_APPLICATION);
    windowClass.hCursor = LoadCursor(NULL, IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    windowClass.lpszClassName = TEXT("Probe");
    if (!RegisterClass(&windowClass)) {
        MessageBox(NULL, TEXT("No class"), TEXT("Probe"), MB_ICONERROR);
        return 0;
    }
    window = CreateWindow(TEXT("Probe"), TEXT("Probe"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, NULL, NULL, hInstance, NULL);
    ShowWindow(window, nCmdShow);
    UpdateWindow(window);
    UseControlMacros(window);
    while (GetMessage(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
    return (int)message.wParam + UseGenericText() + GET_X_LPARAM(message.lParam) +
           GET_Y_LPARAM(message.lParam) + GET_WM_COMMAND_ID(message.wParam, message.lParam) +
           (GET_WM_COMMAND_HWND(message.wParam, message.lParam) == window) +
           GET_WM_COMMAND_CMD(message.wParam, message.lParam) +
           (int)(GetWindowStyle(window) & WS_VISIBLE) + (int)GetWindowExStyle(window) +
           (GetWindowInstance(window) == hInstance);
}
