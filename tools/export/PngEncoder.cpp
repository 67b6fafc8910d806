#include "PngEncoder.h"

#include <png.h>

#include <stdexcept>
#include <string>

namespace tessivane_export {

namespace {

constexpr std::size_t bytesPerPixel = 3;

std::vector<std::uint8_t> RgbBytes(const Image& image) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(image.pixels.size() * bytesPerPixel);
    for (std::uint32_t pixel : image.pixels) {
        bytes.push_back(static_cast<std::uint8_t>(pixel >> 16));
        bytes.push_back(static_cast<std::uint8_t>(pixel >> 8));
        bytes.push_back(static_cast<std::uint8_t>(pixel));
    }
    return bytes;
}

[[noreturn]] void Fail(const png_image& png) {
    throw std::runtime_error(std::string("cannot encode the PNG picture: ") + png.message);
}

} // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
        throw std::invalid_argument("cannot encode the PNG picture: no pixels");
    }
    const std::vector<std::uint8_t> rgb = RgbBytes(image);

    // The simplified interface reports errors in the control structure instead of longjmp.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    const auto rowStride =
        static_cast<png_int_32>(static_cast<std::size_t>(image.width) * bytesPerPixel);

    png_alloc_size_t size = 0;
    if (png_image_write_to_memory(&png, nullptr, &size, 0, rgb.data(), rowStride, nullptr) == 0) {
        Fail(png);
    }
    std::vector<std::uint8_t> encoded(size);
    if (png_image_write_to_memory(&png, encoded.data(), &size, 0, rgb.data(), rowStride, nullptr) ==
        0) {
        Fail(png);
    }
    encoded.resize(size);
    return encoded;
}

} // namespace tessivane_export
