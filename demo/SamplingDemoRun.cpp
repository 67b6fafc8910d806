#include "SamplingDemo.h"

#include "CanvasSize.h"
#include "PointSets.h"
#include "StretchAnimation.h"
#include "resource.h"

namespace {

constexpr WORD canvasBitsPerPixel = 24;

constexpr const char* windowTitle = "Tessivane";
// The error box names this file and the line of the failed check.
constexpr const char* sourceName = "SamplingDemoRun.cpp";
// A caption with the system menu's close box and a fixed frame: no minimise, maximise or sizing.
constexpr DWORD windowStyle = WS_SYSMENU;

HFONT CreateLabelFont() {
    // A character height of 9 pixels in the face's own aspect, everything else the defaults.
    return CreateFontA(-9, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Tahoma");
}

} // namespace

int SamplingDemo::Run() {
    // Without the menu resource the error box has been shown and the window goes without a bar.
    Menu menu(IDR_MAINMENU);

    if (Create(windowStyle, 0, nullptr, windowTitle, nullptr, menu.GetHandle()) == 0) {
        // Nothing could ever close a window that does not exist, so the loop would never end.
        return -1;
    }
    // The frame on both sides, the caption and one line of menu bar around the canvas.
    SetSize(canvasWidth + 2 * GetSystemMetrics(SM_CXDLGFRAME),
            canvasHeight + 2 * GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYMENU) +
                GetSystemMetrics(SM_CYCAPTION));
    CenterWindow(PlacementMode::Center);

    if (!CreateFrameResources()) {
        // Said before the run ends, as the framework says what failed: most often memory.
        ReportWin32Error(sourceName, __LINE__);
        return -1;
    }
    ShowWindow(SW_SHOW);

    RunFrameLoop();
    return 0;
}

bool SamplingDemo::CreateFrameResources() {
    if (canvas.Create(canvasWidth, canvasHeight, &canvasBits, canvasBitsPerPixel) == 0) {
        return false;
    }
    labelFont.Set(CreateLabelFont());
    BuildPointSets(hammersleyPoints, stratifiedPoints, randomPoints, orderedPoints);
    return true;
}

void SamplingDemo::RunFrameLoop() {
    Timer timer(TimerSource::PerformanceCounter);
    bool paused = false;
    std::uint32_t lastFrameTime = 0;
    while (running) {
        // All message handling happens here, so `running` is cleared only here.
        PumpPendingMessages(nullptr, nullptr);
        const std::uint32_t now = timer.GetTime();
        if (AdvanceStretch(now, lastFrameTime, paused, stretch, stretchSpeed)) {
            RenderFrame();
            InvalidateRect(handle, nullptr, FALSE);
            // Composing is not counted: the next pass measures from after the frame.
            lastFrameTime = timer.GetTime();
        }
        Sleep(0);
    }
}
