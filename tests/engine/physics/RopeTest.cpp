/*
 * Checks how a Rope settles, bears a load, follows a moved end and picks its number of links. Each
 * test lays a line, most advance it in steps of a sixtieth of a second, and then points, sags and
 * motions are compared. The y axis points down, so a larger sag is a deeper one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Rope.h"

using namespace qm;

namespace {

constexpr double kStep = 1.0 / 60.0;

void run(Rope& rope, int steps) {
    for (int i = 0; i < steps; ++i) rope.step(kStep);
}

}  // namespace

TEST(Rope, ALooseLineSettlesIntoASagBetweenItsEnds) {
    Rope rope;
    // Ten links make eleven points. The factor 1.2 gives 120 units of line for a span of 100, and
    // that slack is what can hang down.
    rope.lay({0.0, 0.0}, {100.0, 0.0}, 10, 1.2);
    ASSERT_EQ(rope.point_count(), 11);
    run(rope, 600);

    EXPECT_EQ(rope.get_point(0), (Vector2{0.0, 0.0}));
    EXPECT_EQ(rope.get_point(10), (Vector2{100.0, 0.0}));
    for (int i = 0; i < rope.point_count(); ++i) {
        EXPECT_LT(rope.get_point_motion(i).length(), 1e-3) << "point " << i << " still moving";
    }
    // Hanging: the middle lowest, the two halves mirrored, the ends fixed.
    EXPECT_GT(rope.get_sag(5).y, 20.0);
    EXPECT_GT(rope.get_sag(5).y, rope.get_sag(2).y);
    EXPECT_NEAR(rope.get_sag(3).y, rope.get_sag(7).y, 0.05);
    EXPECT_NEAR(rope.get_point(5).x, 50.0, 0.05);
    // The links hold: the line is hardly longer than laid.
    double length = 0.0;
    for (int i = 0; i + 1 < rope.point_count(); ++i) length += rope.get_point(i).distance_to(rope.get_point(i + 1));
    // Allows 2 percent of stretch over the laid 120, so up to 122.4.
    EXPECT_LT(length, 120.0 * 1.02);
    EXPECT_GT(length, 115.0);
}

TEST(Rope, AHeavierPointSagsDeeper) {
    Rope plain;
    plain.lay({0.0, 0.0}, {48.0, 0.0}, 3);
    // Copied before the mass is changed, so both ropes start from the same state and differ by the
    // load alone.
    Rope loaded = plain;
    loaded.set_point_mass(1, 60.0);
    run(plain, 300);
    run(loaded, 300);
    EXPECT_GT(loaded.get_sag(1).y, plain.get_sag(1).y + 1.0);
    EXPECT_GT(loaded.get_sag(1).y, loaded.get_sag(2).y) << "deepest under the load";
    loaded.set_point_mass(1, 1.0);
    run(loaded, 300);
    EXPECT_NEAR(loaded.get_sag(1).y, plain.get_sag(1).y, 0.05) << "back once the walker leaves";
}

TEST(Rope, MovedEndsDragTheLineAndReportTheMotion) {
    Rope rope;
    rope.lay({0.0, 0.0}, {30.0, 0.0}, 10);
    run(rope, 120);
    rope.set_end({30.0, 40.0});
    rope.step(kStep);
    EXPECT_EQ(rope.get_point(10), (Vector2{30.0, 40.0}));
    // Point 9 is free, so its downward motion within this single step shows the pull passing from
    // the pinned end to its neighbour.
    EXPECT_GT(rope.get_point_motion(9).y, 0.0);
    run(rope, 600);
    // A straight line between the ends would have its middle at y = 20; the bound of 15 leaves
    // room for settling.
    EXPECT_GT(rope.get_point(5).y, 15.0);
    EXPECT_FALSE(rope.is_pinned(5));
    EXPECT_TRUE(rope.is_pinned(10));
}

TEST(Rope, LayingByLengthRoundsToWholeLinks) {
    Rope rope;
    // 10 / 3 is about 3.3, which rounds to three links and so four points. Below, 1 / 3 rounds to
    // none.
    rope.lay_by_length({0.0, 0.0}, {10.0, 0.0}, 3.0);
    EXPECT_EQ(rope.point_count(), 4);
    rope.lay_by_length({0.0, 0.0}, {1.0, 0.0}, 3.0);
    EXPECT_EQ(rope.point_count(), 0) << "shorter than half a link: no line";
    // A rope without points must bear stepping and reading: any index gives a zero vector.
    rope.step(kStep);
    EXPECT_EQ(rope.get_point(0), Vector2{});
    EXPECT_EQ(rope.get_sag(3), Vector2{});
}

TEST(Rope, LinksTooShortToCountAreHeldToTheMost) {
    Rope rope;
    // 100 / 1e-12 asks for 1e14 links, more than a 32-bit int holds, so the count has to be
    // bounded. The last point still lies at the far end.
    rope.lay_by_length({0.0, 0.0}, {100.0, 0.0}, 1e-12);
    EXPECT_EQ(rope.point_count(), Rope::MAX_LINKS + 1);
    EXPECT_DOUBLE_EQ(rope.get_point(Rope::MAX_LINKS).x, 100.0);
    // A NaN end gives no usable length, and the expected result is an empty rope.
    rope.lay_by_length({0.0, 0.0}, {std::nan(""), 0.0}, 3.0);
    EXPECT_EQ(rope.point_count(), 0);
    rope.lay({0.0, 0.0}, {1.0, 0.0}, 1 << 30);
    EXPECT_EQ(rope.point_count(), Rope::MAX_LINKS + 1);
}
