#include "PointSets.h"
#include "RandomGenerator.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

std::vector<int> Draws(std::uint32_t seed, int count) {
    sampling::srand(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(sampling::rand());
    }
    return draws;
}

struct BuiltSets {
    PointSet hammersley;
    PointSet stratified;
    PointSet random;
    PointSet ordered;
};

const BuiltSets& Built() {
    static const BuiltSets sets = [] {
        BuiltSets built;
        BuildPointSets(built.hammersley, built.stratified, built.random, built.ordered);
        return built;
    }();
    return sets;
}

TEST(RandomGeneratorTest, StartsFromStateOneBeforeAnySeed) {
    // A fresh process is needed to see the unseeded state: the threadsafe style re-runs only
    // this test in a new process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(sampling::rand()), testing::ExitedWithCode(41), "");
}

TEST(RandomGeneratorTest, SeededSequences) {
    EXPECT_EQ(Draws(0, 6), (std::vector<int>{38, 7719, 21238, 2437, 8855, 11797}));
    EXPECT_EQ(Draws(1, 5), (std::vector<int>{41, 18467, 6334, 26500, 19169}));
}

TEST(RandomGeneratorTest, TheBuildsDrawsStayInsideTheOpenRange) {
    const std::vector<int> draws = Draws(0, 900);
    EXPECT_EQ(draws[450], 14808);
    EXPECT_EQ(draws[451], 10025);
    EXPECT_EQ(draws[898], 28108);
    EXPECT_EQ(draws[899], 30359);
    for (int draw : draws) {
        EXPECT_GE(draw, 1);
        EXPECT_LE(draw, 32754);
    }
}

TEST(HammersleyTest, SinglePointSitsAtHalfHeight) {
    Point2 point{-1.0f, -1.0f};
    GenerateHammersley(&point, 1);
    EXPECT_EQ(point.x, 0.0f);
    EXPECT_EQ(point.y, 0.5f);
}

TEST(HammersleyTest, NonPositiveCountWritesNothing) {
    for (std::int32_t count : {0, -1, -225}) {
        Point2 sentinel{-7.0f, -9.0f};
        GenerateHammersley(&sentinel, count);
        EXPECT_EQ(sentinel.x, -7.0f) << count;
        EXPECT_EQ(sentinel.y, -9.0f) << count;
    }
}

TEST(HammersleyTest, XIsTheRadicalInverseOfTheIndex) {
    std::vector<Point2> points(8);
    GenerateHammersley(points.data(), 8);
    const float expected[] = {0.0f, 0.5f, 0.25f, 0.75f, 0.125f, 0.625f, 0.375f, 0.875f};
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].x, expected[i]) << i;
        EXPECT_EQ(points[i].y, static_cast<float>((static_cast<double>(i) + 0.5) / 8.0)) << i;
    }
}

TEST(PointSetsTest, EverySetHoldsAllPoints) {
    const BuiltSets& sets = Built();
    EXPECT_EQ(sets.hammersley.size(), 225u);
    EXPECT_EQ(sets.stratified.size(), 225u);
    EXPECT_EQ(sets.random.size(), 225u);
    EXPECT_EQ(sets.ordered.size(), 225u);
}

struct PointBits {
    const char* set;
    std::size_t index;
    std::uint32_t x;
    std::uint32_t y;
};

TEST(PointSetsTest, ListedPointsMatchBitForBit) {
    const PointBits cases[] = {
        {"hammersley", 0, 0x00000000u, 0x3B11A2B4u},   {"hammersley", 1, 0x3F000000u, 0x3BDA740Eu},
        {"hammersley", 224, 0x3CE00000u, 0x3F7F6E5Du}, {"stratified", 0, 0x3C80A768u, 0x38A22367u},
        {"stratified", 1, 0x3BA278BDu, 0x3DE10718u},   {"stratified", 15, 0x3D8AFDE3u, 0x3BA31258u},
        {"stratified", 224, 0x3F761C31u, 0x3F7E7752u}, {"ordered", 0, 0x3D088889u, 0x3D088889u},
        {"ordered", 1, 0x3D088889u, 0x3DCCCCCEu},      {"ordered", 15, 0x3DCCCCCEu, 0x3D088889u},
        {"ordered", 224, 0x3F777778u, 0x3F777778u},    {"random", 0, 0x3E9CA539u, 0x3EE761CFu},
        {"random", 224, 0x3F6D2FDAu, 0x3F5B99B7u},
    };
    const BuiltSets& sets = Built();
    for (const PointBits& c : cases) {
        const std::string name = c.set;
        const PointSet& set = name == "hammersley"   ? sets.hammersley
                              : name == "stratified" ? sets.stratified
                              : name == "ordered"    ? sets.ordered
                                                     : sets.random;
        EXPECT_EQ(Bits(set[c.index].x), c.x) << name << " " << c.index;
        EXPECT_EQ(Bits(set[c.index].y), c.y) << name << " " << c.index;
    }
}

