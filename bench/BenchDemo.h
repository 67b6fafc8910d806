// The demo set up as its Run sets it up before the frame loop, on the headless display: the
// window shown with its 785 by 400 client area, the canvas, the label font and the point sets.
// The benchmarks then drive its composition and painting one call at a time.
#ifndef TESSIVANE_BENCH_BENCH_DEMO_H
#define TESSIVANE_BENCH_BENCH_DEMO_H

#include "SamplingDemo.h"

class BenchDemo : public SamplingDemo {
public:
    using SamplingDemo::canvas;
    using SamplingDemo::hammersleyPoints;
    using SamplingDemo::labelFont;
    using SamplingDemo::orderedPoints;
    using SamplingDemo::randomPoints;
    using SamplingDemo::RenderFrame;
    using SamplingDemo::stratifiedPoints;
    using SamplingDemo::stretch;

    // Starts the framework on first use. Ready() tells whether everything could be made.
    BenchDemo();

    bool Ready() const { return ready; }

private:
    bool ready = false;
};

#endif
