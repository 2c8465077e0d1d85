/*
 * Samples a small rectangular path by distance along its outline, then lets a follower ride it.
 * Closed paths wrap distances round their length, while open ones clamp them to their ends. The
 * follower test builds on the same wrapping: its offset picks the point, and its child node shows
 * where it ended up.
 */
#include "engine/core/Path2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/PathFollow2D.h"
#include "engine/core/SceneTree.h"

using namespace qm;

namespace {

// A 10 x 4 box, closed: 28 pixels round.
Path2D* box(SceneTree& tree, bool closed = true) {
    // The tree owns the nodes, so the pointer returned here is good only while that tree lives.
    Node* root = tree.set_current_scene(std::make_unique<Node2D>("Root"));
    auto* path = root->add_child(std::make_unique<Path2D>());
    path->set_points({{0.0, 0.0}, {10.0, 0.0}, {10.0, 4.0}, {0.0, 4.0}}, closed);
    return path;
}

void expect_near(const Vector2& got, const Vector2& want) {
    EXPECT_NEAR(got.x, want.x, 1e-9) << got.x << ", " << got.y;
    EXPECT_NEAR(got.y, want.y, 1e-9) << got.x << ", " << got.y;
}

}  // namespace

TEST(Path2D, SamplesByDistanceRoundAClosedWayAndHoldsToTheEndsOfAnOpenOne) {
    SceneTree tree;
    const Path2D* closed = box(tree);
    EXPECT_DOUBLE_EQ(closed->get_length(), 28.0);
    struct Case {
        double distance;
        Vector2 closed_at;
        Vector2 open_at;
    };
    // On the closed way 33 wraps to 33 - 28 = 5, and -30 to -30 + 56 = 26, two pixels up the left
    // side. The open way has no closing piece, so 26, 28 and 33 all stop at its end, 24.
    const Case cases[] = {
        {0.0, {0.0, 0.0}, {0.0, 0.0}},     {5.0, {5.0, 0.0}, {5.0, 0.0}},
        {12.0, {10.0, 2.0}, {10.0, 2.0}},  {14.0, {10.0, 4.0}, {10.0, 4.0}},
        // The closing piece runs back up the left side.
        {26.0, {0.0, 2.0}, {0.0, 4.0}},    {28.0, {0.0, 0.0}, {0.0, 4.0}},
        {33.0, {5.0, 0.0}, {0.0, 4.0}},    {-2.0, {0.0, 2.0}, {0.0, 0.0}},
        {-30.0, {0.0, 2.0}, {0.0, 0.0}},
    };
    // The open path gets a tree of its own because box sets the current scene, and closed is still
    // sampled in the loop below.
    SceneTree other;
    const Path2D* open = box(other, false);
    EXPECT_DOUBLE_EQ(open->get_length(), 24.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        expect_near(closed->sample(c.distance), c.closed_at);
        expect_near(open->sample(c.distance), c.open_at);
    }
}

TEST(Path2D, EmptyAndDegenerateWaysAndNonFiniteDistancesStayPut) {
    SceneTree tree;
    Path2D* path = box(tree);
    // Neither NaN nor infinity has a remainder by the length, so wrap answers with the start.
    EXPECT_DOUBLE_EQ(path->wrap(std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_DOUBLE_EQ(path->wrap(std::numeric_limits<double>::infinity()), 0.0);
    path->set_points({}, true);
    expect_near(path->sample(3.0), {0.0, 0.0});
    path->set_points({{2.0, 3.0}}, true);
    // With a length of zero there is nothing to wrap by, and any distance has to give the single
    // point.
    EXPECT_DOUBLE_EQ(path->get_length(), 0.0);
    expect_near(path->sample(7.0), {2.0, 3.0});
}

TEST(PathFollow2D, RidesItsPathLoopingCarriesItsChildrenAndFollowsAShift) {
    SceneTree tree;
    Path2D* path = box(tree);
    auto* follower = path->add_child(std::make_unique<PathFollow2D>());
    auto* rider = follower->add_child(std::make_unique<Node2D>("Rider"));
    follower->set_offset(12.0);
    expect_near(rider->get_global_position(), {10.0, 2.0});
    // Round past the start, by any amount.
    follower->move_by(20.0);
    // 12 + 20 = 32, which is 4 past one full round.
    EXPECT_DOUBLE_EQ(follower->get_offset(), 4.0);
    expect_near(rider->get_global_position(), {4.0, 0.0});
    follower->move_by(-6.0);
    // 4 - 6 = -2, which wraps backwards to 26.
    EXPECT_DOUBLE_EQ(follower->get_offset(), 26.0);
    // The way laid higher takes the rider with it once it looks again.
    path->shift({0.0, -8.0});
    follower->refresh();
    // Offset 26 was at (0, 2), and the shift of -8 takes it to (0, -6).
    expect_near(rider->get_global_position(), {0.0, -6.0});
    EXPECT_DOUBLE_EQ(path->get_length(), 28.0);
}
