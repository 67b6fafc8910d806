// The kernel's string functions: lengths, bounded copies and Win32's word-sort comparisons.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct Comparison {
    const char* first;
    const char* second;
    int caseSensitive; // lstrcmpA's answer
    int caseless;      // lstrcmpiA's answer
};

class StringComparison : public ::testing::TestWithParam<Comparison> {};

TEST_P(StringComparison, OrdersAsAWordSort) {
    const Comparison& c = GetParam();
    EXPECT_EQ(lstrcmpA(c.first, c.second), c.caseSensitive) << c.first << " / " << c.second;
    EXPECT_EQ(lstrcmpA(c.second, c.first), -c.caseSensitive) << "the order is antisymmetric";
    EXPECT_EQ(lstrcmpiA(c.first, c.second), c.caseless) << c.first << " / " << c.second;
    EXPECT_EQ(lstrcmpiA(c.second, c.first), -c.caseless);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StringComparison,
    ::testing::Values(Comparison{"abc", "abc", 0, 0}, Comparison{"abc", "abd", -1, -1},
                      // Letters first, case only between otherwise equal strings.
                      Comparison{"abc", "ABD", -1, -1}, Comparison{"a", "B", -1, -1},
                      Comparison{"abc", "ABC", -1, 0}, Comparison{"Zebra", "apple", 1, 1},
                      // A prefix sorts first.
                      Comparison{"ab", "abc", -1, -1}, Comparison{"", "a", -1, -1},
                      // Symbols before digits before letters, unlike the ASCII order of '_'.
                      Comparison{"_x", "1x", -1, -1}, Comparison{"9", "a", -1, -1},
                      // The hyphen and the apostrophe keep words together.
                      Comparison{"coop", "co-op", -1, -1}, Comparison{"co-op", "cope", -1, -1},
                      Comparison{"cant", "can't", -1, -1}, Comparison{"can't", "cat", -1, -1}));

TEST(StringFunctions, NullIsTheEmptyStringToLengthAndComparison) {
    EXPECT_EQ(lstrlenA(nullptr), 0);
    EXPECT_EQ(lstrlenA(""), 0);
    EXPECT_EQ(lstrlenA("four"), 4);
    EXPECT_EQ(lstrcmpA(nullptr, nullptr), 0);
    EXPECT_EQ(lstrcmpA(nullptr, ""), 0);
    EXPECT_EQ(lstrcmpA(nullptr, "a"), -1);
    EXPECT_EQ(lstrcmpiA("a", nullptr), 1);
}

TEST(StringFunctions, CopyAndAppendReturnTheDestinationOrNullForANullArgument) {
    char buffer[16] = "start";
    EXPECT_EQ(lstrcpyA(buffer, "one"), buffer);
    EXPECT_STREQ(buffer, "one");
    EXPECT_EQ(lstrcatA(buffer, "+two"), buffer);
    EXPECT_STREQ(buffer, "one+two");
    EXPECT_EQ(lstrcpyA(nullptr, "x"), nullptr);
    EXPECT_EQ(lstrcpyA(buffer, nullptr), nullptr);
    EXPECT_EQ(lstrcatA(buffer, nullptr), nullptr);
    EXPECT_EQ(lstrcpynA(nullptr, "x", 4), nullptr);
    EXPECT_STREQ(buffer, "one+two") << "a failed call leaves the buffer alone";
}

struct BoundedCopy {
    int maxLength;
    const char* expected;
};

class BoundedCopyTest : public ::testing::TestWithParam<BoundedCopy> {};

TEST_P(BoundedCopyTest, CopiesAtMostOneLessThanTheLengthAndAlwaysTerminates) {
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(lstrcpynA(buffer, "abcdef", GetParam().maxLength), buffer);
    if (GetParam().expected == nullptr) {
        EXPECT_EQ(buffer[0], '#') << "nothing is written for a length of 0 or less";
        return;
    }
    EXPECT_STREQ(buffer, GetParam().expected);
    EXPECT_EQ(buffer[std::strlen(GetParam().expected) + 1], '#') << "nothing past the null";
}

INSTANTIATE_TEST_SUITE_P(Lengths, BoundedCopyTest,
                         ::testing::Values(BoundedCopy{-1, nullptr}, BoundedCopy{0, nullptr},
                                           BoundedCopy{1, ""}, BoundedCopy{3, "ab"},
                                           BoundedCopy{6, "abcde"}, BoundedCopy{7, "abcdef"}));

} // namespace
