// The raster module alone: whatever the coordinates, writes stay inside the target's pixels,
// never in the guard bytes around it nor in the padding at the end of each row.
#include "gdi/raster.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

namespace {

using namespace win32::gdi::raster;

constexpr std::uint8_t guardByte = 0xA5;
constexpr int guardBytes = 64;
constexpr int paddingBytes = 4;

// A target of width x height pixels whose rows carry padding, surrounded by guard bytes; rows
// are bottom-up (negative stride) when asked.
class GuardedTarget {
public:
    GuardedTarget(PixelFormat format, int targetWidth, int targetHeight, bool bottomUp)
        : rowBytes(targetWidth * BytesPerPixel(format) + paddingBytes),
          memory(static_cast<std::size_t>(guardBytes * 2 + rowBytes * targetHeight), guardByte) {
        std::uint8_t* first = memory.data() + guardBytes;
        for (int row = 0; row < targetHeight; ++row) {
            std::fill_n(first + row * rowBytes, targetWidth * BytesPerPixel(format), 0);
        }
        target.width = targetWidth;
        target.height = targetHeight;
        target.format = format;
        target.stride = bottomUp ? -rowBytes : rowBytes;
        target.topRow = bottomUp ? first + (targetHeight - 1) * rowBytes : first;
    }

    // True when no byte outside the pixels changed.
    bool GuardsIntact() const {
        const int pixelBytes = target.width * BytesPerPixel(target.format);
        for (std::size_t i = 0; i < memory.size(); ++i) {
            const auto offset = static_cast<std::ptrdiff_t>(i) - guardBytes;
            const bool inPixels =
                offset >= 0 && offset < rowBytes * target.height && offset % rowBytes < pixelBytes;
            if (!inPixels && memory[i] != guardByte) {
                return false;
            }
        }
        return true;
    }

    int CountNonZeroPixels() const {
        int count = 0;
        for (int y = 0; y < target.height; ++y) {
            for (int x = 0; x < target.width; ++x) {
                Rgb colour = 0;
                ReadPixel(target, x, y, colour);
                count += colour != 0 ? 1 : 0;
            }
        }
        return count;
    }

