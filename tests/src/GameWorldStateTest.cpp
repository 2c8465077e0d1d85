/*
 * Tests the registry that maps grid cells to world objects: lookup, conflicts between ordinary and
 * important objects, items given back for destroyed constructions, rebuilding from the tree, and
 * moving. Thing stands in for a real object and counts its destructions, which shows both that the
 * registry destroyed it and that it did so once. Destruction is deferred to the next tree step, so
 * a destroyed object can still be inspected, and still holds its cells, until then. Dropped items
 * are read from the Items node that set-up places in the level.
 */
#include "GameWorldState.h"

#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "Objects/PickableObject.h"
#include "Utils/CellObject.h"
#include "Utils/GameUtils.h"
#include "engine/core/Node2D.h"

namespace qm::test {
namespace {

// A world object on the grid that counts how often it was destroyed.
class Thing : public Node2D, public CellObject {
public:
    // Joining the group here is what lets collect_objects find a Thing; add_object is given its
    // object directly.
    explicit Thing(std::string name, bool important_ = false, std::vector<Vector2i> extended_ = {})
        : Node2D(std::move(name)), important(important_), extended(std::move(extended_)) {
        add_to_group(GameWorldState::kObjectsGroup);
    }
    bool is_important() const override { return important; }
    const std::vector<Vector2i>& get_extended() const override { return extended; }
    Vector2 get_shifted() const override { return shifted; }
    // Counts first and then queues the deletion, so a test can read destructs until the tree is
    // stepped or the object is freed.
    void force_destruct() override {
        ++destructs;
        queue_free();
    }

    bool important;
    std::vector<Vector2i> extended;
    // Added to the position when objects are collected, for things whose cell is not the one at
    // their origin.
    Vector2 shifted;
    int destructs = 0;
};

class GameWorldStateTest : public ServicesFixture {
protected:
    // The pickable scene, the utilities and the Items container are all ready before a test can
    // make the registry drop anything.
    void SetUp() override {
        ServicesFixture::SetUp();
        PickableObject::register_scene();
        add(std::make_unique<GameUtils>());
        world = add(std::make_unique<GameWorldState>());
        level = tree->set_current_scene(std::make_unique<Node2D>("LevelGenerator"));
        items = level->add_child(std::make_unique<Node2D>("Items"));
        items->add_to_group("LevelItemsContainer");
    }

    // The position is set before the node enters the level. It matters just for collect_objects,
    // since add_object and move_object are told the cell.
    Thing* thing(const std::string& name, bool important = false, std::vector<Vector2i> extended = {},
                 Vector2 at = {}) {
        auto made = std::make_unique<Thing>(name, important, std::move(extended));
        made->set_position(at);
        return level->add_child(std::move(made));
    }
    // A child that is not a PickableObject would appear as null, but would still count towards the
    // size.
    std::vector<PickableObject*> drops() const {
        std::vector<PickableObject*> out;
        for (Node* n : items->get_children()) out.push_back(dynamic_cast<PickableObject*>(n));
        return out;
    }

