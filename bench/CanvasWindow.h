// A shown window with the demo's client size and a canvas and label font made as the demo makes
// them, on the headless display: the stage for the benchmarks of single drawing calls.
#ifndef TESSIVANE_BENCH_CANVAS_WINDOW_H
#define TESSIVANE_BENCH_CANVAS_WINDOW_H

#include "Vesko.h"

#include <windows.h>

class CanvasWindow : public Window {
public:
    // Starts the framework on first use. Ready() tells whether everything could be made.
    CanvasWindow();

    bool Ready() const { return ready; }

    Bitmap canvas;
    GdiObject labelFont;
    void* canvasBits = nullptr;

private:
    bool ready = false;
};

// The demo's label font: 9 pixels of character height in "Tahoma", default quality.
HFONT CreateLabelFont();

#endif
