#include "DemoCanvas.h"

#include "CanvasSize.h"
#include "SamplingDemo.h"

#include <windows.h>

#include <cstddef>

namespace tessivane_export {

namespace {

// The canvas is a 24-bit section.
constexpr std::size_t bytesPerPixel = 3;

// The framework's class is registered once per process; a second canvas finds it there.
bool StartFramework() {
    WNDCLASSEXA registered{};
    registered.cbSize = sizeof(registered);
    if (GetClassInfoExA(GetModuleHandleA(nullptr), defaultWindowClassName, &registered) != 0) {
        return true;
    }
    return InitFramework() != 0;
}

} // namespace

// The demo as its set-up leaves it, less the menu and without showing the window: the window
// serves only as the reference for the composition's memory device context.
class DemoCanvas::ComposingDemo : public SamplingDemo {
public:
    void SetUp() {
        if (Create(WS_SYSMENU, 0, nullptr, "Tessivane", nullptr, nullptr) == 0) {
            throw CompositionError("cannot create the demo's window");
        }
        if (!CreateFrameResources()) {
            throw CompositionError("cannot create the demo's canvas");
        }
    }

    Image Compose(float frameStretch) {
        stretch = frameStretch;
        RenderFrame();
        // Drawing may be batched; the pixels are read straight from the section's memory.
        GdiFlush();
        return CanvasPixels();
    }

private:
    // The canvas is a bottom-up 24-bit section: rows padded to 4 bytes, the bottom row first,
    // each pixel blue, green, red.
    Image CanvasPixels() const {
        const std::size_t stride =
            (static_cast<std::size_t>(canvasWidth) * bytesPerPixel + 3) & ~std::size_t{3};
        const auto* bytes = static_cast<const unsigned char*>(canvasBits);
        Image image{canvasWidth, canvasHeight,
                    std::vector<std::uint32_t>(static_cast<std::size_t>(canvasWidth) *
                                               static_cast<std::size_t>(canvasHeight))};
        for (std::size_t y = 0; y < static_cast<std::size_t>(canvasHeight); ++y) {
            const unsigned char* row =
                bytes + (static_cast<std::size_t>(canvasHeight) - 1 - y) * stride;
            for (std::size_t x = 0; x < static_cast<std::size_t>(canvasWidth); ++x) {
                const unsigned char* pixel = row + x * bytesPerPixel;
                image.pixels[y * static_cast<std::size_t>(canvasWidth) + x] =
                    (std::uint32_t{pixel[2]} << 16) | (std::uint32_t{pixel[1]} << 8) | pixel[0];
            }
        }
        return image;
    }
};

DemoCanvas::DemoCanvas() {
    if (!StartFramework()) {
        throw CompositionError("cannot start the Win32 layer");
    }
    demo_ = std::make_unique<ComposingDemo>();
    demo_->SetUp();
}

DemoCanvas::~DemoCanvas() = default;

Image DemoCanvas::Compose(float stretch) {
    return demo_->Compose(stretch);
}

} // namespace tessivane_export
