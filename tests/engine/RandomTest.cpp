/*
 * Checks the shared random generator for repeatable sequences, for the ends of its ranges and for
 * an even spread. Each test seeds it first, so a run gives the same numbers every time and the
 * loose statistical bounds do not fail by chance.
 */
#include <climits>
#include <vector>
#include <gtest/gtest.h>
#include "engine/core/Random.h"

namespace tov {
namespace {

std::vector<float> Draws(uint32_t seed)
{
    Random::Seed(seed);
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        // Mixes the three kinds of draw, so the comparison covers them all and their effect on
        // each other's sequence.
        out.push_back(float(Random::Range(0, 1000)));
        out.push_back(Random::Value());
        out.push_back(Random::Range(-2.f, 2.f));
    }
    return out;
}

TEST(Random, TheSameSeedDrawsTheSameNumbers)
{
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
}

TEST(Random, WholeNumbersStayInTheirRangeAndAllCome)
{
    Random::Seed(3);
    std::vector<int> seen(7);
    for (int i = 0; i < 7000; ++i) {
        const int r = Random::Range(-3, 4);
        ASSERT_GE(r, -3);
        ASSERT_LT(r, 4);
        // Shifts -3..3 to the indices 0..6; the upper end, 4, is excluded.
        ++seen[size_t(r + 3)];
    }
    // 7000 draws over 7 values average 1000 each, so 800 leaves room for chance.
    for (const int count : seen)
        EXPECT_GT(count, 800);
    // An empty range gives its start; the widest range does not overflow.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, -5), 5);
    for (int i = 0; i < 100; ++i)
        EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, FractionsStayWithinBothEnds)
{
    Random::Seed(9);
    double sum = 0;
    constexpr int count = 20000;
    for (int i = 0; i < count; ++i) {
        const float v = Random::Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        sum += v;
        const float r = Random::Range(0.1f, 0.7f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.7f);
        // Ends given in reverse still bound the result.
        const float back = Random::Range(3.f, -3.f);
        ASSERT_GE(back, -3.f);
        ASSERT_LE(back, 3.f);
    }
    // The mean of 20000 even draws strays by about 0.002, so 0.01 is a wide margin.
    EXPECT_NEAR(sum / count, 0.5, 0.01);
    EXPECT_EQ(Random::Range(2.f, 2.f), 2.f);
}

}  // namespace
}  // namespace tov
