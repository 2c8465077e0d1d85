/*
 * Checks the number helpers, rectangles and colours against fixed expected values, most of them at
 * the edges: range ends, NaN, zero steps, limits of the integer types. Tests share no state and
 * can run in any order. Where a conversion or lookup can fail, the result is tested as true or
 * false before, or instead of, its value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Color.h"
#include "engine/core/MathUtils.h"
#include "engine/core/Rect2.h"
#include "engine/core/Rect2i.h"

using namespace qm;

TEST(MathUtils, Wrapping) {
    struct Case {
        int64_t value, low, high, expected;
    };
    // The high end is outside the range, so 3 in 0..3 gives 0. Negative values wrap upwards: -7 +
    // 3 * 3 = 2. In the last row the width is 2^64 - 1, more than int64_t holds, so a plain signed
    // high - low would overflow.
    const Case cases[] = {
        {-1, 0, 3, 2}, {3, 0, 3, 0}, {7, 0, 3, 1}, {-7, 0, 3, 2}, {5, 2, 5, 2}, {-6, -5, -1, -2}, {4, 4, 4, 4},
        {9, 5, 2, 5},  // an empty range gives its start
        {std::numeric_limits<int64_t>::min(), 0, 10, 2},
        {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(),
         std::numeric_limits<int64_t>::min()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(math::wrapi(c.value, c.low, c.high), c.expected) << c.value << " in " << c.low << ".." << c.high;
    }
    EXPECT_DOUBLE_EQ(math::wrapf(-0.5, 0.0, 2.0), 1.5);
    EXPECT_DOUBLE_EQ(math::wrapf(2.0, 0.0, 2.0), 0.0);
    EXPECT_DOUBLE_EQ(math::wrapf(370.0, 0.0, 360.0), 10.0);
    EXPECT_DOUBLE_EQ(math::wrapf(5.0, 1.0, 1.0), 1.0);
    EXPECT_DOUBLE_EQ(math::wrapf(std::nan(""), 0.0, 1.0), 0.0);
    const double just_below_zero = -1e-18;  // wraps to a hair below the top, which is the top
    // Doubles just under 1 lie about 1.1e-16 apart, so 1 - 1e-18 rounds to 1.0, which is outside
    // the range and has to become 0.
    EXPECT_DOUBLE_EQ(math::wrapf(just_below_zero, 0.0, 1.0), 0.0);
}

TEST(MathUtils, InterpolationAndSteps) {
    EXPECT_DOUBLE_EQ(math::lerp(2.0, 4.0, 0.25), 2.5);
    EXPECT_DOUBLE_EQ(math::lerp(2.0, 4.0, 1.5), 5.0);
    EXPECT_DOUBLE_EQ(math::inverse_lerp(10.0, 20.0, 25.0), 1.5);
    // Equal ends would mean dividing by zero; the answer is 0 instead.
    EXPECT_DOUBLE_EQ(math::inverse_lerp(3.0, 3.0, 5.0), 0.0);
    EXPECT_DOUBLE_EQ(math::move_toward(1.0, 5.0, 1.5), 2.5);
    EXPECT_DOUBLE_EQ(math::move_toward(1.0, -5.0, 1.5), -0.5);
    // The step of 1.5 is longer than the 0.2 left, so the result stops on the target.
    EXPECT_DOUBLE_EQ(math::move_toward(1.0, 1.2, 1.5), 1.2);
    // NaN compares false with both bounds, so its result depends on how the comparisons are
    // arranged; here it must be the low bound.
    EXPECT_DOUBLE_EQ(math::clamp(std::nan(""), -1.0, 1.0), -1.0);
    EXPECT_DOUBLE_EQ(math::clamp(7.0, -1.0, 1.0), 1.0);
    EXPECT_EQ(math::step_decimals(5.0), 0);
    EXPECT_EQ(math::step_decimals(0.1), 1);
    EXPECT_EQ(math::step_decimals(0.25), 2);
    EXPECT_EQ(math::step_decimals(-1.005), 3);
    // One third has no finite decimal form, so the count stops at 10.
    EXPECT_EQ(math::step_decimals(1.0 / 3.0), 10);
    EXPECT_DOUBLE_EQ(math::snapped(17.0, 10.0), 20.0);
    EXPECT_DOUBLE_EQ(math::snapped(-14.0, 10.0), -10.0);
    EXPECT_DOUBLE_EQ(math::snapped(0.37, 0.25), 0.25);
    EXPECT_DOUBLE_EQ(math::snapped(3.3, 0.0), 3.3);
    EXPECT_NEAR(math::deg_to_rad(180.0), math::kPi, 1e-15);
    EXPECT_NEAR(math::rad_to_deg(math::kPi / 2), 90.0, 1e-12);
}

TEST(MathUtils, CheckedConversionToWholeNumbers) {
    EXPECT_EQ(math::to_int(-3.7), -3);
    // The fraction is dropped towards zero before the limit matters: anything below 2147483648
    // still fits.
    EXPECT_EQ(math::to_int(2147483647.9), 2147483647);
    EXPECT_EQ(math::to_int(-2147483648.0), std::numeric_limits<int>::min());
    EXPECT_FALSE(math::to_int(2147483648.0));
    EXPECT_FALSE(math::to_int(-2147483649.0));
    EXPECT_FALSE(math::to_int(std::nan("")));
    EXPECT_FALSE(math::to_int(std::numeric_limits<double>::infinity()));
    EXPECT_EQ(math::to_int64(4202535822.0), 4202535822);
    EXPECT_EQ(math::to_int64(-9223372036854775808.0), std::numeric_limits<int64_t>::min());
    // As a double, the largest int64_t rounds up to 2^63, so a check of the form "value <= max"
    // would let this one through.
    EXPECT_FALSE(math::to_int64(9223372036854775808.0));
    EXPECT_FALSE(math::to_int64(1e300));
    EXPECT_EQ(math::to_int_or(1e300, -1), -1);
}

TEST(Rect2, EnclosingHoldsEveryPointInAnyOrder) {
    const Vector2 points[] = {{3, -1}, {-2, 4}, {0, 0}, {5, 2}};
    EXPECT_EQ(Rect2::enclosing(points), Rect2(-2, -1, 7, 5));
    const Vector2 one[] = {{1, 2}};
    EXPECT_EQ(Rect2::enclosing(one), Rect2(1, 2, 0, 0));
    EXPECT_EQ(Rect2::enclosing({}), Rect2());
}

TEST(Rect2i, CellsAndOverlaps) {
    const Rect2i r(-2, -1, 4, 3);  // cells -2..1 by -1..1
    EXPECT_TRUE(r.has_point({-2, -1}));
    EXPECT_TRUE(r.has_point({1, 1}));
    EXPECT_FALSE(r.has_point({2, 1}));
    // The end is one past the last cell: -2 + 4 = 2 and -1 + 3 = 2.
    EXPECT_EQ(r.end(), Vector2i(2, 2));
    EXPECT_EQ(r.get_area(), 12);
    EXPECT_EQ(r.intersection(Rect2i(0, 0, 10, 10)), Rect2i(0, 0, 2, 2));
    EXPECT_FALSE(r.intersects(Rect2i(2, 0, 1, 1)));
    EXPECT_EQ(r.intersection(Rect2i(2, 0, 1, 1)), Rect2i());
    EXPECT_EQ(r.merge(Rect2i(5, 5, 1, 1)), Rect2i(-2, -1, 8, 7));
    // A point counts as a whole cell: columns 0 to 3 make a width of 4, rows -2 to 0 a height of
    // 3.
    EXPECT_EQ(Rect2i().expand({3, -2}).expand({0, 0}), Rect2i(0, -2, 4, 3));
    EXPECT_TRUE(r.encloses(Rect2i(-1, 0, 2, 2)));
    EXPECT_FALSE(r.encloses(Rect2i(-1, 0, 4, 2)));
    EXPECT_EQ(r.grow(1), Rect2i(-3, -2, 6, 5));
}

TEST(Color, NamedColours) {
    EXPECT_EQ(Color::named("Wheatfield")->r8(), 0xF1);
    EXPECT_EQ(Color::named("Wheatfield")->g8(), 0xF0);
    EXPECT_EQ(Color::named("Wheatfield")->b8(), 0xD3);
    EXPECT_EQ(Color::named("wheat"), Color::from_html("#F5DEB3"));
    EXPECT_EQ(Color::named("Dark Green"), Color::from_html("#006400"));
    // Case, spaces and underscores don't matter in a name, but the rest must match whole: "wheat"
    // and "Wheatfield" are different colours.
    EXPECT_EQ(Color::named("DARK_GREEN"), Color::named("darkgreen"));
    EXPECT_EQ(Color::named("gray"), Color::from_html("#808080"));
    EXPECT_EQ(Color::named("transparent")->a, 0.0);
    EXPECT_EQ(Color::named("white"), Color(1, 1, 1, 1));
    EXPECT_FALSE(Color::named("blurple"));
    EXPECT_FALSE(Color::named(""));
}

TEST(Color, BytesAreClampedAndANaNChannelIsZero) {
    const Color c(std::nan(""), 2.0, -1.0, 0.5);
    EXPECT_EQ(c.r8(), 0);
    EXPECT_EQ(c.g8(), 255);
    EXPECT_EQ(c.b8(), 0);
    // 0.5 * 255 = 127.5, which rounds up rather than being cut to 127.
    EXPECT_EQ(c.a8(), 128);
}
