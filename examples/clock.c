/* A clock: a window timer wakes the program once a second, and WM_PAINT shows the local time in
 * the middle of the window. */
#include <tchar.h>
#include <windows.h>

#define CLOCK_TIMER 1

static LRESULT CALLBACK ClockProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        SetTimer(window, CLOCK_TIMER, 1000, NULL);
        return 0;
    case WM_TIMER:
        InvalidateRect(window, NULL, TRUE);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        SYSTEMTIME now;
        TCHAR text[16];
        RECT client;
        int length;
        GetLocalTime(&now);
        length = wsprintf(text, TEXT("%02d:%02d:%02d"), now.wHour, now.wMinute, now.wSecond);
        GetClientRect(window, &client);
        SetBkMode(dc, TRANSPARENT);
        DrawText(dc, text, length, &client, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY:
        KillTimer(window, CLOCK_TIMER);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

int WINAPI _tWinMain(HINSTANCE instance, HINSTANCE previous, LPTSTR commandLine, int show) {
    WNDCLASS windowClass = {0};
    HWND window;
    MSG message;
    (void)previous;
    (void)commandLine;

    windowClass.lpfnWndProc = ClockProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(NULL, IDC_ARROW);
    windowClass.hbrBackground = (HBRUSH)(COLOR_WINDOW + 1);
    windowClass.lpszClassName = TEXT("ExampleClock");
    if (!RegisterClass(&windowClass)) {
        return 1;
    }
    window = CreateWindow(TEXT("ExampleClock"), TEXT("Clock"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                          CW_USEDEFAULT, 240, 120, NULL, NULL, instance, NULL);
    if (!window) {
        return 1;
    }
    ShowWindow(window, show);
    UpdateWindow(window);
    while (GetMessage(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
    return (int)message.wParam;
}
