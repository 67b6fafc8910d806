// wsprintfA: Win32's own conversions, flags, widths and precisions, and its output limit.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

std::string Format(const char* format, auto... arguments) {
    char buffer[1100];
    const int written = wsprintfA(buffer, format, arguments...);
    EXPECT_EQ(written, static_cast<int>(std::string(buffer).size()))
        << "the count leaves out the terminating null";
    return buffer;
}

TEST(StringFormatting, IntegersWithFlagsWidthsAndPrecisions) {
    struct Case {
        std::string got;
        const char* expected;
    };
    const Case cases[] = {
        {Format("%d|%i|%u", -42, 7, 4000000000u), "-42|7|4000000000"},
        {Format("[%5d][%-5d][%05d]", 42, 42, -42), "[   42][42   ][-0042]"},
        {Format("[%.3d][%8.3d][%.0d]", 7, -7, 0), "[007][    -007][]"},
        {Format("%x %X %#x %#X %#x", 255u, 255u, 255u, 255u, 0u), "ff FF 0xff 0XFF 0"},
        {Format("[%#06x]", 255u), "[0x00ff]"},
        {Format("%ld %lu %lx", -1, 1u, 16u), "-1 1 10"},
        {Format("%I64d %I64u %I64X", std::int64_t{-9000000000},
                std::uint64_t{18000000000000000000u}, std::uint64_t{0xABCDEF0123}),
         "-9000000000 18000000000000000000 ABCDEF0123"},
        {Format("%d", INT32_MIN), "-2147483648"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST(StringFormatting, CharactersStringsAndPointers) {
    const std::uint16_t wide[] = {'w', 'i', 0x00E9, 'd', 0};
    struct Case {
        std::string got;
        const char* expected;
    };
    const Case cases[] = {
        {Format("%c%c%hc", 'a', 'b', 'c'), "abc"},
        {Format("[%3c][%-3c]", 'x', 'y'), "[  x][y  ]"},
        {Format("%C|%lc", 0x41, 0x263A), "A|?"},
        {Format("[%s][%8s][%-8s][%.2s]", "text", "text", "text", "text"),
         "[text][    text][text    ][te]"},
        {Format("%s", static_cast<const char*>(nullptr)), "(null)"},
        {Format("%S|%ls|%hs", wide, wide, "narrow"), "wi?d|wi?d|narrow"},
        {Format("%p", reinterpret_cast<void*>(std::uintptr_t{0xBEEF})),
         sizeof(void*) == 8 ? "000000000000BEEF" : "0000BEEF"},
        {Format("100%% %q done"), "100% q done"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.expected);
    }
}

TEST(StringFormatting, OutputStopsAtTheWin32LimitOf1024Bytes) {
    const std::string longText(2000, 'z');
    char buffer[2100];
    EXPECT_EQ(wsprintfA(buffer, "%s%s", longText.c_str(), "tail"), 1023);
    EXPECT_EQ(std::string(buffer), longText.substr(0, 1023));
}

TEST(StringFormatting, NullBufferOrFormatFails) {
    char buffer[8];
    SetLastError(0);
    EXPECT_EQ(wsprintfA(nullptr, "%d", 1), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(wsprintfA(buffer, nullptr), 0);
}

TEST(StringFormatting, VaListFormOfTheSameConversions) {
    const auto viaList = [](char* buffer, const char* format, ...) {
        va_list arguments;
        va_start(arguments, format);
        const int written = wvsprintfA(buffer, format, arguments);
        va_end(arguments);
        return written;
    };
    char buffer[64];
    EXPECT_EQ(viaList(buffer, "%s=%d", "x", 5), 3);
    EXPECT_STREQ(buffer, "x=5");
}

} // namespace
