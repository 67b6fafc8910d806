// The demonstration's one object: the application and its window at once. It owns the window,
// the canvas every frame is composed into, the label font and the four point sets.
#ifndef TESSIVANE_SAMPLING_DEMO_H
#define TESSIVANE_SAMPLING_DEMO_H

#include "Point2.h"
#include "Vesko.h"

#include <windows.h>

#include <cstdint>

class SamplingDemo : public Application, public Window {
public:
    SamplingDemo() = default;
    SamplingDemo(const SamplingDemo&) = delete;
    SamplingDemo& operator=(const SamplingDemo&) = delete;
    // The members release the sets, the font and the canvas; the window part then detaches
    // and destroys the window, so no message reaches the half-destroyed object.
    ~SamplingDemo() override = default;

    // Creates the window, the canvas, the font and the sets, shows the window and animates
    // until the window is closed. Returns 0, or -1 when the window or the canvas cannot be made.
    int Run() override;

    LRESULT HandleMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

protected:
    // Copies the canvas to the window.
    LRESULT OnPaint(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

    // What composing needs besides the window, made as Run makes it: the canvas, the label font
    // and the point sets. Returns false when the canvas cannot be created.
    bool CreateFrameResources();

    // Composes a complete frame into the canvas at the current stretch.
    void RenderFrame();

    // Draws one panel into `dc`: the label left of a framed plot, one cross per point.
    static void DrawPointPanel(const Point2* points, std::uint32_t count, DeviceContext& dc,
                               float stretch, std::int32_t x0, std::int32_t y0,
                               std::int32_t maxWidth, std::int32_t height, const char* label);

    Bitmap canvas;
    GdiObject labelFont;
    void* canvasBits = nullptr;
    bool running = true;
    float stretch = -1.0f;
    float stretchSpeed = -70.0f;
    PointSet hammersleyPoints;
    PointSet stratifiedPoints;
    PointSet randomPoints;
    PointSet orderedPoints;

private:
    // The last stage of Run: passes until `running` is cleared. Owns the timer.
    void RunFrameLoop();
};

#endif
