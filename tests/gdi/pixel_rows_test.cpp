// The row loops of every frame: the 24-bit fill writes exactly its pixels at every alignment of
// the row and every length, and the widening's run-time chosen form gives the portable form's
// bytes.
#include "gdi/pixel_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using namespace win32::gdi::raster;

constexpr std::uint8_t guard = 0xA5;

TEST(PixelRowsTest, TheFillWritesEachPixelAndNothingBesideAtEveryAlignment) {
    constexpr std::uint32_t rgb = 0x123456;
    for (int offset = 0; offset < 16; ++offset) {
        for (const int count : {0, 1, 5, 6, 7, 15, 16, 17, 21, 32, 33, 100, 785}) {
            SCOPED_TRACE(testing::Message() << "offset " << offset << ", " << count << " pixels");
            std::vector<std::uint8_t> memory(static_cast<std::size_t>(count) * 3 + 64, guard);
            // The vector's memory is at least 16-byte aligned, so the offset is the row's.
            std::uint8_t* row = memory.data() + 16 + offset;
            FillBgr24Row(row, count, rgb);
            for (std::size_t i = 0; i < memory.size(); ++i) {
                const std::ptrdiff_t at = memory.data() + i - row;
                if (at < 0 || at >= count * 3) {
                    ASSERT_EQ(memory[i], guard) << "byte " << at << " of the row";
                } else {
                    const std::uint8_t expected = static_cast<std::uint8_t>(rgb >> (8 * (at % 3)));
                    ASSERT_EQ(memory[i], expected) << "byte " << at;
                }
            }
        }
    }
}

// Both forms, over rows whose last pixel ends the memory (so that a read past the row shows
// under the address sanitizer) and every length up to a few steps of eight.
TEST(PixelRowsTest, TheShuffledWideningGivesThePortableBytes) {
    const detail::WidenRow shuffle = detail::WidenBgr24RowShuffle();
    for (int count = 0; count <= 40; ++count) {
        SCOPED_TRACE(count);
        std::vector<std::uint8_t> in(static_cast<std::size_t>(count) * 3);
        for (std::size_t i = 0; i < in.size(); ++i) {
            in[i] = static_cast<std::uint8_t>(i * 37 + 11);
        }
        std::vector<std::uint32_t> portable(static_cast<std::size_t>(count) + 1, 0xDEADBEEF);
        detail::WidenBgr24RowPortable(portable.data(), in.data(), count);
        for (int i = 0; i < count; ++i) {
            const std::uint32_t expected = in[i * 3] | in[i * 3 + 1] << 8 | in[i * 3 + 2] << 16;
            ASSERT_EQ(portable[i], expected) << "pixel " << i;
        }
        EXPECT_EQ(portable.back(), 0xDEADBEEF) << "nothing written past the row";
        if (shuffle != nullptr) {
            std::vector<std::uint32_t> shuffled(portable.size(), 0xDEADBEEF);
            shuffle(shuffled.data(), in.data(), count);
            EXPECT_EQ(shuffled, portable);
        }
        std::vector<std::uint32_t> chosen(portable.size(), 0xDEADBEEF);
        WidenBgr24Row(chosen.data(), in.data(), count);
        EXPECT_EQ(chosen, portable);
    }
}

} // namespace
