/* A scribble pad: dragging with the left button draws a line along the pointer's path. The
 * strokes go into a memory bitmap the size of the screen, which WM_PAINT copies to the window,
 * so nothing drawn is lost when the window is covered or resized. */
#include <windows.h>
#include <windowsx.h>

static HDC canvas;
static HBITMAP canvasBitmap;
static HGDIOBJ originalBitmap;
static POINT lastPoint;

static BOOL CreateCanvas(HWND window) {
    HDC windowDc = GetDC(window);
    int width = GetSystemMetrics(SM_CXSCREEN);
    int height = GetSystemMetrics(SM_CYSCREEN);
    RECT all = {0, 0, 0, 0};
    canvas = CreateCompatibleDC(windowDc);
    canvasBitmap = CreateCompatibleBitmap(windowDc, width, height);
    ReleaseDC(window, windowDc);
    if (!canvas || !canvasBitmap) {
        return FALSE;
    }
    originalBitmap = SelectObject(canvas, canvasBitmap);
    all.right = width;
    all.bottom = height;
    FillRect(canvas, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
    return TRUE;
}

static void DestroyCanvas(void) {
    if (canvas) {
        SelectObject(canvas, originalBitmap);
        DeleteDC(canvas);
    }
    if (canvasBitmap) {
        DeleteObject(canvasBitmap);
    }
}

/* Draws from the last point to (x, y) on the canvas and repaints just the stroke's bounds. */
static void StrokeTo(HWND window, int x, int y) {
    RECT stroke;
    MoveToEx(canvas, lastPoint.x, lastPoint.y, NULL);
    LineTo(canvas, x, y);
    /* LineTo leaves out the end point; it is the start of the next segment, so set it here. */
    SetPixel(canvas, x, y, RGB(0, 0, 0));
    stroke.left = min(lastPoint.x, x);
    stroke.top = min(lastPoint.y, y);
    stroke.right = max(lastPoint.x, x) + 1;
    stroke.bottom = max(lastPoint.y, y) + 1;
    InvalidateRect(window, &stroke, FALSE);
    lastPoint.x = x;
    lastPoint.y = y;
}

static LRESULT CALLBACK ScribbleProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        return CreateCanvas(window) ? 0 : -1;
    case WM_LBUTTONDOWN:
        SetCapture(window);
        lastPoint.x = GET_X_LPARAM(lParam);
        lastPoint.y = GET_Y_LPARAM(lParam);
        StrokeTo(window, lastPoint.x, lastPoint.y);
        return 0;
    case WM_MOUSEMOVE:
        if ((wParam & MK_LBUTTON) && GetCapture() == window) {
            StrokeTo(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        }
        return 0;
    case WM_LBUTTONUP:
        if (GetCapture() == window) {
            StrokeTo(window, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
            ReleaseCapture();
        }
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        BitBlt(dc, paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right - paint.rcPaint.left,
               paint.rcPaint.bottom - paint.rcPaint.top, canvas, paint.rcPaint.left,
               paint.rcPaint.top, SRCCOPY);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY:
        DestroyCanvas();
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    WNDCLASS windowClass = {0};
    HWND window;
    MSG message;
    (void)previous;
    (void)commandLine;

    windowClass.lpfnWndProc = ScribbleProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(NULL, IDC_CROSS);
    windowClass.lpszClassName = "ExampleScribble";
    if (!RegisterClass(&windowClass)) {
        return 1;
    }
    window = CreateWindow("ExampleScribble", "Scribble", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                          CW_USEDEFAULT, 400, 300, NULL, NULL, instance, NULL);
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