    PixelTarget target;

private:
    int rowBytes;
    std::vector<std::uint8_t> memory;
};

const Extent everywhere{INT64_MIN / 4, INT64_MIN / 4, INT64_MAX / 4, INT64_MAX / 4};

TEST(Raster, ExtremeCoordinatesNeverWriteOutsideThePixels) {
    constexpr std::int64_t low = INT_MIN;
    constexpr std::int64_t high = INT_MAX;
    struct ExtremeCase {
        const char* name;
        std::function<void(const PixelTarget&)> draw;
        int litPixels;
    };
    static const std::uint8_t coverageValues[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                                                    255, 255, 255, 255, 255, 255, 255, 255};
    const Coverage square{coverageValues, 4, 4, 4};
    const ExtremeCase cases[] = {
        {"fill of the whole int range",
         [](const PixelTarget& t) {
             FillRect(t, everywhere, Extent{low, low, high, high}, 0xFFFFFF);
         },
         15},
        {"fill that ends at the first column",
         [](const PixelTarget& t) {
             FillRect(t, everywhere, Extent{low, low, 1, high}, 0xFFFFFF);
         },
         3},
        {"fill that starts at the last row",
         [](const PixelTarget& t) {
             FillRect(t, everywhere, Extent{low, 2, high, high}, 0xFFFFFF);
         },
         5},
        {"fill just past each edge",
         [](const PixelTarget& t) {
             FillRect(t, everywhere, Extent{-1, -1, 0, 3}, 0xFFFFFF);
             FillRect(t, everywhere, Extent{5, 0, 6, 3}, 0xFFFFFF);
             FillRect(t, everywhere, Extent{0, 3, 5, high}, 0xFFFFFF);
         },
         0},
        {"fill clipped by a box",
         [](const PixelTarget& t) {
             FillRect(t, Extent{1, 1, 3, 2}, Extent{low, low, high, high}, 0xFFFFFF);
         },
         2},
        {"inversion of the whole int range",
         [](const PixelTarget& t) {
             InvertRect(t, everywhere, Extent{low, low, high, high});
         },
         15},
        {"pixels at the extremes",
         [](const PixelTarget& t) {
             for (const std::int64_t x : {low, std::int64_t{-1}, std::int64_t{5}, high}) {
                 for (const std::int64_t y : {low, std::int64_t{-1}, std::int64_t{3}, high}) {
                     PutPixel(t, x, y, 0xFFFFFF);
                 }
             }
             PutPixel(t, 4, 2, 0xFFFFFF);
         },
         1},
        {"pixels one past an edge on a middle row or column",
         [](const PixelTarget& t) {
             PutPixel(t, 5, 1, 0xFFFFFF);
             PutPixel(t, 2, 3, 0xFFFFFF);
             PutPixel(t, -1, 1, 0xFFFFFF);
             PutPixel(t, 2, -1, 0xFFFFFF);
         },
         0},
        {"diagonal across the int range",
         [](const PixelTarget& t) {
             DrawLine(t, everywhere, low, low, high, high, 0xFFFFFF, 1, LinePattern{});
         },
         3},
        {"anti-diagonal across the int range",
         [](const PixelTarget& t) {
             DrawLine(t, everywhere, high, low, low, high, 0xFFFFFF, 1, LinePattern{});
         },
         0},
        {"steep line beside the target",
         [](const PixelTarget& t) {
             DrawLine(t, everywhere, 5, low, 5, high, 0xFFFFFF, 1, LinePattern{});
         },
         0},
        {"the widest pen",
         [](const PixelTarget& t) {
             DrawLine(t, everywhere, low, 1, high, 1, 0xFFFFFF, INT_MAX, LinePattern{});
         },
         15},
        {"tiled paint of the int range under a mix",
         [](const PixelTarget& t) {
             Paint paint;
             paint.tileWidth = 2;
             paint.tileHeight = 1;
             paint.tile = {0xFFFFFF, 0};
             paint.originX = low;
             paint.originY = high;
             paint.mix = Mix{7}; // R2_XORPEN over black
             PaintRect(t, everywhere, Extent{low, low, high, high}, paint);
         },
         // Column x is lit when x - INT_MIN is even: columns 0, 2 and 4 of every row.
         9},
        {"solid mixed paint hanging over the bottom-right corner",
         [](const PixelTarget& t) {
             Paint paint;
             paint.mix = Mix{6}; // R2_NOT
             PaintRect(t, everywhere, Extent{3, 2, high, high}, paint);
         },
         2},
        {"mixed diagonal across the int range",
         [](const PixelTarget& t) {
             DrawLine(t, everywhere, low, low, high, high, 0xFFFFFF, 3, LinePattern{}, Mix{15});
         },
         8},
        {"dash-dot line across the int range",
         [](const PixelTarget& t) {
             DrawLine(t, everywhere, low, 1, high, 1, 0xFFFFFF, 1, LinePattern{{9, 6, 3, 6}, 4});
         },
         // Column 0 is 2^31 steps in, 8 into a 24-pixel period: the last pixel of the dash.
         1},
        {"glyph hanging over the top-left corner",
         [&](const PixelTarget& t) { BlendCoverage(t, everywhere, -2, -2, square, 0xFFFFFF); }, 4},
        {"glyph hanging over the bottom-right corner",
         [&](const PixelTarget& t) { BlendCoverage(t, everywhere, 3, 1, square, 0xFFFFFF); }, 4},
        {"glyphs at the int extremes",
         [&](const PixelTarget& t) {
             BlendCoverage(t, everywhere, high - 1, high - 1, square, 0xFFFFFF);
             BlendCoverage(t, everywhere, low, low, square, 0xFFFFFF);
         },
         0},
        {"pattern transfer of the int range",
         [](const PixelTarget& t) {
             BlockTransfer transfer;
             transfer.x = low;
             transfer.y = low;
             transfer.width = high - low;
             transfer.height = high - low;
             transfer.operation = RasterOperation{0xFF};
             Transfer(t, everywhere, nullptr, transfer);
         },
         15},
        {"self copy from far away",
         [](const PixelTarget& t) {
             BlockTransfer transfer;
             transfer.x = 0;
             transfer.y = 0;
             transfer.width = high;
             transfer.height = high;
             transfer.sourceX = low;
             transfer.sourceY = high;
             Transfer(t, everywhere, &t, transfer);
         },
         0},
    };
    for (const PixelFormat format : {PixelFormat::Mono8, PixelFormat::Bgr24, PixelFormat::Xrgb32}) {
        for (const bool bottomUp : {false, true}) {
            for (const ExtremeCase& extreme : cases) {
                SCOPED_TRACE(testing::Message()
                             << extreme.name << ", format " << static_cast<int>(format)
                             << (bottomUp ? ", bottom-up" : ", top-down"));
                GuardedTarget guarded(format, 5, 3, bottomUp);
                extreme.draw(guarded.target);
                EXPECT_TRUE(guarded.GuardsIntact());
                EXPECT_EQ(guarded.CountNonZeroPixels(), extreme.litPixels);
            }
        }
    }
}

TEST(Raster, TransferReadsOnlyInsideItsSource) {
    GuardedTarget source(PixelFormat::Bgr24, 3, 2, true);
    FillRect(source.target, everywhere, Extent{0, 0, 3, 2}, 0x102030);
    GuardedTarget destination(PixelFormat::Xrgb32, 5, 3, false);
    BlockTransfer transfer;
    transfer.x = -1;
    transfer.y = 1;
    transfer.width = INT_MAX;
    transfer.height = INT_MAX;
    transfer.sourceX = 0;
    transfer.sourceY = 0;
    Transfer(destination.target, everywhere, &source.target, transfer);
    EXPECT_TRUE(destination.GuardsIntact());
    // Source columns 1 and 2 land on destination columns 0 and 1, rows 1 and 2.
    EXPECT_EQ(destination.CountNonZeroPixels(), 4);
    Rgb colour = 0;
    ASSERT_TRUE(ReadPixel(destination.target, 1, 2, colour));
    EXPECT_EQ(colour, 0x102030u);
}

TEST(Raster, BlendingMixesTheTextColourOverThePixels) {
    GuardedTarget guarded(PixelFormat::Bgr24, 3, 1, false);
    FillRect(guarded.target, everywhere, Extent{0, 0, 3, 1}, 0xFFFFFF);
    const std::uint8_t values[3] = {0, 128, 255};
    BlendCoverage(guarded.target, everywhere, 0, 0, Coverage{values, 3, 1, 3}, 0x000000);
    Rgb colour = 0;
    ReadPixel(guarded.target, 0, 0, colour);
    EXPECT_EQ(colour, 0xFFFFFFu);
    ReadPixel(guarded.target, 1, 0, colour);
    EXPECT_EQ(colour, 0x7F7F7Fu);
    ReadPixel(guarded.target, 2, 0, colour);
    EXPECT_EQ(colour, 0x000000u);
}

TEST(Raster, FillsWriteEveryPixelOfTheAreaInAnyColour) {
    // Greys fill a 24-bit row with one byte value, other colours pixel by pixel; every row of
    // the area must come out the same either way.
    for (const PixelFormat format : {PixelFormat::Mono8, PixelFormat::Bgr24, PixelFormat::Xrgb32}) {
        for (const Rgb fill : {Rgb{0xFFFFFF}, Rgb{0x7F7F7F}, Rgb{0x123456}, Rgb{0xFEDCBA}}) {
            SCOPED_TRACE(testing::Message() << "format " << static_cast<int>(format) << ", colour "
                                            << std::hex << fill);
            GuardedTarget guarded(format, 7, 5, true);
            FillRect(guarded.target, everywhere, Extent{1, 1, 6, 4}, fill);
            EXPECT_TRUE(guarded.GuardsIntact());
            // Monochrome takes the nearer of black and white: 0x7F7F7F is just below the middle.
            Rgb expected = fill;
            if (format == PixelFormat::Mono8) {
                expected = fill == 0xFFFFFF || fill == 0xFEDCBA ? 0xFFFFFF : 0;
            }
            for (int y = 0; y < 5; ++y) {
                for (int x = 0; x < 7; ++x) {
                    const bool inside = x >= 1 && x < 6 && y >= 1 && y < 4;
                    Rgb colour = 0;
                    ASSERT_TRUE(ReadPixel(guarded.target, x, y, colour));
                    EXPECT_EQ(colour, inside ? expected : 0) << "at " << x << "," << y;
                }
            }
        }
    }
}

TEST(Raster, WideningCopyGivesEveryPixelAtEveryRowLength) {
    // 24-bit rows are widened to 32 bits eight pixels at a time with reads of eight bytes; the
    // source rows here have no padding and nothing after the last, so a read past a row's end
    // is caught by the address sanitizer, and a pixel taken from the wrong bytes by its colour.
    for (int width = 1; width <= 18; ++width) {
        SCOPED_TRACE(testing::Message() << "width " << width);
        constexpr int height = 2;
        std::vector<std::uint8_t> sourceBytes(static_cast<std::size_t>(width) * 3 * height);
        for (std::size_t i = 0; i < sourceBytes.size(); ++i) {
            sourceBytes[i] = static_cast<std::uint8_t>(0x11 + i * 7);
        }
        const PixelTarget source{sourceBytes.data(), width, height, width * 3, PixelFormat::Bgr24};
        GuardedTarget destination(PixelFormat::Xrgb32, width, height, true);
        BlockTransfer transfer;
        transfer.width = width;
        transfer.height = height;
        Transfer(destination.target, everywhere, &source, transfer);
        EXPECT_TRUE(destination.GuardsIntact());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const std::uint8_t* bgr = sourceBytes.data() + (y * width + x) * 3;
                const Rgb expected = Rgb{bgr[0]} | Rgb{bgr[1]} << 8 | Rgb{bgr[2]} << 16;
                Rgb colour = 0;
                ASSERT_TRUE(ReadPixel(destination.target, x, y, colour));
                EXPECT_EQ(colour, expected) << "at " << x << "," << y;
            }
        }
    }
}

