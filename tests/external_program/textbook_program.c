/* A C program in the style of the Win32 textbooks: generic names, <tchar.h>, annotated
   _tWinMain, min and max, a window class, a message loop and a window procedure made of
   HANDLE_MSG crackers. It sends itself a command, a mouse move left of the client area and a
   size, checks what each handler was given, then closes; the exit code names the first check
   that failed. */
#include <windows.h>
#include <tchar.h>
#include <windowsx.h>

#define COMMAND_ID 42

static int createCount;
static int commandId;
static HWND commandControl = (HWND)1;
static UINT commandCode = 99;
static int mouseX;
static int mouseY;
static UINT mouseKeys;
static int largerSide;
static int paintCount;

static BOOL OnCreate(HWND hwnd, LPCREATESTRUCT createStruct) {
    UNREFERENCED_PARAMETER(hwnd);
    ++createCount;
    return _tcscmp(createStruct->lpszClass, _T("TextbookWindow")) == 0;
}

static void OnCommand(HWND hwnd, int id, HWND control, UINT code) {
    UNREFERENCED_PARAMETER(hwnd);
    commandId = id;
    commandControl = control;
    commandCode = code;
}

static void OnMouseMove(HWND hwnd, int x, int y, UINT keyFlags) {
    UNREFERENCED_PARAMETER(hwnd);
    mouseX = x;
    mouseY = y;
    mouseKeys = keyFlags;
}

static void OnSize(HWND hwnd, UINT state, int cx, int cy) {
    UNREFERENCED_PARAMETER(hwnd);
    UNREFERENCED_PARAMETER(state);
    largerSide = max(cx, cy) + 0 * min(cx, cy);
}

static void OnPaint(HWND hwnd) {
    PAINTSTRUCT paint;
    RECT client;
    HDC dc = BeginPaint(hwnd, &paint);
    HBRUSH previous = SelectBrush(dc, GetStockBrush(WHITE_BRUSH));
    GetClientRect(hwnd, &client);
    Rectangle(dc, client.left, client.top, client.right, client.bottom);
    SelectBrush(dc, previous);
    EndPaint(hwnd, &paint);
    ++paintCount;
}

static void OnClose(HWND hwnd) {
    DestroyWindow(hwnd);
}

static void OnDestroy(HWND hwnd) {
    UNREFERENCED_PARAMETER(hwnd);
    PostQuitMessage(0);
}

static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        HANDLE_MSG(hwnd, WM_CREATE, OnCreate);
        HANDLE_MSG(hwnd, WM_COMMAND, OnCommand);
        HANDLE_MSG(hwnd, WM_MOUSEMOVE, OnMouseMove);
        HANDLE_MSG(hwnd, WM_SIZE, OnSize);
        HANDLE_MSG(hwnd, WM_PAINT, OnPaint);
        HANDLE_MSG(hwnd, WM_CLOSE, OnClose);
        HANDLE_MSG(hwnd, WM_DESTROY, OnDestroy);
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

int WINAPI _tWinMain(_In_ HINSTANCE hInstance, _In_opt_ HINSTANCE hPrevInstance,
                     _In_ LPTSTR lpCmdLine, _In_ int nCmdShow) {
    static TCHAR szAppName[] = TEXT("TextbookWindow");
    TCHAR title[MAX_PATH];
    WNDCLASS wndclass;
    HWND hwnd;
    MSG msg;
    UNREFERENCED_PARAMETER(hPrevInstance);
    UNREFERENCED_PARAMETER(lpCmdLine);

    ZeroMemory(&wndclass, sizeof wndclass);
    wndclass.style = CS_HREDRAW | CS_VREDRAW;
    wndclass.lpfnWndProc = WndProc;
    wndclass.hInstance = hInstance;
    wndclass.hIcon = LoadIcon(NULL, IDI_APPLICATION);
    wndclass.hCursor = LoadCursor(NULL, IDC_ARROW);
    wndclass.hbrBackground = GetStockBrush(WHITE_BRUSH);
    wndclass.lpszClassName = szAppName;
    if (!RegisterClass(&wndclass)) {
        MessageBox(NULL, TEXT("RegisterClass failed"), szAppName, MB_ICONERROR);
        return 10;
    }
    _sntprintf(title, _countof(title), _T("%s %d"), _T("Textbook"), 1);
    hwnd = CreateWindow(szAppName, title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 300,
                        200, NULL, NULL, hInstance, NULL);
    if (hwnd == NULL || createCount != 1) {
        return 11;
    }
    ShowWindow(hwnd, nCmdShow);
    UpdateWindow(hwnd);

    FORWARD_WM_COMMAND(hwnd, COMMAND_ID, NULL, 0, SendMessage);
    if (commandId != COMMAND_ID || commandControl != NULL || commandCode != 0) {
        return 12;
    }
    SendMessage(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-5, 7));
    if (mouseX != -5 || mouseY != 7 || mouseKeys != MK_LBUTTON) {
        return 13;
    }
    FORWARD_WM_SIZE(hwnd, SIZE_RESTORED, 120, 80, SendMessage);
    if (largerSide != 120) {
        return 14;
    }
    if (GetWindowInstance(hwnd) != hInstance || (GetWindowStyle(hwnd) & WS_CAPTION) == 0) {
        return 15;
    }
    GetWindowText(hwnd, title, (int)_countof(title));
    if (_tcscmp(title, _T("Textbook 1")) != 0) {
        return 16;
    }

    PostMessage(hwnd, WM_CLOSE, 0, 0);
    while (GetMessage(&msg, NULL, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    if (IsWindow(hwnd) || paintCount == 0) {
        return 17;
    }
    return (int)msg.wParam;
}
