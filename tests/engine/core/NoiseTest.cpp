#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Noise.h"

using namespace qm;

namespace {
Noise island_noise(uint64_t seed) {
    Noise n(seed);
    n.set_octaves(4);
    n.set_period(32.0);
    n.set_persistence(0.5);
    n.set_lacunarity(2.0);
    return n;
}

struct Golden {
    uint64_t seed;
    double x;
    double y;
    double value;
};
}  // namespace

// Values this generator gave when islands were first made with it. A change here changes
// every island made from a seed, on every platform.
TEST(Noise, FixedSeedsGiveTheSameValuesAsEver) {
    const std::vector<Golden> golden = {
        {0, 0.0, 0.0, 0.055515575422911301},
        {0, 10.5, -3.25, -0.14627361642894302},
        {1, 123.0, 456.0, 0.049613059636531238},
        {4202535822ull, 0.0, 0.0, -0.25473264602333068},
        {4202535822ull, 10.5, -3.25, -0.35705460688880231},
        {4202535822ull, 123.0, 456.0, -0.0097070112007333394},
        {4202535822ull, -77.7, 12.1, 0.075438815068314596},
        {0xFFFFFFFFFFFFFFFFull, -77.7, 12.1, -0.054548529357493478},
    };
    for (const Golden& g : golden) {
        EXPECT_DOUBLE_EQ(island_noise(g.seed).get_noise_2d(g.x, g.y), g.value) << g.seed << " at " << g.x << ", " << g.y;
    }
}

TEST(Noise, StaysInRangeAndDependsOnTheSeed) {
    const Noise a = island_noise(4202535822ull);
    const Noise b = island_noise(4202535823ull);
    int differing = 0;
    double low = 1.0;
    double high = -1.0;
    for (int y = -40; y < 40; ++y) {
        for (int x = -40; x < 40; ++x) {
            const double v = a.get_noise_2d(x * 1.7, y * 1.3);
            ASSERT_GE(v, -1.0);
            ASSERT_LE(v, 1.0);
            low = std::min(low, v);
            high = std::max(high, v);
            if (v != b.get_noise_2d(x * 1.7, y * 1.3)) ++differing;
        }
    }
    EXPECT_GT(differing, 6000);
    EXPECT_LT(low, -0.3);  // it uses its range, not a sliver of it
    EXPECT_GT(high, 0.3);
}

TEST(Noise, IsSmoothAndRejectsBadInput) {
    Noise n = island_noise(77);
    // Neighbouring points a hundredth of a period apart differ only a little.
    for (int i = 0; i < 100; ++i) {
        const double x = i * 3.1;
        EXPECT_LT(std::fabs(n.get_noise_2d(x, 5.0) - n.get_noise_2d(x + 0.32, 5.0)), 0.1);
    }
    EXPECT_EQ(n.get_noise_2d(std::nan(""), 1.0), 0.0);
    EXPECT_EQ(n.get_noise_2d(1.0, INFINITY), 0.0);
    n.set_octaves(99);
    EXPECT_EQ(n.get_octaves(), Noise::kMaxOctaves);
    n.set_period(-4.0);
    EXPECT_EQ(n.get_period(), Noise::kMinPeriod);
}
