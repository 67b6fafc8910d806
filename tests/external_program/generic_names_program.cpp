// A C++ program written with <windows.h> and the generic names alone: the plain window class,
// CreateWindow, the generic message calls, TEXT and TCHAR. The exit code names the first check
// that failed.
#include <windows.h>

namespace {

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_USER:
        return static_cast<LRESULT>(wParam + static_cast<WPARAM>(lParam));
    case WM_DESTROY:
        PostQuitMessage(3);
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
    const TCHAR className[] = TEXT("GenericNames");
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = WindowProcedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    windowClass.lpszClassName = className;
    if (RegisterClass(&windowClass) == 0) {
        return 10;
    }
    WNDCLASSEX registered{};
    registered.cbSize = sizeof registered;
    if (!GetClassInfoEx(instance, className, &registered) ||
        registered.lpfnWndProc != WindowProcedure || registered.hIconSm != nullptr) {
        return 11;
    }
    HWND window = CreateWindow(className, TEXT("Generic names"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                               CW_USEDEFAULT, 240, 160, nullptr, nullptr, instance, nullptr);
    if (window == nullptr) {
        return 12;
    }
    ShowWindow(window, showCommand);
    if (SendMessage(window, WM_USER, 2, 5) != 7) {
        return 13;
    }
    TCHAR text[32] = {};
    if (LoadString(instance, 1, text, 32) != 0) {
        return 14;
    }
    if (MessageBox(window, TEXT("Hello from the generic names"), TEXT("Generic"), MB_OK) != IDOK) {
        return 15;
    }
    PostMessage(window, WM_CLOSE, 0, 0);
    MSG message{};
    while (GetMessage(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
    MSG leftOver{};
    if (PeekMessage(&leftOver, nullptr, 0, 0, PM_REMOVE)) {
        return 16;
    }
    return static_cast<int>(message.wParam) == 3 ? 0 : 17;
}
