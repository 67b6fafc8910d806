// A SamplingDemo that tests can set up for composing frames without running it, with its
// protected parts opened up.
#ifndef TESSIVANE_TESTS_COMPOSABLE_DEMO_H
#define TESSIVANE_TESTS_COMPOSABLE_DEMO_H

#include "SamplingDemo.h"

#include <cstdint>
#include <vector>

class ComposableDemo : public SamplingDemo {
public:
    using SamplingDemo::canvas;
    using SamplingDemo::canvasBits;
    using SamplingDemo::DrawPointPanel;
    using SamplingDemo::hammersleyPoints;
    using SamplingDemo::labelFont;
    using SamplingDemo::OnPaint;
    using SamplingDemo::orderedPoints;
    using SamplingDemo::randomPoints;
    using SamplingDemo::RenderFrame;
    using SamplingDemo::running;
    using SamplingDemo::stratifiedPoints;
    using SamplingDemo::stretch;
    using SamplingDemo::stretchSpeed;

    // What Run makes before its loop, less the menu: a hidden window, the canvas, the label
    // font and the point sets. Returns false when the window or the canvas cannot be made.
    bool MakeFrameResources();

    // The canvas as 0x00RRGGBB values, rows top-down.
    std::vector<std::uint32_t> CanvasPixels() const;
};

#endif
