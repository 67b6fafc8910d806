#include "PngEncoder.h"

#include <gtest/gtest.h>
#include <png.h>

#include <stdexcept>

namespace {

using namespace tessivane_export;

// Decodes with libpng's reader into 0x00RRGGBB values.
Image DecodePng(const std::vector<std::uint8_t>& bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) {
        ADD_FAILURE() << "libpng cannot read the picture: " << png.message;
        return {};
    }
    png.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(png));
    if (png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr) == 0) {
        ADD_FAILURE() << "libpng cannot read the picture: " << png.message;
        return {};
    }
    Image image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        image.pixels.push_back(
            static_cast<std::uint32_t>(rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2]));
    }
    return image;
}

TEST(PngEncoderTest, DecodesBackToTheSamePixels) {
    // Rows of different colours tell a flipped or transposed picture from the original.
    const Image original{3, 2, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000, 0x7F3A11}};
    const Image decoded = DecodePng(EncodePng(original));
    EXPECT_EQ(decoded.width, 3);
    EXPECT_EQ(decoded.height, 2);
    EXPECT_EQ(decoded.pixels, original.pixels);
}

TEST(PngEncoderTest, IgnoresTheUnusedTopByte) {
    const Image withTopByte{1, 1, {0xAB123456}};
    EXPECT_EQ(DecodePng(EncodePng(withTopByte)).pixels, std::vector<std::uint32_t>{0x123456});
}

TEST(PngEncoderTest, RefusesAPictureWithoutPixels) {
    EXPECT_THROW(EncodePng(Image{}), std::invalid_argument);
    EXPECT_THROW(EncodePng(Image{2, 2, {0, 0, 0}}), std::invalid_argument);
}

} // namespace