TEST(PointSetsTest, SingleCoordinatesThatDependOnTheRoundingPoints) {
    const BuiltSets& sets = Built();
    // Point 2 (column 0, row 2), y: the row start rounded to float before the jitter is added
    // would give 0x3E1AFB59.
    EXPECT_EQ(Bits(sets.stratified[2].y), 0x3E1AFB58u);
    // Point 20 (column 1, row 5), x: the column start kept in double precision would give
    // 0x3DA5314A.
    EXPECT_EQ(Bits(sets.stratified[20].x), 0x3DA5314Bu);
}

TEST(PointSetsTest, SinglePrecisionThroughoutChangesManyStratifiedPoints) {
    const std::vector<int> draws = Draws(0, 450);
    const float scale = 1.0f / 32767.0f;
    const float cell = 1.0f / 15.0f;
    int differing = 0;
    for (std::size_t k = 0; k < 225; ++k) {
        const float column = static_cast<float>(k / 15) / 15.0f;
        const float row = static_cast<float>(k % 15) / 15.0f;
        const float down = static_cast<float>(draws[2 * k]) * scale;
        const float across = static_cast<float>(draws[2 * k + 1]) * scale;
        const float x = column + across * cell;
        const float y = row + cell * down;
        const Point2& built = Built().stratified[k];
        if (Bits(x) != Bits(built.x) || Bits(y) != Bits(built.y)) {
            ++differing;
        }
    }
    EXPECT_GT(differing, 10);
}

TEST(PointSetsTest, EveryStratifiedPointLiesInItsCell) {
    const PointSet& stratified = Built().stratified;
    for (std::size_t k = 0; k < stratified.size(); ++k) {
        const double column = static_cast<double>(k / 15);
        const double row = static_cast<double>(k % 15);
        const double x = stratified[k].x;
        const double y = stratified[k].y;
        EXPECT_GE(x, column / 15.0) << k;
        EXPECT_LT(x, (column + 1.0) / 15.0) << k;
        EXPECT_GE(y, row / 15.0) << k;
        EXPECT_LT(y, (row + 1.0) / 15.0) << k;
    }
}

TEST(PointSetsTest, OrderedPointsAreCellCentresColumnByColumn) {
    const PointSet& ordered = Built().ordered;
    for (std::size_t k = 0; k < ordered.size(); ++k) {
        const double columnCentre = (static_cast<double>(k / 15) + 0.5) / 15.0;
        const double rowCentre = (static_cast<double>(k % 15) + 0.5) / 15.0;
        // Close to the exact centre: the right cell, in the right order.
        EXPECT_NEAR(ordered[k].x, columnCentre, 1e-6) << k;
        EXPECT_NEAR(ordered[k].y, rowCentre, 1e-6) << k;
    }
}

TEST(PointSetsTest, RandomPointsLieInTheUnitSquare) {
    for (const Point2& point : Built().random) {
        EXPECT_GE(point.x, 0.0f);
        EXPECT_LT(point.x, 1.0f);
        EXPECT_GE(point.y, 0.0f);
        EXPECT_LT(point.y, 1.0f);
    }
}

TEST(PointSetsTest, BuildingTwiceGivesIdenticalSets) {
    BuiltSets again;
    BuildPointSets(again.hammersley, again.stratified, again.random, again.ordered);
    const BuiltSets& first = Built();
    const std::pair<const PointSet*, const PointSet*> pairs[] = {
        {&first.hammersley, &again.hammersley},
        {&first.stratified, &again.stratified},
        {&first.random, &again.random},
        {&first.ordered, &again.ordered}};
    for (const auto& [a, b] : pairs) {
        ASSERT_EQ(a->size(), b->size());
        for (std::size_t k = 0; k < a->size(); ++k) {
            EXPECT_EQ(Bits((*a)[k].x), Bits((*b)[k].x));
            EXPECT_EQ(Bits((*a)[k].y), Bits((*b)[k].y));
        }
    }
}

} // namespace
