/*
 * Checks which enter and exit signals an Area sends, when it sends them, and what its overlap
 * lists hold afterwards. The tests build a PhysicsScene, attach an AreaLog, change something and
 * call step(). The log reads "+Name" for an entry and "-Name" for an exit, and take() empties it,
 * so each check covers just what happened since the one before. Most changes show at the next
 * step, while switching monitoring off or freeing a node reports exits at once. The last test
 * covers SoftCollision, which also needs a step before it sees its neighbour.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/SoftCollision.h"

using namespace qm;
using namespace qm::test;

using Events = std::vector<std::string>;

TEST(Area, ReportsBodiesComingInAndGoingOutAtTheStep) {
    PhysicsScene s;
    Area* area = s.area({0.0, 0.0}, Shape2D::circle(10.0));
    AreaLog log(*area);
    // Rectangles are given by half extents: this body reaches 4 to each side, so its left edge
    // starts at 36, well outside the circle of radius 10.
    KinematicBody* body = s.add<KinematicBody>(s.scene, {40.0, 0.0}, Shape2D::rectangle({4.0, 4.0}), "Body");
    s.step();
    EXPECT_EQ(log.take(), Events{});

    // The left edge is now at 12 - 4 = 8, inside the radius of 10.
    body->set_position({12.0, 0.0});
    EXPECT_EQ(log.take(), Events{}) << "nothing is sent between steps";
    s.step();
    EXPECT_EQ(log.take(), Events{"+Body"});
    EXPECT_EQ(area->get_overlapping_bodies(), std::vector<Node*>{body});
    EXPECT_TRUE(area->overlaps_body(body));
    s.step();
    EXPECT_EQ(log.take(), Events{}) << "staying inside sends nothing";

    body->set_position({14.0, 0.0});  // touching the edge only
    // At 14 the left edge is at 14 - 4 = 10, exactly on the circle. Mere contact is not an
    // overlap, so this counts as leaving.
    s.step();
    EXPECT_EQ(log.take(), Events{"-Body"});
    EXPECT_TRUE(area->get_overlapping_bodies().empty());
}

TEST(Area, SeesTileMapsAndKeepsTheOrderThingsCameIn) {
    PhysicsScene s;
    // The area spans -22 to 38 on both axes and so covers the rock, the stump and cell (0, 0),
    // which runs from 0 to 16.
    Area* area = s.area({8.0, 8.0}, Shape2D::rectangle({30.0, 30.0}));
    AreaLog log(*area);
    s.add<StaticBody>(s.scene, {0.0, 0.0}, Shape2D::circle(3.0), "Rock");
    auto* tiles = s.scene->add_child(std::make_unique<FakeTiles>("Water"));
    tiles->set_cell(0, 0);
    s.step();
    EXPECT_EQ(log.take(), (Events{"+Rock", "+Water"}));
    s.add<StaticBody>(s.scene, {4.0, 0.0}, Shape2D::circle(3.0), "Stump");
    s.step();
    EXPECT_EQ(log.take(), Events{"+Stump"});
    ASSERT_EQ(area->get_overlapping_bodies().size(), 3u);
    // The list keeps order of arrival: Rock, Water, Stump. The later body does not move the tile
    // map from place 1.
    EXPECT_EQ(area->get_overlapping_bodies()[1], tiles);
    // The map node stays in the tree; clearing the one cell that overlapped is enough for it to
    // leave the area.
    tiles->set_cell(0, 0, false);
    s.step();
    EXPECT_EQ(log.take(), Events{"-Water"});
}

TEST(Area, SwitchedOnItReportsWhatIsAlreadyInside) {
    PhysicsScene s;
    s.add<StaticBody>(s.scene, {0.0, 0.0}, Shape2D::rectangle({4.0, 4.0}), "Crate");
    auto made = std::make_unique<Area>("Late");
    // Monitoring is turned off before the area joins the tree, so there is no step at which it
    // could have noticed the crate.
    made->set_monitoring(false);
    made->add_child(std::make_unique<CollisionShape>("Shape", Shape2D::circle(8.0)));
    Area* area = s.scene->add_child(std::move(made));
    AreaLog log(*area);
    s.step();
    EXPECT_EQ(log.take(), Events{});
    EXPECT_TRUE(area->get_overlapping_bodies().empty());

    // Turning monitoring on sends nothing by itself; the crate is reported by the following step
    // as if it had just come in.
    area->set_monitoring(true);
    s.step();
    EXPECT_EQ(log.take(), Events{"+Crate"});

    area->set_monitoring(false);
    EXPECT_EQ(log.take(), Events{"-Crate"}) << "switching off reports at once";
    EXPECT_TRUE(area->get_overlapping_bodies().empty());
    // The exit was already sent by the switch, so the step must not send it a second time.
    s.step();
    EXPECT_EQ(log.take(), Events{});
    area->set_monitoring(true);
    s.step();
    EXPECT_EQ(log.take(), Events{"+Crate"});
}

TEST(Area, AnAreaAddedOverABodyReportsItAtTheNextStep) {
    PhysicsScene s;
    s.add<StaticBody>(s.scene, {0.0, 0.0}, Shape2D::rectangle({4.0, 4.0}), "Crate");
    // This step runs before the area exists, so the crate is old news to the world when the area
    // arrives and must still be reported as an entry.
    s.step();
    Area* area = s.area({2.0, 0.0}, Shape2D::circle(3.0));
    AreaLog log(*area);
    s.step();
    EXPECT_EQ(log.take(), Events{"+Crate"});
}

TEST(Area, ABodyFreedInsideIsReportedGoneAtOnce) {
    PhysicsScene s;
    Area* first = s.area({0.0, 0.0}, Shape2D::circle(10.0));
    Area* second = s.area({0.0, 0.0}, Shape2D::circle(10.0));
    // The two areas cover each other. Unless both stop being monitorable, each would log the other
    // beside the fish.
    first->set_monitorable(false);
    second->set_monitorable(false);
    AreaLog log_a(*first);
    AreaLog log_b(*second);
    KinematicBody* body = s.add<KinematicBody>(s.scene, {0.0, 0.0}, Shape2D::circle(2.0), "Fish");
    s.step();
    ASSERT_EQ(log_a.take(), Events{"+Fish"});
    ASSERT_EQ(log_b.take(), Events{"+Fish"});

    body->queue_free();
    // The deletion queue is flushed without a step in between, so the exits below can only come
    // from the removal itself.
    s.tree.flush_deletions();
    EXPECT_EQ(log_a.take(), Events{"-Fish"});
    EXPECT_EQ(log_b.take(), Events{"-Fish"});
    EXPECT_TRUE(first->get_overlapping_bodies().empty());
    // The exit has been sent and the body is out of the list; a later step must not repeat it.
    s.step();
    EXPECT_EQ(log_a.take(), Events{});
}

TEST(Area, AnAreaLeavingReportsWhatWasInsideIt) {
    // A bridge taken down while the walker is on it must hand the walker its mask bit back.
    PhysicsScene s;
    auto* bridge = s.add<StaticBody>(s.scene, {0.0, 0.0}, Shape2D::rectangle({20.0, 8.0}), "Bridge");
    Area* check = s.area({0.0, 0.0}, Shape2D::capsule(6.0, 20.0), bridge);
    // The mask matches the layer given to the walker below. Both handlers cast the node they get
    // to KinematicBody without a check, so no other kind of node may match this mask.
    check->set_collision_mask(0b10);
    KinematicBody* walker = s.add<KinematicBody>(s.scene, {0.0, 0.0}, Shape2D::circle(3.0), "Walker");
    walker->set_collision_layer(0b10);
    check->body_entered.connect(bridge, [](Node* n) { static_cast<KinematicBody*>(n)->set_collision_mask_bit(0, false); });
    check->body_exited.connect(bridge, [](Node* n) { static_cast<KinematicBody*>(n)->set_collision_mask_bit(0, true); });
    s.step();
    ASSERT_FALSE(walker->get_collision_mask_bit(0));
    // Freeing the bridge takes its child area with it, and no step follows. The exit handler
    // therefore has to run during the teardown, or the walker would keep bit 0 cleared for good.
    bridge->free();
    EXPECT_TRUE(walker->get_collision_mask_bit(0));
}

TEST(Area, AreasSeeMonitorableAreasOnTheirMask) {
    PhysicsScene s;
    // The hitbox spans -6 to 6 and the hurtbox, a circle at x = 4, spans 0 to 8, so they overlap
    // throughout. What changes below is only whether the hitbox may see it.
    Area* hitbox = s.area({0.0, 0.0}, Shape2D::rectangle({6.0, 6.0}));
    Area* hurtbox = s.add<Area>(s.scene, {4.0, 0.0}, Shape2D::circle(4.0), "Hurtbox");
    AreaLog log(*hitbox);
    s.step();
    EXPECT_EQ(log.take(), Events{"+Hurtbox"});
    EXPECT_EQ(hitbox->get_first_overlapping_area(), hurtbox);
    // Areas and bodies are kept in separate lists; an area must not turn up among the bodies.
    EXPECT_TRUE(hitbox->get_overlapping_bodies().empty());

    hurtbox->set_monitorable(false);
    s.step();
    EXPECT_EQ(log.take(), Events{"-Hurtbox"});
    // Being monitorable again is not enough, as the mask 0b100 does not yet meet the hurtbox's
    // layer. Setting layer bit 2 below, which is 0b100, makes them match.
    hurtbox->set_monitorable(true);
    hitbox->set_collision_mask(0b100);
    s.step();
    EXPECT_EQ(log.take(), Events{}) << "not on the mask";
    hurtbox->set_collision_layer_bit(2, true);
    s.step();
    EXPECT_EQ(log.take(), Events{"+Hurtbox"});
    // An area without an active shape overlaps nothing, so disabling the shape reads as leaving.
    PhysicsScene::shape_of(hurtbox)->set_disabled(true);
    s.step();
    EXPECT_EQ(log.take(), Events{"-Hurtbox"});
}

TEST(Area, AHandlerFreeingTheOtherSideStopsItsLaterSignals) {
    PhysicsScene s;
    Area* first = s.area({0.0, 0.0}, Shape2D::circle(10.0));
    Area* second = s.area({0.0, 0.0}, Shape2D::circle(10.0));
    first->set_monitorable(false);
    second->set_monitorable(false);
    s.add<StaticBody>(s.scene, {0.0, 0.0}, Shape2D::circle(2.0), "Pickup");
    // The handler frees the body in the middle of the step that reports it. The first area is told
    // first, and the second must then neither signal nor list a node that is gone.
    first->body_entered.connect([](Node* n) { n->free(); });
    AreaLog log(*second);
    s.step();
    EXPECT_TRUE(log.take().empty()) << "the pickup was gone before the second area heard of it";
    EXPECT_TRUE(second->get_overlapping_bodies().empty());
}

TEST(Area, NothingHappensWhileTheTreeIsPaused) {
    PhysicsScene s;
    Area* area = s.area({0.0, 0.0}, Shape2D::circle(10.0));
    AreaLog log(*area);
    s.add<StaticBody>(s.scene, {0.0, 0.0}, Shape2D::circle(2.0), "Rock");
    // The rock is put in place before the pause, so its entry is held back until the first step
    // after it and not lost.
    s.tree.set_paused(true);
    s.step();
    EXPECT_EQ(log.take(), Events{});
    s.tree.set_paused(false);
    s.step();
    EXPECT_EQ(log.take(), Events{"+Rock"});
}

TEST(Area, MovingWithItsBodyItFollows) {
    PhysicsScene s;
    KinematicBody* player = s.mover({0.0, 0.0});
    Area* reach = s.area({0.0, 0.0}, Shape2D::circle(6.0), player);
    reach->set_collision_mask(0b100);
    auto* chest = s.add<StaticBody>(s.scene, {40.0, 0.0}, Shape2D::rectangle({4.0, 4.0}), "Chest");
    // The chest is on a layer of its own, which the area sees through its mask; the player's mask
    // was left at its default, so the chest does not block the walk.
    chest->set_collision_layer(0b100);
    AreaLog log(*reach);
    s.step();
    EXPECT_EQ(log.take(), Events{});
    // The area moves as a child of the player: its right edge goes from 6 to 32 + 6 = 38, past the
    // chest's left edge at 40 - 4 = 36.
    player->move_and_slide({32.0, 0.0}, 1.0);
    s.step();
    EXPECT_EQ(log.take(), Events{"+Chest"});
}

TEST(SoftCollision, PushesAwayFromTheFirstOverlappingMover) {
    PhysicsScene s;
    auto* mine = s.add<SoftCollision>(s.scene, {0.0, 0.0}, Shape2D::circle(5.0), "Mine");
    s.add<SoftCollision>(s.scene, {3.0, 4.0}, Shape2D::circle(5.0), "Other");
    // Both shapes overlap from the start, but the result is empty until a step has looked for
    // overlaps.
    EXPECT_FALSE(mine->is_colliding());
    EXPECT_EQ(mine->get_push_vector(), Vector2{});
    s.step();
    EXPECT_TRUE(mine->is_colliding());
    // The push is the unit vector from the other centre to this one. The offset (3, 4) has length
    // 5, giving (-3/5, -4/5).
    EXPECT_NEAR(mine->get_push_vector().x, -0.6, 1e-12);
    EXPECT_NEAR(mine->get_push_vector().y, -0.8, 1e-12);
    // Unlike finding an overlap, disabling takes effect without waiting for a step.
    mine->set_disabled(true);
    EXPECT_FALSE(mine->is_colliding());
    EXPECT_EQ(mine->get_push_vector(), Vector2{});
}
