/*
 * Checks that shapes placed in the world overlap, scale and meet rays as their geometry demands. A
 * Shape2D describes a form in local space; to_world() turns it into a RoundedHull, a core with a
 * radius around it, and the overlap and ray tests run on that hull. Sizes that make no sense are
 * corrected when the shape is made, and a polygon with too many points becomes an empty shape.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "engine/core/LogCapture.h"
#include "engine/physics/Shape2D.h"

using namespace qm;

namespace {

Transform2D placed(const Vector2& at, double rotation = 0.0) { return Transform2D::from_parts(at, rotation, {1.0, 1.0}); }

// One row of the overlap table: two shapes with a transform each, and the answer expected in both
// orders.
struct PairCase {
    const char* name;
    Shape2D a;
    Transform2D at_a;
    Shape2D b;
    Transform2D at_b;
    bool overlap;
};

}  // namespace

TEST(Shape2D, PairsOverlapOnlyWhenTheirInsidesMeet) {
    const Shape2D box = Shape2D::rectangle({4.0, 2.0});
    const Shape2D ball = Shape2D::circle(3.0);
    const Shape2D pill = Shape2D::capsule(2.0, 6.0);  // 10 tall in all
    const Shape2D tri = Shape2D::convex_polygon({{0.0, 0.0}, {8.0, 0.0}, {0.0, 8.0}});
    const Shape2D line = Shape2D::segment({-5.0, 0.0}, {5.0, 0.0});
    // Extents are half sizes: boxes 8 wide touch at a distance of 8, which counts as apart, and
    // overlap at 7.9. Turned a quarter, the second box reaches 2 instead of 4, so 4 + 2 = 6 still
    // exceeds 5.9. The ball at (7, 5) is about 4.24 from the corner (4, 2), more than its radius
    // of 3. The ball at (6.2, 6.2) is about 3.11 from the hypotenuse x + y = 8, so it just misses.
    const std::vector<PairCase> cases = {
        {"box box apart", box, placed({0, 0}), box, placed({8.5, 0}), false},
        {"box box touching", box, placed({0, 0}), box, placed({8, 0}), false},
        {"box box overlapping", box, placed({0, 0}), box, placed({7.9, 0}), true},
        {"box turned a quarter", box, placed({0, 0}), box, placed({5.9, 0}, std::numbers::pi / 2), true},
        {"ball box corner gap", ball, placed({7, 5}), box, placed({0, 0}), false},
        {"ball box side", ball, placed({6.9, 0}), box, placed({0, 0}), true},
        {"ball ball", ball, placed({0, 0}), ball, placed({5.9, 0}), true},
        {"pill end reaches", pill, placed({0, 0}), ball, placed({0, 7.9}), true},
        {"pill side misses", pill, placed({0, 0}), ball, placed({5.1, 0}), false},
        {"pill lying down", pill, placed({0, 0}, std::numbers::pi / 2), ball, placed({7.9, 0}), true},
        {"triangle hypotenuse gap", tri, placed({0, 0}), ball, placed({6.2, 6.2}), false},
        {"triangle inside", tri, placed({0, 0}), ball, placed({2, 2}), true},
        {"segment through box", line, placed({0, 0}), box, placed({0, 0}), true},
        {"segment past box", line, placed({0, 2.5}), box, placed({0, 0}), false},
    };
    for (const PairCase& c : cases) {
        const RoundedHull a = c.a.to_world(c.at_a);
        const RoundedHull b = c.b.to_world(c.at_b);
        EXPECT_EQ(RoundedHull::overlaps(a, b), c.overlap) << c.name;
        // The answer must not depend on which hull comes first.
        EXPECT_EQ(RoundedHull::overlaps(b, a), c.overlap) << c.name << " (swapped)";
    }
}

TEST(Shape2D, ScaledCirclesStayRoundAndNegativeSizesAreMadeSafe) {
    // The scale is uneven, yet the result is a circle: the larger factor counts, 2 x 3 = 6.
    const RoundedHull scaled = Shape2D::circle(2.0).to_world(Transform2D::from_parts({}, 0.0, {3.0, 1.0}));
    EXPECT_DOUBLE_EQ(scaled.radius, 6.0);
    // A negative extent loses its sign, while a negative radius becomes zero.
    EXPECT_EQ(Shape2D::rectangle({-3.0, 2.0}).get_extents(), (Vector2{3.0, 2.0}));
    EXPECT_EQ(Shape2D::circle(-1.0).get_radius(), 0.0);
}

TEST(Shape2D, APolygonWithTooManyPointsIsRefusedWithALine) {
    // Has to exist before the polygon is made, because the refusal is logged at that moment.
    LogCapture log;
    std::vector<Vector2> many;
    // Twelve points 30 degrees apart on a circle of radius 10 form a proper convex polygon, so
    // their number is the one thing to refuse.
    for (int i = 0; i < 12; ++i) many.push_back(Vector2::from_angle(i * std::numbers::pi / 6) * 10.0);
    const Shape2D s = Shape2D::convex_polygon(many);
    EXPECT_EQ(s.get_kind(), Shape2D::Kind::None);
    EXPECT_TRUE(s.to_world({}).empty());
    EXPECT_TRUE(log.contains("convex polygon"));
}

TEST(RoundedHull, RaysEnterFlatSidesAndRoundCorners) {
    const RoundedHull box = Shape2D::rectangle({4.0, 4.0}).to_world({});
    // The second argument is the whole travel, not a unit direction, and t is a fraction of it.
    // The near side at x = -4 is 6 away from the start, and 6 / 20 = 0.3.
    RoundedHull::RayHit hit = box.cast_ray({-10.0, 0.0}, {20.0, 0.0});
    ASSERT_TRUE(hit.hit);
    EXPECT_NEAR(hit.t, 0.3, 1e-12);
    EXPECT_EQ(hit.normal, (Vector2{-1.0, 0.0}));
    // Runs parallel to the box half a unit beyond its side at y = 4.
    EXPECT_FALSE(box.cast_ray({-10.0, 4.5}, {20.0, 0.0}).hit);
    // A ray that starts within the hull is told apart by its own flag.
    EXPECT_TRUE(box.cast_ray({0.0, 0.0}, {20.0, 0.0}).inside);

    const RoundedHull ball = Shape2D::circle(5.0).to_world(placed({10.0, 0.0}));
    hit = ball.cast_ray({10.0, -20.0}, {0.0, 40.0});
    ASSERT_TRUE(hit.hit);
    // The ball's upper edge is at y = -5, which is 15 from the start on a travel of 40.
    EXPECT_NEAR(hit.t, 15.0 / 40.0, 1e-12);
    EXPECT_NEAR(hit.normal.y, -1.0, 1e-12);
    // Ends at y = -10, five units before the ball.
    EXPECT_FALSE(ball.cast_ray({10.0, -20.0}, {0.0, 10.0}).hit) << "stops short";
}
