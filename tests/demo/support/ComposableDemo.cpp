#include "ComposableDemo.h"

#include "ExpectedFrame.h"
#include "PointSets.h"

#include <cstddef>

bool ComposableDemo::MakeFrameResources() {
    if (Create(WS_SYSMENU, 0, nullptr, "Tessivane", nullptr, nullptr) == 0) {
        return false;
    }
    if (canvas.Create(frameWidth, frameHeight, &canvasBits, 24) == 0) {
        return false;
    }
    labelFont.Set(CreateFontA(-9, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Tahoma"));
    BuildPointSets(hammersleyPoints, stratifiedPoints, randomPoints, orderedPoints);
    return true;
}

std::vector<std::uint32_t> ComposableDemo::CanvasPixels() const {
    // A 24-bit bottom-up DIB: rows padded to 4 bytes, the bottom row first, blue green red.
    const std::size_t stride = (static_cast<std::size_t>(frameWidth) * 3 + 3) & ~std::size_t{3};
    const auto* bytes = static_cast<const unsigned char*>(canvasBits);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(frameWidth) * frameHeight);
    for (int y = 0; y < frameHeight; ++y) {
        const unsigned char* row = bytes + static_cast<std::size_t>(frameHeight - 1 - y) * stride;
        for (int x = 0; x < frameWidth; ++x) {
            const unsigned char* pixel = row + static_cast<std::size_t>(x) * 3;
            pixels[static_cast<std::size_t>(y) * frameWidth + x] =
                (std::uint32_t{pixel[2]} << 16) | (std::uint32_t{pixel[1]} << 8) | pixel[0];
        }
    }
    return pixels;
}
