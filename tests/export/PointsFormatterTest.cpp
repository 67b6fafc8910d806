#include "PointsFormatter.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace tessivane_export;

float FromBits(std::uint32_t bits) {
    return std::bit_cast<float>(bits);
}

TEST(PointsFormatterTest, NineSignificantDigits) {
    struct Case {
        std::uint32_t bits;
        const char* text;
    };
    const Case cases[] = {
        {0x00000000, "0"},           {0x3F000000, "0.5"},         {0x38A22367, "7.73135616e-05"},
        {0x3DCCCCCE, "0.100000009"}, {0x3DCCCCCD, "0.100000001"}, {0x3F7F6E5D, "0.99777776"},
        {0x3CE00000, "0.02734375"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatCoordinate(FromBits(c.bits)), c.text) << std::hex << c.bits;
    }
}

TEST(PointsFormatterTest, EveryFloatOfTheUnitIntervalReadsBackExactly) {
    // A stride through all the bit patterns of [0, 1): every magnitude and many mantissas.
    for (std::uint32_t bits = 0; bits < 0x3F800000u; bits += 4099u) {
        const std::string text = FormatCoordinate(FromBits(bits));
        const float back = std::strtof(text.c_str(), nullptr);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back), bits) << text;
    }
}

TEST(PointsFormatterTest, TextSeparatesSetsByTwoEmptyLines) {
    const PointSet first{{0.25f, 0.5f}, {0.75f, 0.125f}};
    const PointSet second{{0.5f, 0.5f}};
    EXPECT_EQ(FormatPoints({{"one", &first}}, PointsFormat::Text), "0.25 0.5\n0.75 0.125\n");
    EXPECT_EQ(FormatPoints({{"one", &first}, {"two", &second}}, PointsFormat::Text),
              "0.25 0.5\n0.75 0.125\n\n\n0.5 0.5\n");
}

TEST(PointsFormatterTest, CsvNamesEverySetAndCountsFromZero) {
    const PointSet first{{0.25f, 0.5f}, {0.75f, 0.125f}};
    const PointSet empty;
    const PointSet second{{0.5f, 0.5f}};
    EXPECT_EQ(
        FormatPoints({{"one", &first}, {"none", &empty}, {"two", &second}}, PointsFormat::Csv),
        "set,index,x,y\n"
        "one,0,0.25,0.5\n"
        "one,1,0.75,0.125\n"
        "two,0,0.5,0.5\n");
}

} // namespace
