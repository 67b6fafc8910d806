// A program written on Vesko: a Window subclass that paints a chart of colour tiles, each tile
// a step further in red across and in blue down, and an Application that shows it.
#include <Vesko.h>

#include <windows.h>

namespace {

constexpr int tilesPerSide = 8;
constexpr int tileSize = 32;

class TileWindow : public Window {
public:
    LRESULT HandleMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
        case WM_PAINT:
            Paint(hwnd);
            return 0;
        case WM_CLOSE:
            // Vesko unbinds a window before its WM_DESTROY, so the program ends here; the
            // default handling then destroys the window.
            PostQuitMessage(0);
            return Window::HandleMessage(hwnd, message, wParam, lParam);
        default:
            return Window::HandleMessage(hwnd, message, wParam, lParam);
        }
    }

private:
    static void Paint(HWND hwnd) {
        PAINTSTRUCT paint;
        DeviceContext dc(BeginPaint(hwnd, &paint));
        for (int row = 0; row < tilesPerSide; ++row) {
            for (int column = 0; column < tilesPerSide; ++column) {
                RECT tile{column * tileSize, row * tileSize, (column + 1) * tileSize,
                          (row + 1) * tileSize};
                GdiObject brush;
                brush.Set(CreateSolidBrush(
                    RGB(column * 255 / (tilesPerSide - 1), 96, row * 255 / (tilesPerSide - 1))));
                FillRect(dc.GetHandle(), &tile, static_cast<HBRUSH>(brush.GetHandle()));
            }
        }
        EndPaint(hwnd, &paint);
    }
};

class TilesApplication : public Application {
public:
    int Run() override {
        if (!InitFramework()) {
            return 1;
        }
        TileWindow window;
        if (!window.Create(WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, nullptr,
                           "Vesko tiles", nullptr, nullptr)) {
            return 1;
        }
        // Sizes the outer window so that the client area holds the chart exactly.
        Rect outer = window.GetWindowRect();
        Rect client = window.GetClientRect();
        const int chart = tilesPerSide * tileSize;
        window.SetSize(chart + (outer.right - outer.left) - client.right,
                       chart + (outer.bottom - outer.top) - client.bottom);
        window.CenterWindow(PlacementMode::Center);
        window.ShowWindow(showCommand);
        window.UpdateWindow();
        return Application::Run();
    }
};

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand) {
    TilesApplication application;
    application.instance = instance;
    application.commandLine = commandLine;
    application.showCommand = showCommand;
    return application.Run();
}
