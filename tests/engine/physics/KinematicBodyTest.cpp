/*
 * Checks how a KinematicBody moves against walls, slopes, tiles and other movers. The tests place
 * shapes in a PhysicsScene, call move_and_slide, move_and_collide or test_move, and compare the
 * resulting position, leftover velocity and recorded hits with worked geometry. No test here calls
 * step(): a move has to see the current transforms, layers, tile cells and disabled shapes by
 * itself. Slide hits belong to the latest move_and_slide and are replaced by the next one.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"

using namespace qm;
using namespace qm::test;

namespace {

// A blocked body stops this far short of the surface, so the expected resting positions are the
// contact position minus this margin.
constexpr double kMargin = KinematicBody::DEFAULT_SAFE_MARGIN;

}  // namespace

TEST(KinematicBody, SlidesAlongAWallAndKeepsTheVelocityAlongIt) {
    PhysicsScene s;
    // Walls take half extents: 30 - 10 = 20 for the left face.
    StaticBody* wall = s.wall({30.0, 0.0}, {10.0, 100.0});  // left face at x = 20
    KinematicBody* body = s.mover({0.0, 0.0});              // right face at x = 4

    // The delta of 1.0 turns the velocity straight into pixels. The right face at 4 has 16 to go
    // before the wall, and the motion left over after the hit goes on along y, which still covers
    // its full 30.
    const Vector2 left = body->move_and_slide({30.0, 30.0}, 1.0);

    EXPECT_NEAR(body->get_position().x, 16.0 - kMargin, 1e-6);
    EXPECT_NEAR(body->get_position().y, 30.0, 1e-6);
    EXPECT_NEAR(left.x, 0.0, 1e-9);
    EXPECT_NEAR(left.y, 30.0, 1e-9);
    ASSERT_EQ(body->get_slide_count(), 1u);
    const KinematicCollision* hit = body->get_slide_collision(0);
    EXPECT_EQ(hit->get_collider(), wall);
    EXPECT_NEAR(hit->normal.x, -1.0, 1e-9);
    // The contact point lies on the wall's face at 20, not at the edge of the body, which stops a
    // margin short of it.
    EXPECT_NEAR(hit->position.x, 20.0, 1e-6);
    EXPECT_TRUE(body->is_on_wall());
}

TEST(KinematicBody, HeadOnIntoAWallLeavesNoVelocityAndStaysClear) {
    PhysicsScene s;
    s.wall({30.0, 0.0}, {10.0, 100.0});
    KinematicBody* body = s.mover({0.0, 0.0});
    for (int i = 0; i < 30; ++i) {
        const Vector2 left = body->move_and_slide({120.0, 0.0});
        // The default delta is 1/60, so each call moves 2 pixels and the 16 pixel gap is closed
        // after about 8 calls. From step 11 on the body is at rest, and the returned velocity must
        // be exactly zero, with no jitter.
        if (i > 10) {
            EXPECT_EQ(left, Vector2{}) << "step " << i;
        }
    }
    EXPECT_NEAR(body->get_position().x, 16.0 - kMargin, 1e-6);
    // Resting a margin away must not count as contact for motion along the face, or the body would
    // stick to walls.
    EXPECT_FALSE(body->test_move({0.0, 50.0})) << "free to slide along the face";
    EXPECT_TRUE(body->test_move({1.0, 0.0}));
}

TEST(KinematicBody, StopsInAnInsideCorner) {
    PhysicsScene s;
    s.wall({30.0, 0.0}, {10.0, 100.0});  // x >= 20
    s.wall({0.0, 30.0}, {100.0, 10.0});  // y >= 20
    KinematicBody* body = s.mover({0.0, 0.0});
    // Each call asks for 200/60, about 3.3 pixels, on both axes, so the corner is reached within 5
    // calls. The rest keep pressing into both walls and must neither push through nor bounce
    // between them.
    for (int i = 0; i < 60; ++i) body->move_and_slide({200.0, 200.0});
    EXPECT_NEAR(body->get_position().x, 16.0 - kMargin, 1e-6);
    EXPECT_NEAR(body->get_position().y, 16.0 - kMargin, 1e-6);
}

TEST(KinematicBody, SlidesUpASlopedPolygon) {
    PhysicsScene s;
    // A ramp whose face runs from (20, 40) up to (60, 0): moving right climbs it.
    s.add<StaticBody>(s.scene, {0.0, 0.0}, Shape2D::convex_polygon({{20.0, 40.0}, {60.0, 0.0}, {60.0, 40.0}}));
    KinematicBody* body = s.mover({0.0, 36.0}, Shape2D::circle(4.0));
    // The face lies on the line x + y = 60. The circle meets it when (60 - 36 - x) / sqrt(2) = 4,
    // near x = 18.3, which leaves about 21.7 of the motion to be turned up the slope.
    body->move_and_slide({40.0, 0.0}, 1.0);
    ASSERT_GE(body->get_slide_count(), 1u);
    const Vector2 n = body->get_slide_collision(0)->normal;
    // The normal points out of the ramp, up and to the left, as y grows downwards.
    EXPECT_NEAR(n.x, -std::sqrt(0.5), 1e-6);
    EXPECT_NEAR(n.y, -std::sqrt(0.5), 1e-6);
    EXPECT_LT(body->get_position().y, 36.0) << "pushed up the slope";
    EXPECT_GT(body->get_position().x, 20.0 - 4.0);
}

// A mover of each shape runs along a floor of separate tile cells while pressing into it:
// the seams between cells must never catch it.
class SlideAlongTiles : public ::testing::TestWithParam<Shape2D> {};

TEST_P(SlideAlongTiles, RunsTheFullLengthOfACellFloorWithoutCatchingOnSeams) {
    PhysicsScene s;
    auto* tiles = s.scene->add_child(std::make_unique<FakeTiles>());
    for (int x = -2; x < 30; ++x) tiles->set_cell(x, 1);  // the floor's top is y = 16
    KinematicBody* body = s.mover({8.0, 0.0}, GetParam());
    // Ten calls of about 3.3 pixels cover 33, more than the gap below any of the shapes, so each
    // ends up resting on the floor.
    for (int i = 0; i < 10; ++i) body->move_and_slide({0.0, 200.0});  // settle on the floor
    // The resting height depends on the shape, so it is measured here and not computed.
    const double rest_y = body->get_position().y;
    for (int i = 0; i < 120; ++i) {
        // Each call goes 2 pixels right and presses 1 pixel down. The floor takes away the
        // downward part; a loss in x would mean a cell's side face was hit at a seam. The
        // assertion ends the run at the first such catch, so the message gives the place.
        const Vector2 left = body->move_and_slide({120.0, 60.0});
        ASSERT_NEAR(left.x, 120.0, 1e-6) << "caught at x = " << body->get_position().x;
        ASSERT_NEAR(left.y, 0.0, 1e-9);
    }
    // 120 calls of 2 pixels make 240. The path from 8 to 248 crosses a seam every 16 pixels and
    // stays on the floor, which runs from -32 to 480.
    EXPECT_NEAR(body->get_position().x, 8.0 + 240.0, 1e-6);
    EXPECT_NEAR(body->get_position().y, rest_y, 1e-9);
    ASSERT_GE(body->get_slide_count(), 1u);
    EXPECT_EQ(body->get_slide_collision(0)->get_collider(), tiles) << "cells report the tile map";
}

// Flat-bottomed shapes with corners and round-bottomed ones meet a seam differently, so each value
// runs the whole test on its own.
INSTANTIATE_TEST_SUITE_P(Shapes, SlideAlongTiles,
                         ::testing::Values(Shape2D::rectangle({5.0, 3.0}), Shape2D::circle(4.0),
                                           Shape2D::capsule(3.0, 4.0),
                                           Shape2D::convex_polygon({{-4.0, -2.0}, {0.0, -5.0}, {4.0, -2.0},
                                                                    {3.0, 4.0}, {-3.0, 4.0}})));

TEST(KinematicBody, TileCellsSetOrClearedCountAtOnce) {
    PhysicsScene s;
    auto* tiles = s.scene->add_child(std::make_unique<FakeTiles>());
    KinematicBody* body = s.mover({8.0, 8.0});
    EXPECT_FALSE(body->test_move({16.0, 0.0}));
    // Cell (1, 0) spans 16 to 32 in x. The body's right face at 12 would move to 28, into the
    // cell, and this is seen without a step.
    tiles->set_cell(1, 0);
    EXPECT_TRUE(body->test_move({16.0, 0.0}));
    tiles->set_layer(0);
    EXPECT_FALSE(body->test_move({16.0, 0.0})) << "a map on no layer is passed through";
}

TEST(KinematicBody, LayersAndMasksChangedAtRunTime) {
    constexpr int kBridges = 5;
    PhysicsScene s;
    StaticBody* wall = s.wall({30.0, 0.0}, {10.0, 100.0});
    KinematicBody* body = s.mover({0.0, 0.0});
    // The layer is emptied first, so bit 5 alone decides whether the wall is seen.
    wall->set_collision_layer(0);
    wall->set_collision_layer_bit(kBridges, true);
    EXPECT_FALSE(body->test_move({40.0, 0.0})) << "the mask (bit 0) does not see bit 5";
    body->set_collision_mask_bit(kBridges, true);
    EXPECT_TRUE(body->test_move({40.0, 0.0}));
    // Clearing one mask bit must leave the others as they were.
    body->set_collision_mask_bit(0, false);
    EXPECT_TRUE(body->get_collision_mask_bit(kBridges));
    EXPECT_FALSE(body->get_collision_mask_bit(0));
    wall->set_collision_layer_bit(kBridges, false);
    EXPECT_FALSE(body->test_move({40.0, 0.0}));
    // Only the mover's mask counts: the wall's own mask plays no part.
    wall->set_collision_layer_bit(kBridges, true);
    // With the wall's mask at zero the move is still blocked, since the mover's mask is compared
    // with the wall's layer.
    wall->set_collision_mask(0);
    EXPECT_TRUE(body->test_move({40.0, 0.0}));
}

TEST(KinematicBody, BitsOutsideTheSetAreRefused) {
    KinematicBody body;
    // The valid bits are 0 to 31, so 32 and -1 lie just past either end. Shifting a 32-bit value
    // by such an amount is undefined in C++, so they are ignored, and reading an out-of-range bit
    // gives false.
    body.set_collision_mask_bit(32, true);
    body.set_collision_mask_bit(-1, true);
    EXPECT_EQ(body.get_collision_mask(), CollisionObject::DEFAULT_MASK);
    EXPECT_FALSE(body.get_collision_mask_bit(40));
}

TEST(KinematicBody, DisabledShapesTakeNoPart) {
    PhysicsScene s;
    StaticBody* wall = s.wall({30.0, 0.0}, {10.0, 100.0});
    KinematicBody* body = s.mover({0.0, 0.0});
    PhysicsScene::shape_of(wall)->set_disabled(true);
    // Toggling a shape counts for the very next query, in both directions.
    EXPECT_FALSE(body->test_move({40.0, 0.0}));
    PhysicsScene::shape_of(wall)->set_disabled(false);
    EXPECT_TRUE(body->test_move({40.0, 0.0}));
    // A mover whose own shape is off walks through everything (free movement).
    PhysicsScene::shape_of(body)->set_disabled(true);
    body->move_and_slide({60.0, 0.0}, 1.0);
    // The wall's near face is at 20, so arriving at exactly 60 shows that nothing was tested on
    // the way, not even the margin.
    EXPECT_EQ(body->get_position(), (Vector2{60.0, 0.0}));
    EXPECT_EQ(body->get_slide_count(), 0u);
}

TEST(KinematicBody, MovingAStaticBodyByItsTransformIsSeen) {
    PhysicsScene s;
    StaticBody* wall = s.wall({30.0, 0.0}, {10.0, 10.0});
    KinematicBody* body = s.mover({0.0, 0.0});
    EXPECT_TRUE(body->test_move({40.0, 0.0}));
    wall->set_position({30.0, 100.0});
    EXPECT_FALSE(body->test_move({40.0, 0.0}));
    // Moving a parent moves the shapes under it too.
    s.scene->set_position({0.0, -100.0});
    // The scene's shift carries the wall back to y = 100 - 100 = 0. The body is set in global
    // coordinates, so it is level with the wall whatever its own parent's position.
    body->set_global_position({0.0, 0.0});
    EXPECT_TRUE(body->test_move({40.0, 0.0}));
}

TEST(KinematicBody, IsPushedOutOfAnOverlapBeforeMoving) {
    PhysicsScene s;
    StaticBody* wall = s.wall({30.0, 0.0}, {10.0, 100.0});
    KinematicBody* body = s.mover({18.0, 0.0});  // 2 pixels into the wall
    // The motion runs parallel to the wall and would hit nothing by itself; the overlap the body
    // starts in is what gets reported.
    const std::optional<KinematicCollision> hit = body->move_and_collide({0.0, 5.0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->get_collider(), wall);
    EXPECT_NEAR(hit->normal.x, -1.0, 1e-9);
    // The body is first pushed from 18 back to the resting place beside the wall, and then still
    // makes its whole move of 5 in y.
    EXPECT_NEAR(body->get_position().x, 16.0 - kMargin, 1e-6);
    EXPECT_NEAR(body->get_position().y, 5.0, 1e-9);
}

TEST(KinematicBody, TestOnlyMovesNothingAndExceptionsPassThrough) {
    PhysicsScene s;
    StaticBody* wall = s.wall({30.0, 0.0}, {10.0, 100.0});
    KinematicBody* body = s.mover({0.0, 0.0});
    // The second argument asks for a dry run: the hit is worked out in full but the body stays
    // where it is.
    const std::optional<KinematicCollision> hit = body->move_and_collide({40.0, 0.0}, true);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->travel.x, 16.0 - kMargin, 1e-6);
    // Travel and remainder add up to the motion asked for: (16 - margin) + (24 + margin) = 40.
    EXPECT_NEAR(hit->remainder.x, 24.0 + kMargin, 1e-6);
    EXPECT_EQ(body->get_position(), Vector2{});
    body->add_collision_exception_with(wall);
    EXPECT_FALSE(body->test_move({40.0, 0.0}));
    body->remove_collision_exception_with(wall);
    EXPECT_TRUE(body->test_move({40.0, 0.0}));
}

TEST(KinematicBody, MoversStopAtEachOtherAndIgnoreAreas) {
    PhysicsScene s;
    KinematicBody* a = s.mover({0.0, 0.0});
    KinematicBody* b = s.mover({20.0, 0.0});
    // The area lies right in the path, from 8 to 12, and must not stop the mover.
    s.area({10.0, 0.0}, Shape2D::rectangle({2.0, 50.0}));
    a->move_and_slide({30.0, 0.0}, 1.0);
    // The other mover's left face is at 20 - 4 = 16, and 16 - 4 = 12 is where the two would touch.
    EXPECT_NEAR(a->get_position().x, 12.0 - kMargin, 1e-6);
    EXPECT_EQ(a->get_slide_collision(0)->get_collider(), b);
    EXPECT_EQ(b->get_position(), (Vector2{20.0, 0.0})) << "nothing pushes a kinematic body";
}

TEST(KinematicBody, AColliderFreedAfterTheHitReadsAsNull) {
    PhysicsScene s;
    StaticBody* wall = s.wall({30.0, 0.0}, {10.0, 100.0});
    KinematicBody* body = s.mover({0.0, 0.0});
    body->move_and_slide({30.0, 0.0}, 1.0);
    ASSERT_EQ(body->get_slide_collision(0)->get_collider(), wall);
    wall->free();
    // The record of the hit outlives the collider, so anyone who reads it later must allow for
    // null.
    EXPECT_EQ(body->get_slide_collision(0)->get_collider(), nullptr);
    body->move_and_slide({30.0, 0.0}, 1.0);
    // The new move meets nothing, and the old hit is dropped with it.
    EXPECT_EQ(body->get_slide_count(), 0u);
}

TEST(KinematicBody, OutsideATreeItMovesFreely) {
    KinematicBody body;
    body.add_child(std::make_unique<CollisionShape>("Shape", Shape2D::circle(3.0)));
    // Without a tree there is no world to collide with, so the velocity comes back unchanged. The
    // default delta of 1/60 makes 60 into one pixel.
    EXPECT_EQ(body.move_and_slide({60.0, 0.0}), (Vector2{60.0, 0.0}));
    EXPECT_NEAR(body.get_position().x, 1.0, 1e-12);
}
