// The C runtime functions that <tchar.h> defines for the _tcs names, and the helpers of
// <windows.h> that are code rather than names: min, max, _countof and SecureZeroMemory.
#include <windows.h>
#include <tchar.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

namespace {

int Sign(int value) {
    return (value > 0) - (value < 0);
}

struct ComparisonCase {
    const char* first;
    const char* second;
    size_t count; // for _tcsnicmp
    int whole;    // the sign of _tcsicmp
    int prefix;   // the sign of _tcsnicmp
};

class CaseInsensitiveComparisonTest : public ::testing::TestWithParam<ComparisonCase> {};

TEST_P(CaseInsensitiveComparisonTest, OrdersAsTheLowerCaseTexts) {
    const ComparisonCase& test = GetParam();
    EXPECT_EQ(Sign(_tcsicmp(test.first, test.second)), test.whole);
    EXPECT_EQ(Sign(_tcsicmp(test.second, test.first)), -test.whole);
    EXPECT_EQ(Sign(_tcsnicmp(test.first, test.second, test.count)), test.prefix);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CaseInsensitiveComparisonTest,
    ::testing::Values(ComparisonCase{"Hello", "hELLO", 5, 0, 0},
                      ComparisonCase{"apple", "Banana", 1, -1, -1},
                      ComparisonCase{"Width", "width 2", 5, -1, 0}, ComparisonCase{"", "", 3, 0, 0},
                      ComparisonCase{"abc", "abd", 0, -1, 0},
                      // Bytes above 127 compare as unsigned characters, after the ASCII ones.
                      ComparisonCase{"\xe9t\xe9", "ete", 3, 1, 1},
                      ComparisonCase{"Zeta", "alpha", 9, 1, 1}));

TEST(GenericTextTest, DuplicateIsAnEqualCopyFreedWithFree) {
    char* copy = _tcsdup(_T("Vesko"));
    ASSERT_NE(copy, nullptr);
    EXPECT_STREQ(copy, "Vesko");
    std::free(copy);
    char* empty = _tcsdup(_T(""));
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty, "");
    std::free(empty);
}

TEST(GenericTextTest, CaseConversionAndReversalWorkInPlace) {
    struct Case {
        std::string text;
        std::string lower;
        std::string upper;
        std::string reversed;
    };
    const Case cases[] = {{"", "", "", ""},
                          {"a", "a", "A", "a"},
                          {"Ab", "ab", "AB", "bA"},
                          {"Mixed Case 42!", "mixed case 42!", "MIXED CASE 42!", "!24 esaC dexiM"}};
    for (const Case& test : cases) {
        std::string lower = test.text;
        EXPECT_EQ(_tcslwr(lower.data()), lower.data());
        EXPECT_EQ(lower, test.lower);
        std::string upper = test.text;
        EXPECT_EQ(_tcsupr(upper.data()), upper.data());
        EXPECT_EQ(upper, test.upper);
        std::string reversed = test.text;
        EXPECT_EQ(_tcsrev(reversed.data()), reversed.data());
        EXPECT_EQ(reversed, test.reversed);
    }
}

TEST(WindowsHelpersTest, MinAndMaxGiveTheCommonTypeByValue) {
    EXPECT_EQ(max(2, 3), 3);
    EXPECT_EQ(min(2, 3), 2);
    EXPECT_EQ(max(-1, -7), -1);
    EXPECT_DOUBLE_EQ(max(2, 3.5), 3.5);
    EXPECT_DOUBLE_EQ(min(2.5, 3), 2.5);
    static_assert(std::is_same_v<decltype(max(1, 2L)), long>);
    static_assert(std::is_same_v<decltype(min(1.0f, 2.0)), double>);
    int first = 1;
    int second = 2;
    // A copy, never a reference to an argument that may be gone.
    static_assert(!std::is_reference_v<decltype(max(first, second))>);
    static_assert(max(4, 9) == 9);
}

TEST(WindowsHelpersTest, CountOfIsTheNumberOfElements) {
    TCHAR path[MAX_PATH];
    const RECT rects[3]{};
    EXPECT_EQ(_countof(path), 260U);
    EXPECT_EQ(_countof(rects), 3U);
    EXPECT_EQ(ARRAYSIZE(rects), 3U);
}

TEST(WindowsHelpersTest, MemoryMacrosFillCopyAndClear) {
    BYTE bytes[8];
    FillMemory(bytes, sizeof bytes, 0xAB);
    EXPECT_EQ(bytes[7], 0xAB);
    const BYTE source[4] = {1, 2, 3, 4};
    CopyMemory(bytes, source, sizeof source);
    MoveMemory(bytes + 1, bytes, 4);
    const BYTE moved[8] = {1, 1, 2, 3, 4, 0xAB, 0xAB, 0xAB};
    EXPECT_EQ(std::memcmp(bytes, moved, sizeof bytes), 0);
    ZeroMemory(bytes, 2);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[2], 2);
    EXPECT_EQ(SecureZeroMemory(bytes, sizeof bytes), static_cast<PVOID>(bytes));
    for (const BYTE value : bytes) {
        EXPECT_EQ(value, 0);
    }
}

} // namespace
