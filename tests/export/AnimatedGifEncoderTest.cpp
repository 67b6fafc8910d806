#include "AnimatedGifEncoder.h"

#include "GifDecoding.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace tessivane_export;

constexpr int width = 6;
constexpr int height = 4;
constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t black = 0x000000;

Image Filled(std::uint32_t colour) {
    return Image{width, height, std::vector<std::uint32_t>(width * height, colour)};
}

Image With(Image image, int x, int y, std::uint32_t colour) {
    image.pixels[static_cast<std::size_t>(y * width + x)] = colour;
    return image;
}

TEST(AnimatedGifEncoderTest, FramesComposeBackToTheOriginals) {
    const Image first = With(With(Filled(white), 0, 0, black), 5, 3, 0x808080);
    const Image second = With(With(first, 2, 1, black), 4, 2, 0x404040);
    const Image third = With(second, 2, 1, white);
    const std::vector<Image> frames{first, second, second, third};

    AnimatedGifEncoder encoder(width, height);
    const std::vector<std::uint16_t> delays{4, 3, 100, 7};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        encoder.AddFrame(frames[i], delays[i]);
    }
    const auto decoded = export_test::DecodeGif(encoder.Finish());
    ASSERT_TRUE(decoded.has_value());

    EXPECT_EQ(decoded->width, width);
    EXPECT_EQ(decoded->height, height);
    ASSERT_EQ(decoded->frames.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(decoded->frames[i].pixels, frames[i].pixels) << "frame " << i;
        EXPECT_EQ(decoded->delaysCentiseconds[i], delays[i]) << "frame " << i;
    }
    EXPECT_EQ(decoded->loopCount, 0);
}

TEST(AnimatedGifEncoderTest, StoresOnlyTheChangedRectangle) {
    const Image first = Filled(white);
    const Image second = With(With(first, 1, 1, black), 3, 2, black);
    AnimatedGifEncoder encoder(width, height);
    encoder.AddFrame(first, 1);
    encoder.AddFrame(second, 1);
    encoder.AddFrame(second, 1);
    const auto decoded = export_test::DecodeGif(encoder.Finish());
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(decoded->areas.size(), 3u);

    const auto [left0, top0, width0, height0] = decoded->areas[0];
    EXPECT_EQ((std::vector<int>{left0, top0, width0, height0}),
              (std::vector<int>{0, 0, width, height}));
    const auto [left1, top1, width1, height1] = decoded->areas[1];
    EXPECT_EQ((std::vector<int>{left1, top1, width1, height1}), (std::vector<int>{1, 1, 3, 2}));
    // Nothing changed: a single pixel stands in for the frame.
    const auto [left2, top2, width2, height2] = decoded->areas[2];
    EXPECT_EQ(width2 * height2, 1);
    EXPECT_EQ(decoded->frames[2].pixels, second.pixels);
}

TEST(AnimatedGifEncoderTest, KeepsGreysAndTurnsColoursIntoTheirLuminance) {
    const Image colours{4, 1, {0x7F7F7F, 0x010101, 0xFF0000, 0x00FF00}};
    AnimatedGifEncoder encoder(4, 1);
    encoder.AddFrame(colours, 1);
    const auto decoded = export_test::DecodeGif(encoder.Finish());
    ASSERT_TRUE(decoded.has_value());
    // Red and green weigh 0.299 and 0.587 of white.
    EXPECT_EQ(decoded->frames[0].pixels,
              (std::vector<std::uint32_t>{0x7F7F7F, 0x010101, 0x4C4C4C, 0x969696}));
}

TEST(AnimatedGifEncoderTest, RefusesWrongSizes) {
    EXPECT_THROW(AnimatedGifEncoder(0, 5), std::runtime_error);
    EXPECT_THROW(AnimatedGifEncoder(70000, 5), std::runtime_error);
    AnimatedGifEncoder encoder(width, height);
    EXPECT_THROW(
        encoder.AddFrame(
            Image{width + 1, height, std::vector<std::uint32_t>((width + 1) * height, white)}, 1),
        std::runtime_error);
}

TEST(AnimatedGifEncoderTest, NothingCanBeAddedAfterTheEnd) {
    AnimatedGifEncoder encoder(width, height);
    encoder.AddFrame(Filled(white), 1);
    encoder.Finish();
    EXPECT_THROW(encoder.AddFrame(Filled(white), 1), std::logic_error);
    EXPECT_THROW(encoder.Finish(), std::logic_error);
}

} // namespace
