/* A ball bouncing off the edges of the window. Each timer tick moves the ball and draws the whole
 * frame into a memory bitmap first, then copies it to the window in one BitBlt, so the window
 * never shows a half-drawn frame. */
#include <windows.h>

#define FRAME_TIMER 1
#define BALL_SIZE 40

static int ballX = 10, ballY = 10;
static int stepX = 4, stepY = 3;

static void MoveBall(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    ballX += stepX;
    ballY += stepY;
    if (ballX < 0 || ballX + BALL_SIZE > client.right) {
        stepX = -stepX;
        ballX += 2 * stepX;
    }
    if (ballY < 0 || ballY + BALL_SIZE > client.bottom) {
        stepY = -stepY;
        ballY += 2 * stepY;
    }
    InvalidateRect(window, NULL, FALSE);
}

static void PaintFrame(HWND window, HDC dc) {
    RECT client;
    HDC frame;
    HBITMAP frameBitmap;
    HGDIOBJ originalBitmap, originalBrush;
    HBRUSH ballBrush;
    GetClientRect(window, &client);
    frame = CreateCompatibleDC(dc);
    frameBitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
    originalBitmap = SelectObject(frame, frameBitmap);

    FillRect(frame, &client, (HBRUSH)GetStockObject(WHITE_BRUSH));
    ballBrush = CreateSolidBrush(RGB(220, 40, 40));
    originalBrush = SelectObject(frame, ballBrush);
    Ellipse(frame, ballX, ballY, ballX + BALL_SIZE, ballY + BALL_SIZE);
    SelectObject(frame, originalBrush);
    DeleteObject(ballBrush);

    BitBlt(dc, 0, 0, client.right, client.bottom, frame, 0, 0, SRCCOPY);
    SelectObject(frame, originalBitmap);
    DeleteObject(frameBitmap);
    DeleteDC(frame);
}

static LRESULT CALLBACK BallProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        SetTimer(window, FRAME_TIMER, 20, NULL);
        return 0;
    case WM_TIMER:
        MoveBall(window);
        return 0;
    case WM_ERASEBKGND:
        return 1; /* the frame covers the whole client area */
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        PaintFrame(window, dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY:
        KillTimer(window, FRAME_TIMER);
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

    windowClass.lpfnWndProc = BallProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(NULL, IDC_ARROW);
    windowClass.lpszClassName = "ExampleBouncingBall";
    if (!RegisterClass(&windowClass)) {
        return 1;
    }
    window = CreateWindow("ExampleBouncingBall", "Bouncing ball", WS_OVERLAPPEDWINDOW,
                          CW_USEDEFAULT, CW_USEDEFAULT, 320, 240, NULL, NULL, instance, NULL);
    if (!window) {
        return 1;
    }
    ShowWindow(window, show);
    UpdateWindow(window);
    while (GetMessage(&message, NULL, 0, 0) > 0) {
        DispatchMessage(&message);
    }
    return (int)message.wParam;
}
