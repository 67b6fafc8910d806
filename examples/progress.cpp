// A worker thread does a long job in steps and posts its progress to the window, which draws it
// as a bar. The window never waits for the worker; at exit the program asks the worker to stop
// and waits for it to end before leaving.
#include <windows.h>

#include <string>

namespace {

constexpr UINT WM_APP_PROGRESS = WM_APP + 1; // wParam: the steps done so far
constexpr int totalSteps = 50;

struct Job {
    HWND window = nullptr;
    volatile LONG stopRequested = 0;
};

DWORD WINAPI RunJob(LPVOID parameter) {
    Job* job = static_cast<Job*>(parameter);
    for (int step = 1; step <= totalSteps; ++step) {
        if (InterlockedCompareExchange(&job->stopRequested, 0, 0) != 0) {
            return 1;
        }
        Sleep(40); // the work of one step
        PostMessage(job->window, WM_APP_PROGRESS, static_cast<WPARAM>(step), 0);
    }
    return 0;
}

int stepsDone = 0;

void PaintProgress(HWND window, HDC dc) {
    RECT client;
    GetClientRect(window, &client);
    RECT bar{20, client.bottom / 2 - 12, client.right - 20, client.bottom / 2 + 12};
    // The bar's outline: a rectangle with the black pen and no brush.
    HGDIOBJ originalBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, bar.left, bar.top, bar.right, bar.bottom);
    SelectObject(dc, originalBrush);

    RECT done = bar;
    InflateRect(&done, -2, -2);
    done.right = done.left + MulDiv(done.right - done.left, stepsDone, totalSteps);
    HBRUSH fill = CreateSolidBrush(RGB(40, 120, 200));
    FillRect(dc, &done, fill);
    DeleteObject(fill);

    std::string label = stepsDone == totalSteps
                            ? std::string("Done")
                            : std::to_string(stepsDone * 100 / totalSteps) + " %";
    RECT labelArea{client.left, bar.bottom + 8, client.right, bar.bottom + 28};
    SetBkMode(dc, TRANSPARENT);
    DrawText(dc, label.c_str(), static_cast<int>(label.size()), &labelArea,
             DT_CENTER | DT_SINGLELINE);
}

LRESULT CALLBACK ProgressProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_APP_PROGRESS:
        stepsDone = static_cast<int>(wParam);
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        PaintProgress(window, dc);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

} // namespace

int main() {
    HINSTANCE instance = GetModuleHandle(nullptr);
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = ProgressProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = "ExampleProgress";
    if (!RegisterClass(&windowClass)) {
        return 1;
    }
    HWND window = CreateWindow("ExampleProgress", "Progress", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                               CW_USEDEFAULT, 360, 140, nullptr, nullptr, instance, nullptr);
    if (!window) {
        return 1;
    }
    ShowWindow(window, SW_SHOWDEFAULT);
    UpdateWindow(window);

    Job job;
    job.window = window;
    HANDLE worker = CreateThread(nullptr, 0, RunJob, &job, 0, nullptr);
    if (!worker) {
        DestroyWindow(window);
        return 1;
    }

    MSG message{};
    while (GetMessage(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
    // The window is gone; the worker's remaining posts fail harmlessly until it sees the request.
    InterlockedExchange(&job.stopRequested, 1);
    WaitForSingleObject(worker, INFINITE);
    CloseHandle(worker);
    return static_cast<int>(message.wParam);
}
