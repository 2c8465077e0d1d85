/*
 * Checks the questions asked of the physics world directly: rays, points and shapes, and the
 * PhysicsServer step that drives the world of a tree. Bodies, tile maps and areas are set up
 * through PhysicsScene, and results come back as nodes, so callers can go on to ask for their
 * groups. Forced rays and world queries must reflect moves, reparenting and layer changes at once,
 * while an enabled ray refreshes at the step. PhysicsWorld::of makes the world of a tree on first
 * use, whereas find only looks for it.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/PhysicsServer.h"
#include "engine/physics/RayCast.h"
#include "engine/physics/TransformLog.h"

using namespace qm;
using namespace qm::test;

TEST(RayCast, FindsTheNearestColliderWithItsGroupsOnDemand) {
    PhysicsScene s;
    KinematicBody* player = s.mover({0.0, 0.0});
    auto* ray = player->add_child(std::make_unique<RayCast>("FacingChecker"));
    ray->set_cast_to({30.0, 0.0});
    auto* far = s.wall({28.0, 0.0}, {2.0, 10.0});
    far->add_to_group("Fence");

    // The ray is not enabled and no step runs here, so its result changes only when it is forced.
    ray->force_raycast_update();
    ASSERT_TRUE(ray->is_colliding()) << "the player's own body is passed over";
    EXPECT_EQ(ray->get_collider(), far);
    EXPECT_TRUE(ray->get_collider()->is_in_group("Fence"));
    // The wall reaches 2 to each side of 28, so its near face is at 26.
    EXPECT_NEAR(ray->get_collision_point().x, 26.0, 1e-9);
    EXPECT_NEAR(ray->get_collision_normal().x, -1.0, 1e-9);

    // Something set down this very frame is seen without waiting for a step.
    auto* near = s.wall({12.0, 0.0}, {2.0, 10.0});
    near->add_to_group("OceanSurface");
    ray->force_raycast_update();
    EXPECT_EQ(ray->get_collider(), near);

    near->set_collision_layer(0b10);
    ray->force_raycast_update();
    EXPECT_EQ(ray->get_collider(), far) << "off the ray's mask";
    // The ray's mask now takes in the near wall again, so the exception alone must be what hides
    // it.
    ray->set_collision_mask_bit(1, true);
    ray->add_exception(near);
    ray->force_raycast_update();
    EXPECT_EQ(ray->get_collider(), far);

    ray->set_exclude_parent_body(false);
    ray->force_raycast_update();
    EXPECT_EQ(ray->get_collider(), player);
    // The ray starts at the player's centre, within the shape. No face is crossed there, so the
    // point is the ray's start and the normal is zero.
    EXPECT_EQ(ray->get_collision_point(), player->get_position()) << "hit from inside at its start";
    EXPECT_EQ(ray->get_collision_normal(), Vector2{});
    // Now a shape around the start is ignored, and the near wall is still an exception, so the ray
    // carries on to the far one.
    ray->set_hit_from_inside(false);
    ray->force_raycast_update();
    EXPECT_EQ(ray->get_collider(), far);
}

TEST(RayCast, EnabledRaysFollowTheStepAndSeeTileMaps) {
    PhysicsScene s;
    auto* ray = s.scene->add_child(std::make_unique<RayCast>());
    ray->set_position({8.0, -40.0});
    ray->set_cast_to({0.0, 80.0});
    auto* water = s.scene->add_child(std::make_unique<FakeTiles>("Water"));
    water->add_to_group("OceanSurface");
    water->set_cell(0, 0);
    s.step();
    EXPECT_FALSE(ray->is_colliding()) << "a disabled ray only moves when forced";
    ray->set_enabled(true);
    s.step();
    ASSERT_EQ(ray->get_collider(), water);
    // The ray runs down from y = -40 to 40 and meets the top of cell (0, 0) at y = 0.
    EXPECT_NEAR(ray->get_collision_point().y, 0.0, 1e-9);
    ray->set_collide_with_areas(true);
    ray->set_collide_with_bodies(false);
    s.area({8.0, -20.0}, Shape2D::circle(4.0));
    s.step();
    ASSERT_TRUE(ray->is_colliding());
    // The top of the circle is at -20 - 4 = -24. The water is no longer a candidate, since bodies
    // are switched off.
    EXPECT_NEAR(ray->get_collision_point().y, -24.0, 1e-9);
}

TEST(PhysicsWorld, PointQueryListsEveryBodyThereWithItsGroupsOldestFirst) {
    PhysicsScene s;
    auto* water = s.scene->add_child(std::make_unique<FakeTiles>("Water"));
    water->add_to_group("OceanSurface");
    for (int x = 0; x < 4; ++x) water->set_cell(x, 0);
    auto* bridge = s.add<StaticBody>(s.scene, {24.0, 8.0}, Shape2D::rectangle({8.0, 8.0}), "Bridge");
    bridge->add_to_group("BridgeSurface");
    bridge->set_collision_layer(1u << 5);
    s.area({24.0, 8.0}, Shape2D::circle(4.0));

    PhysicsWorld& w = s.world();
    // The map has four cells but is listed once, as the map node; cells are not results of their
    // own.
    EXPECT_EQ(w.intersect_point({4.0, 8.0}), std::vector<Node*>{water});
    const std::vector<Node*> on_bridge = w.intersect_point({24.0, 8.0});
    // The bridge is on bit 5 only, so a default query is not limited to bit 0. The area at the
    // same spot is left out unless asked for.
    ASSERT_EQ(on_bridge, (std::vector<Node*>{water, bridge}));
    EXPECT_TRUE(on_bridge[1]->is_in_group("BridgeSurface"));
    // x = 32 is the bridge's right edge, 24 + 8, and also the seam between two water cells. The
    // edge counts for the bridge, and the map still appears just once.
    EXPECT_EQ(w.intersect_point({32.0, 8.0}).size(), 2u) << "edges count";
    EXPECT_TRUE(w.intersect_point({80.0, 8.0}).empty());

    PhysicsQuery water_only;
    water_only.collision_mask = 1;
    EXPECT_EQ(w.intersect_point({24.0, 8.0}, water_only), std::vector<Node*>{water});
    PhysicsQuery with_areas;
    with_areas.collide_with_areas = true;
    with_areas.exclude = {water};
    // With the water excluded, the two left are the bridge and the area.
    EXPECT_EQ(w.intersect_point({24.0, 8.0}, with_areas).size(), 2u);
}

TEST(PhysicsWorld, ShapeQueryFindsWhatItsInsideOverlaps) {
    PhysicsScene s;
    auto* rock = s.add<StaticBody>(s.scene, {0.0, 0.0}, Shape2D::circle(4.0), "Rock");
    s.add<StaticBody>(s.scene, {40.0, 0.0}, Shape2D::circle(4.0), "Far");
    Transform2D at;
    at.origin = {6.0, 0.0};
    // The left edge of the box is at 6 - 2.5 = 3.5, half a pixel inside the circle of radius 4.
    EXPECT_EQ(s.world().intersect_shape(Shape2D::rectangle({2.5, 2.5}), at), std::vector<Node*>{rock});
    at.origin = {6.5, 0.0};
    // At 6.5 the edge is exactly at 4. Shape queries leave out mere contact, unlike point queries,
    // which count edges.
    EXPECT_TRUE(s.world().intersect_shape(Shape2D::rectangle({2.5, 2.5}), at).empty()) << "touching is not overlapping";
    // A default-made shape has no extent to overlap with and finds nothing.
    EXPECT_TRUE(s.world().intersect_shape(Shape2D{}, at).empty());
}

TEST(PhysicsWorld, AFreshTreeTakesInWhatItAlreadyHolds) {
    SceneTree tree;
    auto* level = tree.get_root()->add_child(std::make_unique<Node2D>("Level"));
    auto* tiles = level->add_child(std::make_unique<FakeTiles>());
    tiles->set_cell(0, 0);
    // No collision object yet: the world is made by the query and finds the map.
    EXPECT_EQ(PhysicsWorld::find(tree), nullptr);
    // Making the world late must not lose nodes that joined the tree before it; it has to gather
    // them when it is created.
    EXPECT_EQ(PhysicsWorld::of(tree).intersect_point({8.0, 8.0}), std::vector<Node*>{tiles});
    // Asking again gives the same world, not a second one.
    EXPECT_EQ(PhysicsWorld::find(tree), &PhysicsWorld::of(tree));
}

TEST(PhysicsWorld, AReparentedBodyIsFoundWhereItsNewParentTakesIt) {
    PhysicsScene s;
    auto* boat = s.scene->add_child(std::make_unique<Node2D>("Boat"));
    boat->set_position({100.0, 0.0});
    StaticBody* crate = s.wall({0.0, 0.0}, {4.0, 4.0});
    // The crate keeps its local position (0, 0), so under the boat it lands at (100, 0).
    crate->reparent(boat);
    EXPECT_TRUE(s.world().intersect_point({0.0, 0.0}).empty());
    EXPECT_EQ(s.world().intersect_point({100.0, 0.0}), std::vector<Node*>{crate});
    boat->set_position({200.0, 0.0});
    EXPECT_EQ(s.world().intersect_point({200.0, 0.0}), std::vector<Node*>{crate});
    // Moving a node two levels up counts as well: (200, 0) shifted by 50 in y.
    s.scene->set_position({0.0, 50.0});
    EXPECT_EQ(s.world().intersect_point({200.0, 50.0}), std::vector<Node*>{crate});
}

TEST(PhysicsServer, StepsTheWorldOfTheTree) {
    PhysicsScene s;
    Area* area = s.area({0.0, 0.0}, Shape2D::circle(10.0));
    s.add<StaticBody>(s.scene, {0.0, 0.0}, Shape2D::circle(2.0), "Rock");
    PhysicsServer server;
    server.physics_step(s.tree, 0.5);
    EXPECT_EQ(area->get_overlapping_bodies().size(), 1u);
    // The world keeps the delta it was last stepped with.
    EXPECT_DOUBLE_EQ(s.world().get_step_delta(), 0.5);
    SceneTree empty;
    server.physics_step(empty, 0.5);
    // Stepping must look the world up without creating it, so trees without physics cost nothing.
    EXPECT_EQ(PhysicsWorld::find(empty), nullptr) << "no world is made for a tree without physics";
}

TEST(PhysicsWorld, MoreMovesThanTheRecordHoldsStillLeaveEveryShapeInPlace) {
    PhysicsScene s;
    StaticBody* a = s.wall({0.0, 0.0}, {2.0, 2.0});
    StaticBody* b = s.wall({50.0, 0.0}, {2.0, 2.0});
    // This first query makes the world place both walls, so there are old positions that could go
    // stale.
    EXPECT_EQ(s.world().intersect_point({0.0, 0.0}), std::vector<Node*>{a});
    // The bound is inclusive, giving CAPACITY + 1 moves, one more than the record holds. i % 7
    // differs from one pass to the next, so each pass is a real move.
    for (uint64_t i = 0; i <= TransformLog::CAPACITY; ++i) a->set_position({static_cast<double>(i % 7), 100.0});
    // The second wall moves once, after the overflow, so its change must not be lost among the
    // many moves of the first.
    b->set_position({50.0, 100.0});
    EXPECT_TRUE(s.world().intersect_point({0.0, 0.0}).empty());
    // The last pass has i = CAPACITY, which gives the final x of CAPACITY % 7.
    EXPECT_EQ(s.world().intersect_point({static_cast<double>(TransformLog::CAPACITY % 7), 100.0}), std::vector<Node*>{a});
    EXPECT_EQ(s.world().intersect_point({50.0, 100.0}), std::vector<Node*>{b});
}
