// The demo's own frame composition, run without its window on screen or its frame loop: the
// framework is started on the headless display, the demo's canvas, label font and point sets
// are made as its set-up makes them, and each frame comes from the demo's RenderFrame.
#ifndef TESSIVANE_EXPORT_DEMO_CANVAS_H
#define TESSIVANE_EXPORT_DEMO_CANVAS_H

#include "Image.h"

#include <memory>
#include <stdexcept>

namespace tessivane_export {

// The demo could not be set up for composing.
class CompositionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DemoCanvas {
public:
    // Throws CompositionError.
    DemoCanvas();
    ~DemoCanvas();
    DemoCanvas(const DemoCanvas&) = delete;
    DemoCanvas& operator=(const DemoCanvas&) = delete;

    // The canvas composed at `stretch` (0 to 100).
    Image Compose(float stretch);

private:
    class ComposingDemo;
    std::unique_ptr<ComposingDemo> demo_;
};

} // namespace tessivane_export

#endif
