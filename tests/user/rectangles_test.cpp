#include <windows.h>

#include <gtest/gtest.h>

#include <climits>

namespace {

bool Same(const RECT& a, const RECT& b) {
    return EqualRect(&a, &b) != FALSE;
}

struct PairCase {
    const char* what;
    RECT first;
    RECT second;
    BOOL intersects;
    RECT intersection;
    RECT unionRect;
};

class RectanglePairTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(RectanglePairTest, IntersectionAndUnion) {
    const PairCase pair = GetParam();
    RECT result{1, 2, 3, 4};
    EXPECT_EQ(IntersectRect(&result, &pair.first, &pair.second), pair.intersects);
    EXPECT_TRUE(Same(result, pair.intersection));
    UnionRect(&result, &pair.first, &pair.second);
    EXPECT_TRUE(Same(result, pair.unionRect));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, RectanglePairTest,
    ::testing::Values(
        PairCase{
            "Overlapping", {0, 0, 10, 10}, {5, 5, 15, 15}, TRUE, {5, 5, 10, 10}, {0, 0, 15, 15}},
        // Right and bottom edges are exclusive: touching rectangles do not meet.
        PairCase{"Touching", {0, 0, 10, 10}, {10, 0, 20, 10}, FALSE, {}, {0, 0, 20, 10}},
        PairCase{"Inside", {0, 0, 10, 10}, {2, 3, 4, 5}, TRUE, {2, 3, 4, 5}, {0, 0, 10, 10}},
        // An empty rectangle takes no part in a union.
        PairCase{"WithEmpty", {0, 0, 10, 10}, {50, 50, 50, 60}, FALSE, {}, {0, 0, 10, 10}},
        PairCase{"BothEmpty", {5, 5, 5, 5}, {7, 7, 6, 6}, FALSE, {}, {}},
        PairCase{"Inverted", {10, 10, 0, 0}, {0, 0, 10, 10}, FALSE, {}, {0, 0, 10, 10}}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

TEST(RectangleTest, EmptinessAndPoints) {
    const RECT rect{0, 0, 10, 5};
    EXPECT_FALSE(IsRectEmpty(&rect));
    EXPECT_TRUE(IsRectEmpty(nullptr));
    EXPECT_TRUE(PtInRect(&rect, POINT{0, 0}));
    EXPECT_TRUE(PtInRect(&rect, POINT{9, 4}));
    EXPECT_FALSE(PtInRect(&rect, POINT{10, 4}));
    EXPECT_FALSE(PtInRect(&rect, POINT{9, 5}));
    EXPECT_FALSE(PtInRect(nullptr, POINT{0, 0}));
}

TEST(RectangleTest, ShiftsWrapInsteadOfOverflowing) {
    RECT rect{};
    ASSERT_TRUE(SetRect(&rect, INT_MAX - 1, 0, INT_MAX, 1));
    ASSERT_TRUE(OffsetRect(&rect, 2, 0));
    EXPECT_EQ(rect.left, INT_MIN);
    EXPECT_EQ(rect.right, INT_MIN + 1);
    ASSERT_TRUE(InflateRect(&rect, 1, 1));
    EXPECT_TRUE(Same(rect, RECT{INT_MAX, -1, INT_MIN + 2, 2}));
    EXPECT_TRUE(SetRectEmpty(&rect));
    EXPECT_TRUE(Same(rect, RECT{}));
}

TEST(RectangleTest, NullArgumentsFail) {
    RECT rect{};
    EXPECT_FALSE(SetRect(nullptr, 0, 0, 1, 1));
    EXPECT_FALSE(OffsetRect(nullptr, 1, 1));
    EXPECT_FALSE(InflateRect(nullptr, 1, 1));
    EXPECT_FALSE(CopyRect(&rect, nullptr));
    EXPECT_FALSE(EqualRect(&rect, nullptr));
    EXPECT_FALSE(IntersectRect(nullptr, &rect, &rect));
    EXPECT_FALSE(UnionRect(nullptr, &rect, &rect));
}

} // namespace