TEST(Raster, BlendingRoundsEveryChannelAtEveryCoverage) {
    // Channels of different values in text and pixel, so that a channel mixed with another's
    // value, or rounded the wrong way at any coverage, shows.
    struct BlendCase {
        Rgb text;
        Rgb under;
    };
    std::vector<std::uint8_t> values(256);
    for (std::size_t alpha = 0; alpha < values.size(); ++alpha) {
        values[alpha] = static_cast<std::uint8_t>(alpha);
    }
    for (const PixelFormat format : {PixelFormat::Bgr24, PixelFormat::Xrgb32}) {
        for (const BlendCase blend :
             {BlendCase{0x000000, 0xFFFFFF}, BlendCase{0xFFFFFF, 0x000000},
              BlendCase{0x12A4F7, 0x7F3C01}, BlendCase{0xF70112, 0x01FE80}}) {
            SCOPED_TRACE(testing::Message() << "format " << static_cast<int>(format) << std::hex
                                            << ", text " << blend.text << " over " << blend.under);
            GuardedTarget guarded(format, 256, 1, false);
            FillRect(guarded.target, everywhere, Extent{0, 0, 256, 1}, blend.under);
            BlendCoverage(guarded.target, everywhere, 0, 0, Coverage{values.data(), 256, 1, 256},
                          blend.text);
            EXPECT_TRUE(guarded.GuardsIntact());
            for (unsigned alpha = 0; alpha < 256; ++alpha) {
                Rgb expected = 0;
                for (const int shift : {0, 8, 16}) {
                    const unsigned over = (blend.text >> shift) & 0xFF;
                    const unsigned below = (blend.under >> shift) & 0xFF;
                    expected |= (over * alpha + below * (255 - alpha) + 127) / 255 << shift;
                }
                Rgb colour = 0;
                ASSERT_TRUE(ReadPixel(guarded.target, static_cast<int>(alpha), 0, colour));
                EXPECT_EQ(colour, expected) << "at coverage " << std::dec << alpha;
            }
        }
    }
}

TEST(Raster, OperationsKnowWhichOperandsTheyRead) {
    struct OperandCase {
        std::uint8_t code;
        bool source;
        bool pattern;
        bool destination;
    };
    for (const OperandCase operands :
         {OperandCase{0xCC, true, false, false}, OperandCase{0xF0, false, true, false},
          OperandCase{0x55, false, false, true}, OperandCase{0x00, false, false, false},
          OperandCase{0xFF, false, false, false}, OperandCase{0x66, true, false, true},
          OperandCase{0x5A, false, true, true}}) {
        const RasterOperation operation{operands.code};
        EXPECT_EQ(operation.UsesSource(), operands.source) << int{operands.code};
        EXPECT_EQ(operation.UsesPattern(), operands.pattern) << int{operands.code};
        EXPECT_EQ(operation.UsesDestination(), operands.destination) << int{operands.code};
    }
}

} // namespace
