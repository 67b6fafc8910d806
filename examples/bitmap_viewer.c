/* Shows a .bmp file stretched to fill the window; resizing the window restretches it. The file
 * is the command line's argument, or picture.bmp in the current folder. */
#include <windows.h>

static HBITMAP picture;
static BITMAP pictureSize;

static LRESULT CALLBACK ViewerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        InvalidateRect(window, NULL, FALSE);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        HDC source = CreateCompatibleDC(dc);
        HGDIOBJ original = SelectObject(source, picture);
        RECT client;
        GetClientRect(window, &client);
        /* Each window pixel takes the colour of one picture pixel: the picture's squares stay
         * crisp however far it is stretched. */
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, 0, 0, client.right, client.bottom, source, 0, 0, pictureSize.bmWidth,
                   pictureSize.bmHeight, SRCCOPY);
        SelectObject(source, original);
        DeleteDC(source);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    const char* path = commandLine[0] != '\0' ? commandLine : "picture.bmp";
    WNDCLASS windowClass = {0};
    HWND window;
    MSG message;
    (void)previous;

    picture = (HBITMAP)LoadImage(NULL, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    if (!picture) {
        MessageBox(NULL, "The picture could not be loaded.", path, MB_OK | MB_ICONERROR);
        return 1;
    }
    GetObject(picture, sizeof pictureSize, &pictureSize);

    windowClass.lpfnWndProc = ViewerProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(NULL, IDC_ARROW);
    windowClass.lpszClassName = "ExampleBitmapViewer";
    if (!RegisterClass(&windowClass)) {
        DeleteObject(picture);
        return 1;
    }
    window = CreateWindow("ExampleBitmapViewer", path, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                          CW_USEDEFAULT, 400, 300, NULL, NULL, instance, NULL);
    if (!window) {
        DeleteObject(picture);
        return 1;
    }
    ShowWindow(window, show);
    UpdateWindow(window);
    while (GetMessage(&message, NULL, 0, 0) > 0) {
        DispatchMessage(&message);
    }
    DeleteObject(picture);
    return (int)message.wParam;
}
