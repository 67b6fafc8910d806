// Reads an animated GIF back with giflib, for the tests: every frame as the viewer would show it,
// with its delay, the rectangle it stored and whether the file loops.
#ifndef TESSIVANE_TEST_GIF_DECODING_H
#define TESSIVANE_TEST_GIF_DECODING_H

#include "Image.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace export_test {

struct StoredArea {
    int left;
    int top;
    int width;
    int height;
};

struct DecodedGif {
    int width = 0;
    int height = 0;
    std::vector<tessivane_export::Image> frames; // each drawn over the ones before it
    std::vector<int> delaysCentiseconds;
    std::vector<StoredArea> areas;
    std::optional<int> loopCount; // from the NETSCAPE2.0 extension; 0 is for ever
};

// Fails the current test (and returns nothing) when giflib cannot read the bytes.
std::optional<DecodedGif> DecodeGif(const std::vector<std::uint8_t>& bytes);

} // namespace export_test

#endif
