/*
 * Lays, extends, strikes and loads bridges and checks their parts, their refund and whom they let
 * over the water. Some bridges are built through the player and the manager as in play; others
 * come from a record through loaded(), which allows lengths and directions that would be slow to
 * build. strike() emits the player's hoe signal for a cell, and given_back() counts the refund, so
 * the player must be away from the spot before items fall. Falling and fading take time, so
 * results are read only after run() has passed them.
 */
#include "Objects/Bridge.h"

#include <gtest/gtest.h>

#include "ConstructionFixture.h"
#include "Objects/BridgeBuildingArea.h"
#include "Utils/WaterWalkGrants.h"
#include "engine/core/ValueText.h"
#include "engine/physics/Area.h"

namespace qm::test {
namespace {

using namespace ItemIds;

class BridgeTest : public ConstructionFixture {
protected:
    // A bridge laid from the island's east shore (cell (5, 0)) over the sea.
    Bridge* lay_east() {
        // Faces the player toward the sea, since the walking direction takes part in choosing
        // which way the bridge runs.
        player->update_blend_position({1.0, 0.0});
        EXPECT_TRUE(build(wood_bridge_id, {kIslandMax, 0}));
        run(0.3);
        EXPECT_EQ(bridges().size(), 1u);
        // A gtest ASSERT cannot be used in a function that returns a value, so a failed build
        // comes back as null and callers assert on it.
        return bridges().empty() ? nullptr : bridges().front();
    }
    // Extends the bridge through its open end.
    bool extend(Bridge& bridge) {
        const int before = bridge.length;
        // Parts fill the cells from kIslandMax on, so a bridge of 3 has its open end 3 cells
        // further.
        const Vector2i ahead{kIslandMax + before, 0};
        build(wood_bridge_id, ahead);
        run(0.2);
        // Judges by the length alone, so a refused build simply gives false.
        return bridge.length == before + 1;
    }
    void strike(const Vector2i& cell) { player->hoe_ground.emit(at(cell)); }
    // The player walks off so the refund stays on the ground to be counted.
    void walk_away() {
        player->set_global_position(centre({kIslandMin, kIslandMin}));
        step();
    }
    std::unique_ptr<Bridge> loaded(const Value& record) {
        auto bridge = std::make_unique<Bridge>();
        // The record is read before the bridge joins the tree, so its parts are made from the
        // loaded values. The caller owns the bridge until it hands it to add_child.
        bridge->persist_load(record);
        return bridge;
    }
};

TEST_F(BridgeTest, ItRunsTowardTheWaterChoosingByTheWalkWhenThereIsMoreThanOneWay) {
    TileMap water;
    water.set_cell({1, 0}, 0);
    water.set_cell({0, 1}, 0);
    const struct {
        Vector2 walk;
        Vector2 expected;
    } cases[] = {{{0.7, 0.7}, {1, 0}}, {{-1.0, 0.5}, {0, 1}}, {{0.0, 1.0}, {0, 1}}};
    // With water to the right and below, a walk of (0.7, 0.7) fits both and goes right. For (-1,
    // 0.5) there is no water on the left, so the downward part decides.
    for (const auto& c : cases) {
        Bridge bridge;
        bridge.detect_direction({0, 0}, c.walk, water);
        EXPECT_EQ(bridge.direction, c.expected);
    }
    // Walking up with water only right and below: either, at random, over many tries.
    bool right = false, down = false;
    // If both ways are equally likely, 40 tries miss one of them about twice in 2^40 runs.
    for (int i = 0; i < 40; ++i) {
        Bridge bridge;
        bridge.detect_direction({0, 0}, {0.0, -1.0}, water);
        right = right || bridge.direction == Vector2(1, 0);
        down = down || bridge.direction == Vector2(0, 1);
    }
    EXPECT_TRUE(right && down);
    // No water around: it keeps its way.
    Bridge dry;
    dry.detect_direction({5, 5}, {0.0, 1.0}, water);
    // Right is the direction a new bridge starts with, so that is what remains.
    EXPECT_EQ(dry.direction, Vector2(1, 0));
}

TEST_F(BridgeTest, AnUpwardBridgeKeepsItsPartsOnTheCellsAndItsRootAbove) {
    Value record = Value::object();
    record["global_position"] = ValueText::from_vector2({160.0, 160.0});
    record["direction"] = "(0, -1)";
    auto made = loaded(record);
    made->body_offset = {};
    Bridge* bridge = level->add_child(std::move(made));
    step();
    ASSERT_EQ(bridge->get_parts().size(), 3u);
    EXPECT_EQ(bridge->get_parts()[0]->get_cell(), Vector2i(10, 10));
    EXPECT_EQ(bridge->get_parts()[1]->get_cell(), Vector2i(10, 9));
    EXPECT_EQ(bridge->get_parts()[2]->get_cell(), Vector2i(10, 8));
    const Value saved = bridge->persist_save();
    // The root moves up by three parts of 16, from 160 to 112, and the offset of 48 keeps the
    // first part at 160, which is cell 10.
    EXPECT_EQ(saved["global_position"], Value("(160, 112)"));
    EXPECT_EQ(saved["body_offset"], Value("(0, 48)"));
    // Rebuilt from its record it stands where it stood.
    Bridge* again = level->add_child(loaded(saved));
    step();
    // If the shift were applied again on loading, the root would end at 64.
    EXPECT_EQ(again->get_global_position(), Vector2(160, 112));
    EXPECT_EQ(again->get_parts()[0]->get_cell(), Vector2i(10, 10));
}

TEST_F(BridgeTest, BadRecordValuesFallBack) {
    Value record = Value::object();
    record["length"] = 40;
    record["direction"] = "(1, 1)";
    auto bridge = loaded(record);
    // A length that is too large is cut to the limit, while one that is no number gives the
    // default. A diagonal is not a direction a bridge can take, so it stays at right.
    EXPECT_EQ(bridge->length, Bridge::max_parts);
    EXPECT_EQ(bridge->direction, Vector2(1, 0));
    record["length"] = "three";
    record["direction"] = "(-1, 0)";
    bridge = loaded(record);
    EXPECT_EQ(bridge->length, Bridge::kDefaultLength);
    EXPECT_EQ(bridge->direction, Vector2(-1, 0));
}

TEST_F(BridgeTest, ABridgeIsLaidExtendedAndKnockedDownForItsItems) {
    Bridge* bridge = lay_east();
    ASSERT_NE(bridge, nullptr);
    EXPECT_EQ(bridge->direction, Vector2(1, 0));
    EXPECT_EQ(bridge->length, 3);
    EXPECT_TRUE(extend(*bridge));
    EXPECT_EQ(bridge->length, 4);
    // Three quick knocks at the landward end.
    player->set_global_position(centre({kIslandMax - 1, 0}));
    step();
    for (int i = 0; i < 3; ++i) {
        strike({kIslandMax, 0});
        // The pauses must stay shorter than the toughness reset, or the knocks would not add up.
        run(0.1);
    }
    EXPECT_TRUE(bridge->is_falling());
    walk_away();
    run(Bridge::kFadeSeconds + 0.2);
    EXPECT_TRUE(bridges().empty());
    // One item lays the first three parts and each further part costs one, so four parts return 2.
    EXPECT_EQ(given_back(wood_bridge_id), 2);
}

TEST_F(BridgeTest, TwoStrikesAPauseAndTwoMoreLeaveItStanding) {
    Bridge* bridge = lay_east();
    ASSERT_NE(bridge, nullptr);
    player->set_global_position(centre({kIslandMax - 1, 0}));
    step();
    strike({kIslandMax, 0});
    strike({kIslandMax, 0});
    EXPECT_EQ(bridge->get_toughness(), 1);
    // Without a strike for this long the toughness returns to full, so the next two count from the
    // top again and leave 1.
    run(Bridge::kToughnessResetSeconds + 0.1);
    EXPECT_EQ(bridge->get_toughness(), Bridge::kMaxToughness);
    strike({kIslandMax, 0});
    strike({kIslandMax, 0});
    EXPECT_FALSE(bridge->is_falling());
    // Strikes on another cell or over the water count for nothing.
    strike({kIslandMax + 1, 0});
    strike({kIslandMax + 2, 0});
    EXPECT_EQ(bridge->get_toughness(), 1);
}

TEST_F(BridgeTest, TenPartsGiveBackEightAndCloseTheEndEvenWhenLoaded) {
    Value record = Value::object();
    // The record holds the cell's corner, not its centre, hence the 8 taken off both ways.
    record["global_position"] = ValueText::from_vector2(centre({kIslandMax, 0}) - Vector2{8.0, 8.0});
    record["length"] = 10;
    Bridge* bridge = manager->bridges()->add_child(loaded(record));
    run(0.3);
    ASSERT_EQ(bridge->length, 10);
    EXPECT_FALSE(bridge->is_building_open());
    // Nothing to extend beyond the tenth part: the cell ahead is plain sea.
    aim(wood_bridge_id, {kIslandMax + 10, 0});
    EXPECT_FALSE(manager->is_available());
    // Calls the handler directly, past the closed end, to show that the limit also holds there.
    bridge->_on_BridgeEnd_append_part();
    EXPECT_EQ(bridge->length, 10);
    player->set_global_position(centre({kIslandMax - 1, 0}));
    step();
    for (int i = 0; i < 3; ++i) strike({kIslandMax, 0});
    walk_away();
    run(Bridge::kFadeSeconds + 0.2);
    // One item for the first three parts and seven for the rest.
    EXPECT_EQ(given_back(wood_bridge_id), 8);
}

TEST_F(BridgeTest, DuringTheFallTheOpenEndTakesNothing) {
    Bridge* bridge = lay_east();
    ASSERT_NE(bridge, nullptr);
    aim(wood_bridge_id, {kIslandMax + 3, 0});
    // Confirms that the end accepts a part while the bridge stands, so the later refusal can only
    // come from the fall.
    EXPECT_TRUE(manager->is_available());
    player->set_global_position(centre({kIslandMax - 1, 0}));
    step();
    for (int i = 0; i < 3; ++i) strike({kIslandMax, 0});
    aim(wood_bridge_id, {kIslandMax + 3, 0});
    EXPECT_FALSE(manager->is_available());
}

TEST_F(BridgeTest, ABridgeLaidAcrossAnotherFallsByItself) {
    Bridge* first = lay_east();
    ASSERT_NE(first, nullptr);
    walk_away();
    // A second one from the south shore up across the first one's span.
    Value record = Value::object();
    // Starts in row 2 and runs up five cells, through row 0, where the first bridge's third part
    // lies at kIslandMax + 2.
    record["global_position"] = ValueText::from_vector2({(kIslandMax + 2) * 16.0, 2 * 16.0});
    record["direction"] = "(0, -1)";
    record["length"] = 5;
    manager->bridges()->add_child(loaded(record));
    run(Bridge::kIntersectCheckSeconds + Bridge::kFadeSeconds + 0.3);
    EXPECT_EQ(bridges().size(), 1u);
    // Five parts return 1 + 2 = 3 items, all from the second bridge; the first still stands.
    EXPECT_EQ(given_back(wood_bridge_id), 3);
}

TEST_F(BridgeTest, AWalkerKeepsTheWaterOpenWhileAnyBridgeHoldsIt) {
    Bridge* bridge = lay_east();
    ASSERT_NE(bridge, nullptr);
    // Put on land beside the bridge first, so that walking on makes the body enter its area.
    player->set_global_position(centre({kIslandMax - 1, 0}));
    step();
    walk_to(centre({kIslandMax + 1, 0}));
    run(0.1);
    EXPECT_EQ(WaterWalkGrants::count(player), 1);
    // With this bit off, the player no longer collides with what keeps walkers out of the water.
    EXPECT_FALSE(player->get_collision_mask_bit(GameUtils::WORLD_BIT));
    // A second place holding the same walker (the boat's deck): leaving the bridge keeps it open.
    WaterWalkGrants::grant(player);
    walk_to(centre({kIslandMax - 2, 0}));
    run(0.1);
    // Two grants were held and the bridge released its own; the collision returns only when the
    // count reaches zero.
    EXPECT_EQ(WaterWalkGrants::count(player), 1);
    EXPECT_FALSE(player->get_collision_mask_bit(GameUtils::WORLD_BIT));
    WaterWalkGrants::release(player);
    EXPECT_TRUE(player->get_collision_mask_bit(GameUtils::WORLD_BIT));
    // A bridge freed under the walker lets go of it.
    walk_to(centre({kIslandMax + 1, 0}));
    run(0.1);
    bridge->free();
    EXPECT_EQ(WaterWalkGrants::count(player), 0);
    EXPECT_TRUE(player->get_collision_mask_bit(GameUtils::WORLD_BIT));
}

}  // namespace
}  // namespace qm::test
