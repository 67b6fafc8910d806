#include "BenchDemo.h"

#include "CanvasSize.h"

#include <win32_test.h>

namespace {

bool StartFramework() {
    static const bool started = InitFramework() != 0;
    // The shipped headless display shows nothing; the test display's copy of every presented
    // client area would otherwise be measured as part of each paint.
    win32test::KeepPresentedPixels(false);
    return started;
}

} // namespace

BenchDemo::BenchDemo() {
    // The demo's style, without the menu bar, which painting and composing never touch.
    if (!StartFramework() || Create(WS_SYSMENU, 0, nullptr, "Tessivane", nullptr, nullptr) == 0) {
        return;
    }
    SetSize(canvasWidth + 2 * GetSystemMetrics(SM_CXDLGFRAME),
            canvasHeight + 2 * GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION));
    const Rect client = GetClientRect();
    if (client.right != canvasWidth || client.bottom != canvasHeight || !CreateFrameResources()) {
        return;
    }
    ShowWindow(SW_SHOW);
    ready = true;
}
