#include "display/gtk/ansi_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using win32::display::gtk::Utf8FromAnsi;

struct TextCase {
    const char* name;
    std::string ansi;
    std::string utf8;
};

std::ostream& operator<<(std::ostream& out, const TextCase& test) {
    return out << test.name;
}

class AnsiTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(AnsiTextTest, ReadsEachByteAsOneWindows1252Character) {
    EXPECT_EQ(Utf8FromAnsi(GetParam().ansi), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AnsiTextTest,
    testing::Values(TextCase{"Ascii", "E&xit\tAlt+F4", "E&xit\tAlt+F4"}, TextCase{"Empty", "", ""},
                    TextCase{"Latin1", "caf\xE9 \xFF", "caf\xC3\xA9 \xC3\xBF"},
                    TextCase{"NoBreakSpace", "\xA0", "\xC2\xA0"},
                    TextCase{"Euro", "\x80", "\xE2\x82\xAC"},
                    TextCase{"Quotes", "\x93Hi\x94", "\xE2\x80\x9CHi\xE2\x80\x9D"},
                    TextCase{"UnnamedByte", "\x81", "\xC2\x81"},
                    TextCase{"UnnamedByteAtEnd", "\x9D", "\xC2\x9D"},
                    TextCase{"Trademark", "\x99", "\xE2\x84\xA2"},
                    // Bytes that would be UTF-8 are still read one by one.
                    TextCase{"Utf8Bytes", "\xC3\xA9", "\xC3\x83\xC2\xA9"}),
    [](const testing::TestParamInfo<TextCase>& param) { return param.param.name; });

} // namespace
