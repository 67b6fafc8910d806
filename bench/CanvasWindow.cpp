#include "CanvasWindow.h"

namespace {

constexpr int canvasWidth = 785;
constexpr int canvasHeight = 400;
constexpr WORD canvasBitsPerPixel = 24;
// A caption with a close box and a fixed frame, as the demo's window has.
constexpr DWORD windowStyle = WS_CAPTION | WS_SYSMENU;

bool StartFramework() {
    static const bool started = InitFramework() != 0;
    return started;
}

} // namespace

HFONT CreateLabelFont() {
    return CreateFontA(-9, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Tahoma");
}

CanvasWindow::CanvasWindow() {
    if (!StartFramework() || Create(windowStyle, 0, nullptr, "Tessivane", nullptr, nullptr) == 0) {
        return;
    }
    RECT frame{0, 0, canvasWidth, canvasHeight};
    AdjustWindowRectEx(&frame, windowStyle, FALSE, 0);
    SetSize(frame.right - frame.left, frame.bottom - frame.top);
    ShowWindow(SW_SHOW);
    labelFont.Set(CreateLabelFont());
    ready = canvas.Create(canvasWidth, canvasHeight, &canvasBits, canvasBitsPerPixel) != 0 &&
            labelFont.GetHandle() != nullptr && GetClientRect().right == canvasWidth &&
            GetClientRect().bottom == canvasHeight;
}