    GameWorldState* world = nullptr;
    Node* level = nullptr;
    Node2D* items = nullptr;
};

TEST(WorldToMap, DividesByTheTileSizeRoundingDown) {
    struct Case {
        Vector2 pos;
        Vector2i cell;
    };
    // Tiles are 16 wide, and rounding goes towards minus infinity, not towards zero: -0.1 / 16 is
    // about -0.006 and gives -1, and -16.01 / 16 is just below -1 and gives -2. Truncating would
    // make the cells on both sides of zero run together.
    const Case cases[] = {
        {{-1, 15.9}, {-1, 0}}, {{16, 16}, {1, 1}},     {{0, 0}, {0, 0}},          {{15.99, 0}, {0, 0}},
        {{-0.1, -16}, {-1, -1}}, {{-16.01, 31.99}, {-2, 1}}, {{-32, -33}, {-2, -3}},
    };
    for (const Case& c : cases) EXPECT_EQ(GameWorldState::world_to_map(c.pos), c.cell) << c.pos.to_string();
}

TEST_F(GameWorldStateTest, TiesOnOneCellFollowTheImportantRules) {
    struct Case {
        bool earlier_important;
        bool later_important;
        bool later_wins;
        bool earlier_destroyed;
        bool later_destroyed;
    };
    // Two ordinary objects: the later one takes the cell and neither is destroyed. If the earlier
    // one is important it stays and the newcomer is destroyed, even when that is important too. An
    // important newcomer destroys an ordinary holder.
    const Case cases[] = {
        {false, false, true, false, false},
        {true, false, false, false, true},
        {true, true, false, false, true},
        {false, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.earlier_important) + std::to_string(c.later_important));
        // The cases share one cell, so the registry is emptied before each.
        world->clear_objects();
        Thing* earlier = thing("Earlier", c.earlier_important);
        Thing* later = thing("Later", c.later_important);
        world->add_object({3, 4}, earlier);
        world->add_object({3, 4}, later);
        EXPECT_EQ(world->get_object({3, 4}), c.later_wins ? later : earlier);
        EXPECT_EQ(earlier->destructs, c.earlier_destroyed ? 1 : 0);
        EXPECT_EQ(later->destructs, c.later_destroyed ? 1 : 0);
        earlier->free();
        later->free();
    }
}

TEST_F(GameWorldStateTest, ExtendedCellsAreRegisteredAndFreedObjectsAreNotFound) {
    // The further cells are offsets from the main one: (5, 5) with (1, 0) and (0, 1) also covers
    // (6, 5) and (5, 6).
    Thing* wide = thing("Wide", false, {{1, 0}, {0, 1}});
    world->add_object({5, 5}, wide);
    for (Vector2i cell : {Vector2i{5, 5}, Vector2i{6, 5}, Vector2i{5, 6}}) EXPECT_EQ(world->get_object(cell), wide);
    EXPECT_EQ(world->get_object({6, 6}), nullptr);
    EXPECT_EQ(world->get_object({4, 5}), nullptr);

    // Freed without telling the registry, so lookups must notice by themselves that the object is
    // gone.
    wide->free();
    for (Vector2i cell : {Vector2i{5, 5}, Vector2i{6, 5}, Vector2i{5, 6}}) EXPECT_EQ(world->get_object(cell), nullptr);
}

TEST_F(GameWorldStateTest, AnImportantObjectOnAFurtherCellStopsTheNewcomerOnce) {
    Thing* rock = thing("Rock", true);
    world->add_object({6, 5}, rock);
    Thing* wide = thing("Wide", false, {{1, 0}, {0, 1}});
    // Cells are taken in order: (5, 5) succeeds, (6, 5) meets the rock and destroys the newcomer,
    // and (5, 6) is never reached.
    world->add_object({5, 5}, wide);
    EXPECT_EQ(wide->destructs, 1);
    EXPECT_EQ(world->get_object({5, 5}), wide) << "cells taken before stay until it is freed";
    EXPECT_EQ(world->get_object({6, 5}), rock);
    EXPECT_EQ(world->get_object({5, 6}), nullptr);
    // A step of no time carries out the queued deletion without advancing any clock.
    tree->step(0.0);
    EXPECT_EQ(world->get_object({5, 5}), nullptr);
}

TEST_F(GameWorldStateTest, AConstructionDestroyedByTheRegistryGivesItsItemBackOnce) {
    Thing* well = thing("Well", true);
    world->add_object({2, -3}, well);
    Thing* fence = thing("Fence", false, {{1, 0}});
    // The meta value is the id of the item to give back when the registry destroys the object.
    fence->set_meta(GameWorldState::kConstructionMeta, "FNC01");
    world->add_object({2, -3}, fence);
    EXPECT_EQ(fence->destructs, 1);
    ASSERT_EQ(drops().size(), 1u);
    const PickableObject* back = drops()[0];
    EXPECT_EQ(back->item_id, "FNC01");
    EXPECT_EQ(back->count, 1);
    // Around the middle of the cell, at most 8 pixels each way.
    const Vector2 centre(2 * 16 + 8, -3 * 16 + 8);
    // The centre works out to (40, -40), so the drop lies between 32 and 48 across and between -48
    // and -32 down, within the bounds of cell (2, -3).
    EXPECT_LE(std::abs(back->get_global_position().x - centre.x), 8.0);
    EXPECT_LE(std::abs(back->get_global_position().y - centre.y), 8.0);

    // Two important newcomers meeting it on two cells destroy it only once.
    Thing* bench = thing("Bench", false, {{1, 0}});
    bench->set_meta(GameWorldState::kConstructionMeta, "BNC01");
    world->add_object({10, 10}, bench);
    // The statue destroys the bench, but with no step in between the bench still holds (11, 10),
    // where the lamp meets it. It must not be destroyed or give back an item a second time; the
    // two drops are the fence's and the bench's.
    world->add_object({10, 10}, thing("Statue", true));
    world->add_object({11, 10}, thing("Lamp", true));
    EXPECT_EQ(bench->destructs, 1);
    EXPECT_EQ(drops().size(), 2u);
}

TEST_F(GameWorldStateTest, DestroyingSkipsNullAndPlainNodes) {
    world->force_destruct_object({0, 0}, nullptr);
    Node* plain = level->add_child(std::make_unique<Node2D>("Plain"));
    // Even with the construction meta, a node that is not a CellObject is neither destroyed nor
    // turned into an item.
    plain->set_meta(GameWorldState::kConstructionMeta, "FNC01");
    world->force_destruct_object({0, 0}, plain);
    EXPECT_TRUE(drops().empty());
    EXPECT_FALSE(plain->is_queued_for_deletion());
}

TEST_F(GameWorldStateTest, CollectRegistersTheGroupInTreeOrderWithShifts) {
    Thing* tall = thing("Tall", false, {}, {0, 0});
    tall->shifted = {0, 16};
    // (40, 40) and (35, 47) both fall in cell (2, 2), and (-20, 3) and (-30, 10) both in (-2, 0),
    // so the rebuild has to settle one ordinary tie and one with an important holder.
    Thing* first = thing("First", false, {}, {40, 40});
    Thing* second = thing("Second", false, {}, {35, 47});
    Thing* anchor = thing("Anchor", true, {}, {-20, 3});
    Thing* late = thing("Late", false, {}, {-30, 10});
    world->add_object({9, 9}, first);  // dropped by the rebuild
    world->collect_objects();
    EXPECT_EQ(world->get_object({0, 1}), tall);
    EXPECT_EQ(world->get_object({0, 0}), nullptr);
    EXPECT_EQ(world->get_object({2, 2}), second) << "the later one in tree order takes the cell";
    EXPECT_EQ(first->destructs, 0);
    EXPECT_EQ(world->get_object({-2, 0}), anchor);
    EXPECT_EQ(late->destructs, 1);
    EXPECT_EQ(world->get_object({9, 9}), nullptr);
}

TEST_F(GameWorldStateTest, MovingCarriesTheFurtherCellsWithoutTheImportantRules) {
    Thing* boat = thing("Boat", false, {{1, 0}});
    world->add_object({0, 0}, boat);
    Thing* rock = thing("Rock", true);
    world->add_object({7, 0}, rock);
    // The boat's second cell lands on the important rock at (7, 0). Adding it there would have
    // destroyed the boat; moving simply takes the cell over.
    world->move_object({0, 0}, {6, 0}, boat);
    EXPECT_EQ(world->get_object({0, 0}), nullptr);
    EXPECT_EQ(world->get_object({1, 0}), nullptr);
    EXPECT_EQ(world->get_object({6, 0}), boat);
    EXPECT_EQ(world->get_object({7, 0}), boat);
    EXPECT_EQ(rock->destructs, 0);

    // Nothing to move from an empty cell, or from one whose object has been freed.
    world->move_object({30, 30}, {31, 31}, boat);
    EXPECT_EQ(world->get_object({31, 31}), nullptr);
    Thing* gone = thing("Gone");
    world->add_object({40, 0}, gone);
    gone->free();
    world->move_object({40, 0}, {41, 0}, boat);
    EXPECT_EQ(world->get_object({41, 0}), nullptr);
    // A cell held by another object keeps it; the moved object is found at its new cell.
    Thing* well = thing("Well");
    world->add_object({20, 0}, well);
    // The starting cell has to hold a live object, but not the one being moved: the well is there,
    // so the boat is registered at (22, 0) and the well's entry is left alone.
    world->move_object({20, 0}, {22, 0}, boat);
    EXPECT_EQ(world->get_object({20, 0}), well);
    EXPECT_EQ(world->get_object({22, 0}), boat);
}

}  // namespace
}  // namespace qm::test
