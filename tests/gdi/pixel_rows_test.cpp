// The row loops of every frame: each form of the 24-bit fill writes exactly its pixels at every
// alignment of the row and every length, and the widening's run-time chosen form gives the
// portable form's bytes.
#include "gdi/pixel_rows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using namespace win32::gdi::raster;

constexpr std::uint8_t guard = 0xA5;

// Every form the fill may take on this processor, each against the expected bytes: a form the
// processor lacks is left out, and the chosen one is always among them. Three rows with a few
// bytes between them, run top-down and bottom-up, at every alignment and many lengths.
TEST(PixelRowsTest, EveryFillFormWritesEachPixelAndNothingBesideAtEveryAlignment) {
    constexpr std::uint32_t rgb = 0x123456;
    constexpr int rows = 3;
    constexpr std::ptrdiff_t gap = 5;
    struct Form {
        const char* name;
        detail::FillRows fill;
    };
    const Form forms[] = {{"portable", &detail::FillBgr24RowsPortable},
                          {"wide", detail::FillBgr24RowsWide()},
                          {"chosen", &FillBgr24Rows}};
    for (const Form& form : forms) {
        if (form.fill == nullptr) {
            continue;
        }
        std::vector<std::uint8_t> untouched(96, guard);
        form.fill(untouched.data() + 48, -24, 0, 8, rgb);
        EXPECT_EQ(untouched, std::vector<std::uint8_t>(96, guard)) << form.name << ": no rows";
        for (const bool bottomUp : {false, true}) {
            for (int offset = 0; offset < 32; ++offset) {
                for (const int count :
                     {0, 1, 5, 6, 7, 10, 11, 12, 15, 16, 17, 21, 32, 33, 43, 100, 785}) {
                    SCOPED_TRACE(testing::Message()
                                 << form.name << (bottomUp ? ", bottom-up" : ", top-down")
                                 << ", offset " << offset << ", " << count << " pixels");
                    const std::ptrdiff_t rowBytes = count * 3;
                    const std::ptrdiff_t stride = rowBytes + gap;
                    std::vector<std::uint8_t> memory(static_cast<std::size_t>(stride * rows + 96),
                                                     guard);
                    // Aligned to 32 bytes by hand, so that the offset is the lowest row's.
                    const std::size_t toAligned =
                        (32 - reinterpret_cast<std::uintptr_t>(memory.data()) % 32) % 32;
                    std::uint8_t* lowest = memory.data() + toAligned + offset;
                    if (bottomUp) {
                        form.fill(lowest + (rows - 1) * stride, -stride, rows, count, rgb);
                    } else {
                        form.fill(lowest, stride, rows, count, rgb);
                    }
                    for (std::size_t i = 0; i < memory.size(); ++i) {
                        const std::ptrdiff_t at = memory.data() + i - lowest;
                        const std::ptrdiff_t inRow = at - at / stride * stride;
                        if (at < 0 || at >= stride * rows || inRow >= rowBytes) {
                            ASSERT_EQ(memory[i], guard) << "byte " << at << " of the rows";
                        } else {
                            const auto expected =
                                static_cast<std::uint8_t>(rgb >> (8 * (inRow % 3)));
                            ASSERT_EQ(memory[i], expected) << "byte " << at;
                        }
                    }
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
