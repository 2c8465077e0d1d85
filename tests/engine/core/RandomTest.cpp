/*
 * Tests the random generator in two ways. Seeded generators check the known sequence, the ranges
 * and the proportions over many draws, and give the same result on every run. A scripted subclass
 * replaces the raw 32-bit source that the picks draw from, so a test can place a draw exactly on a
 * boundary between two entries. The picks share one convention for having nothing to choose: a
 * null pointer or an empty optional.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <map>

#include "engine/core/Random.h"

using namespace qm;

namespace {
// Hands out scripted raw numbers, so the boundaries of a pick can be hit exactly.
class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(std::deque<uint32_t> values) : values_(std::move(values)) {}
    // Once the script runs out each further draw is 0, so a test lists only the draws it cares
    // about.
    uint32_t next_u32() override {
        const uint32_t v = values_.empty() ? 0 : values_.front();
        if (!values_.empty()) values_.pop_front();
        return v;
    }

private:
    std::deque<uint32_t> values_;
};

// randf() of a raw number is raw / 2^32.
constexpr uint32_t raw_of(double fraction) { return static_cast<uint32_t>(fraction * 4294967296.0); }
}  // namespace

TEST(Random, MatchesTheReferencePcg32Sequence) {
    // The published output of PCG32 for seed 42 on stream 54.
    Random r(42, 54);
    const std::vector<uint32_t> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t e : expected) EXPECT_EQ(r.next_u32(), e);
    Random again(42, 54);
    EXPECT_EQ(again.randi(), expected[0]);
}

TEST(Random, RangesIncludeBothEndsInEitherOrder) {
    Random r(7);
    std::map<int64_t, int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The bounds are given high end first on purpose; -2 to 3 inclusive makes the six values
        // counted below.
        const int64_t v = r.randi_range(3, -2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 3);
        ++seen[v];
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(r.randi_range(5, 5), 5);
    for (int i = 0; i < 1000; ++i) {
        const double f = r.randf_range(-1.0, 1.0);
        ASSERT_GE(f, -1.0);
        // Unlike the integer range, the upper end is left out here.
        ASSERT_LT(f, 1.0);
    }
}

TEST(Random, UniformPickFromAnEmptyListGivesNone) {
    Random r(1);
    EXPECT_EQ(r.pick(std::vector<int>{}), nullptr);
    EXPECT_EQ(r.pick(Value::array()), nullptr);
    // A value that is not a list is treated like an empty one.
    EXPECT_EQ(r.pick(Value("not a list")), nullptr);
    EXPECT_FALSE(r.pick_index(0).has_value());
    const std::vector<int> one = {9};
    ASSERT_NE(r.pick(one), nullptr);
    EXPECT_EQ(*r.pick(one), 9);
}

TEST(Random, WeightedPickBoundariesFollowTheWeights) {
    // Weights 1 and 3: draws below a quarter of the sum pick the first entry.
    const std::vector<std::pair<uint32_t, size_t>> cases = {
        {raw_of(0.0), 0}, {raw_of(0.25) - 1, 0}, {raw_of(0.25), 1}, {0xFFFFFFFF, 1}};
    // The weights sum to 4, so a draw of exactly 0.25 lands on 1.0, the end of the first entry's
    // share, and belongs to the second. One raw step lower still falls to the first, and the
    // largest raw number stays just under 4.
    for (const auto& [raw, index] : cases) {
        ScriptedRandom r({raw});
        const std::vector<double> weights = {1.0, 3.0};
        EXPECT_EQ(r.pick_weighted_index(weights), index) << raw;
    }
}

TEST(Random, ZeroNegativeAndBrokenWeightsCountAsZero) {
    // Only the empty key carries a weight that counts, 2. A NaN added to the sum would make it NaN
    // and spoil the comparisons, and the zero entry at the end must not catch a draw near the top.
    Value bag = Value::object();
    bag["zero"] = 0;
    bag["negative"] = -5;
    bag[""] = 2;  // the empty text is a key like any other
    bag["text"] = "heavy";
    bag["nan"] = std::numeric_limits<double>::quiet_NaN();
    bag["last"] = 0;
    Random r(99);
    for (int i = 0; i < 500; ++i) {
        const std::optional<std::string> key = r.pick_weighted(bag);
        ASSERT_TRUE(key.has_value());
        ASSERT_EQ(*key, "");
    }
    // Just under the whole sum still lands on the last counted entry.
    ScriptedRandom top({0xFFFFFFFF});
    EXPECT_EQ(top.pick_weighted(bag), std::optional<std::string>(""));
}

TEST(Random, ABagOfOnlyZeroWeightsPicksUniformlyAmongAllItsKeys) {
    const std::vector<std::pair<std::string, double>> bag = {{"a", 0.0}, {"b", -1.0}, {"c", 0.0}};
    // Uniform over the three entries, in bag order: raw 5 is index 5 % 3.
    ScriptedRandom scripted({5});
    EXPECT_EQ(scripted.pick_weighted(bag), std::optional<std::string>("c"));
    Random r(3);
    std::map<std::string, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[*r.pick_weighted(bag)];
    EXPECT_EQ(seen.size(), 3u);
    // The uniform fallback needs at least one key, so an empty bag gives no pick.
    EXPECT_FALSE(r.pick_weighted(std::vector<std::pair<std::string, double>>{}).has_value());
    EXPECT_FALSE(r.pick_weighted(Value::object()).has_value());
}

TEST(Random, WeightedPicksComeInProportion) {
    Random r(2024);
    const std::vector<double> weights = {1.0, 0.0, 3.0};
    int counts[3] = {0, 0, 0};
    constexpr int kDraws = 40000;
    for (int i = 0; i < kDraws; ++i) ++counts[*r.pick_weighted_index(weights)];
    EXPECT_EQ(counts[1], 0);
    // The expected share is 3 / 4. Over 40000 draws the standard deviation is about 0.002, so the
    // tolerance is more than four times that.
    EXPECT_NEAR(counts[2] / static_cast<double>(kDraws), 0.75, 0.01);
}

TEST(Random, TestsCanInstallTheirOwnGlobalGenerator) {
    ScriptedRandom scripted({raw_of(0.5)});
    Random::set_global(&scripted);
    EXPECT_DOUBLE_EQ(Random::global().randf(), 0.5);
    // The scripted generator is a local, so it must be uninstalled before the test returns.
    Random::set_global(nullptr);
    EXPECT_NE(&Random::global(), &scripted);
}
