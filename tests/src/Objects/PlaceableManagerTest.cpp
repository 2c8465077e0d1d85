/*
 * Drives the construction manager the way play does: an item is aimed at a cell, placed, and taken
 * back by a tool stroke sent through the player's signals. Results are read from the level's tile
 * maps, the objects on the cells, the pickups, the stamina spent and the recorded cues. Removal
 * takes time, so a test that hoes something runs the clock before it looks for pickups or a
 * missing object. Other tests cover the house sweep, the save record and the changes between land
 * and water, where one cell also alters its neighbours.
 */
#include "Objects/PlaceableManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Utils/SaveState.h"

#include "ConstructionFixture.h"
#include "Utils/GameActions.h"
#include "Objects/WaterObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputEventAction.h"
#include "engine/input/InputEventMouseMotion.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Camera2D.h"
#include "engine/physics/StaticBody.h"
#include "engine/render/Sprite.h"

namespace qm::test {
namespace {

using namespace ItemIds;

class PlaceableManagerTest : public ConstructionFixture {
protected:
    int sand(const Vector2i& cell) const { return level->sand_map()->get_cell(cell); }
    // Aims the item and reads the verdict for that cell. The inner check makes sure the preview
    // really stands there; without it, a verdict about another cell could pass unnoticed.
    bool available(const std::string& id, const Vector2i& cell) {
        aim(id, cell);
        EXPECT_EQ(manager->get_preview_cell(), std::optional<Vector2i>(cell));
        return manager->is_available();
    }
    // A body on one layer standing on the cell (a house floor, a wall).
    void block(const Vector2i& cell, int bit) {
        // The body is complete, with layer, shape and position, before the step, so the next
        // availability check meets it as an obstacle.
        auto* body = level->add_child(std::make_unique<StaticBody>("Blocker"));
        // Turns a bit number into a layer mask: bit 3 becomes 8.
        body->set_collision_layer(1u << bit);
        body->add_child(std::make_unique<CollisionShape>("Shape", Shape2D::rectangle({6.0, 6.0})));
        body->set_global_position(centre(cell));
        step();
    }
};

// Follows one preview through a fitting cell, a refused cell and another item taking the focus,
// checking the tint against the verdict each time.
TEST_F(PlaceableManagerTest, AFocusedConstructionShowsItsPreviewTintedByWhereItFits) {
    aim(wooden_chair_id, {0, 0});
    EXPECT_TRUE(manager->has_preview());
    EXPECT_TRUE(manager->preview()->is_visible());
    EXPECT_TRUE(manager->is_available());
    const Color green = manager->preview_sprite()->get_modulate();
    EXPECT_NEAR(green.g, GameUtils::COLOR_LUIGI_GREEN.g, 1e-9);
    EXPECT_NEAR(green.a, PlaceableManager::kTintAlpha, 1e-9);
    aim(wooden_chair_id, {12, 0});
    EXPECT_FALSE(manager->is_available());
    EXPECT_NEAR(manager->preview_sprite()->get_modulate().r, GameUtils::COLOR_ROGUE_SARDE.r, 1e-9);
    // Any other item ends it at once.
    player->item_preview.emit(row(stone_id));
    // No step runs between the signal and these checks, so the preview has to end inside the
    // signal's handler and not on a later frame.
    EXPECT_FALSE(manager->has_preview());
    EXPECT_FALSE(manager->preview()->is_visible());
    EXPECT_DOUBLE_EQ(manager->preview()->get_modulate().a, 0.0);
}

// Sets up one cell of each kind, then asks about many items. Aiming builds nothing, so the rows do
// not disturb each other and their order does not matter.
TEST_F(PlaceableManagerTest, TheCellDecidesWhetherAnItemFits) {
    build(wooden_chair_id, {2, 2});
    build(wood_path_id, {-2, 2});
    // Stands for a house floor: furniture may go on it, a path may not.
    block({3, -3}, GameUtils::FLOOR_BIT);
    const struct {
        const char* what;
        std::string id;
        Vector2i cell;
        // The same cell may give both answers, depending on the item: (9, 0) refuses a desk, a
        // water tile and a bridge but takes a land tile and a fish trap.
        bool fits;
    } cases[] = {
        {"free land", wooden_desk_id, {0, 0}, true},
        {"beyond the world limits", wooden_desk_id, {19, 0}, false},
        {"an occupied cell", wooden_desk_id, {2, 2}, false},
        {"a path on a path", stone_path_id, {-2, 2}, false},
        {"an object on a path", wooden_desk_id, {-2, 2}, true},
        {"furniture on a floor", wooden_desk_id, {3, -3}, true},
        {"a path on a floor", wood_path_id, {3, -3}, false},
        {"an object on the sea", wooden_desk_id, {9, 0}, false},
        {"a land tile on the open sea", land_tile_id, {9, 0}, true},
        {"a land tile on land", land_tile_id, {0, 0}, false},
        {"a water tile on bare land", water_tile_id, {0, 1}, true},
        {"a water tile on the sea", water_tile_id, {9, 0}, false},
        {"a water tile on a path", water_tile_id, {-2, 2}, false},
        {"a bridge on an edge cell", wood_bridge_id, {kIslandMax, 0}, true},
        {"a bridge inland", wood_bridge_id, {0, 0}, false},
        {"a bridge on the sea", wood_bridge_id, {9, 0}, false},
        {"a fish trap on the sea", fish_trap_id, {9, 0}, true},
        {"a fish trap on land", fish_trap_id, {0, 0}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(available(c.id, c.cell), c.fits);
    }
    // The house's cells take no land or water tile.
    aim(water_tile_id, {0, 1});
    // Cell (0, 1) took this same water tile in the table above, so the refusal can only come from
    // the house's cells. The aim comes first because check_availability gets just a cell and
    // judges the item in focus.
    manager->house_cells = {{0, 1}};
    EXPECT_FALSE(manager->check_availability({0, 1}));
    // Without limits nothing fits anywhere.
    manager->world_limits = Rect2();
    EXPECT_FALSE(manager->check_availability({0, 0}));
}

// Pointer distance decides two things separately: whether the preview goes to the pointed cell,
// and whether that cell may be built on.
TEST_F(PlaceableManagerTest, WithTheMouseThePreviewFollowsThePointerAndOnlyNearCellsFit) {
    aim(wooden_desk_id, {0, 0});
    // Switched after aiming, so the manager already has an item in focus when the mouse takes
    // over.
    utils->is_controller = false;
    const Camera2D* camera = Camera2D::get_current(tree.get());
    ASSERT_NE(camera, nullptr);
    const Vector2 feet = player->get_global_position();
    // Within reach, in the band beyond it (red), and past the mouse radius (the facing rules).
    const struct {
        double distance;
        // False means the preview must stand on some other cell. In the last row the facing rules
        // choose that cell, and it fits even though the pointer is far away.
        bool follows_pointer;
        bool fits;
    } cases[] = {{20.0, true, true}, {40.0, true, false}, {utils->max_mouse_radius + 16.0, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        // Straight up from the feet; a distance of 20 gives the feet's y minus 20.
        const Vector2 world = feet + Vector2{0.0, -c.distance};
        InputEventMouseMotion motion;
        // A mouse event carries screen coordinates, so the world point goes through the camera
        // first. The event is then flushed and a step run, in that order, before the preview is
        // read.
        motion.set_position(camera->world_to_screen(world));
        Input::get().parse_input_event(motion);
        Input::get().flush_events(tree.get());
        step();
        const Vector2i pointed = GameWorldState::world_to_map(world);
        // Compares two truths, so a preview that follows the pointer when it should not fails as
        // well.
        EXPECT_EQ(manager->get_preview_cell() == std::optional<Vector2i>(pointed), c.follows_pointer);
        EXPECT_EQ(manager->is_available(), c.fits);
    }
}

// One full round trip: building clears the sand under the chair, and hoeing returns the item and
// sand that must be dug again.
TEST_F(PlaceableManagerTest, PlacingTakesTheSandAndTheHoeBringsItBackUntilled) {
    CueRecorder cues;
    ASSERT_TRUE(build(wooden_chair_id, {1, 1}));
    GenericObject* chair = object_at({1, 1});
    ASSERT_NE(chair, nullptr);
    EXPECT_EQ(chair->get_meta("construction_id"), Value(wooden_chair_id));
    // Subtracting (0, -2) adds 2 to y, so the chair stands slightly below the cell's centre.
    EXPECT_EQ(chair->get_global_position(), (centre({1, 1}) - Vector2{0.0, -2.0}));
    EXPECT_EQ(sand({1, 1}), TileMap::INVALID_CELL);
    EXPECT_EQ(cues.plays_of("actions/place.wav"), 1);
    hoe({1, 1});
    // The object fades out over time; half a second is enough for it to go and its pickup to
    // appear.
    run(0.5);
    EXPECT_EQ(sand({1, 1}), SandTileMap::kDiggable);
    EXPECT_EQ(pickups(), std::vector<std::string>{wooden_chair_id});
    // The total counts the stamina spent, so one stroke leaves exactly one cost.
    EXPECT_DOUBLE_EQ(stamina, GameUtils::HOE_STAMINA_COST);
    EXPECT_EQ(cues.plays_of("actions/drop.wav"), 1);
    EXPECT_EQ(object_at({1, 1}), nullptr);
}

// Sand may return only where there was some before. The manager remembers a cell that was bare
// when an object went up, and taking the object away leaves it bare.
TEST_F(PlaceableManagerTest, ACellWithoutSandStaysBareAfterItsConstructionGoes) {
    level->sand_map()->set_cell({2, 0}, TileMap::INVALID_CELL);
    ASSERT_TRUE(build(wooden_desk_id, {2, 0}));
    EXPECT_TRUE(manager->is_undiggable({2, 0}));
    player->swing_pickaxe.emit(at({2, 0}));
    run(0.5);
    EXPECT_EQ(sand({2, 0}), TileMap::INVALID_CELL);
    EXPECT_DOUBLE_EQ(stamina, GameUtils::PICKAXE_STAMINA_COST);
    // A path on bare ground does not make it undiggable: taking the path back leaves sand.
    level->sand_map()->set_cell({3, 0}, TileMap::INVALID_CELL);
    // Paths are the exception: the same kind of bare cell is not remembered, so removing the path
    // produces sand that was not there before.
    ASSERT_TRUE(build(wood_path_id, {3, 0}));
    EXPECT_FALSE(manager->is_undiggable({3, 0}));
    hoe({3, 0});
    EXPECT_EQ(sand({3, 0}), SandTileMap::kDiggable);
}

// Two layers share the cell, a path in the tile map and a chair as a node. One stroke must clear
// both and be paid for once.
TEST_F(PlaceableManagerTest, APathAndTheObjectOnItComeBackTogetherForOneStroke) {
    ASSERT_TRUE(build(stone_path_id, {0, 2}));
    ASSERT_TRUE(build(wooden_chair_id, {0, 2}));
    hoe({0, 2});
    run(0.5);
    std::vector<std::string> back = pickups();
    // The order of the pickups is not part of the rule, so both lists are sorted before they are
    // compared.
    std::sort(back.begin(), back.end());
    std::vector<std::string> expected{stone_path_id, wooden_chair_id};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(back, expected);
    EXPECT_DOUBLE_EQ(stamina, GameUtils::HOE_STAMINA_COST);
    EXPECT_EQ(manager->stone_path_map()->get_cell({0, 2}), TileMap::INVALID_CELL);
}

// After a removal the manager ignores strokes for a short while. An ignored stroke must cost
// nothing, otherwise the player would pay for no effect.
TEST_F(PlaceableManagerTest, ASecondStrokeWhileTheLastRemovalSettlesDoesNothing) {
    ASSERT_TRUE(build(wooden_chair_id, {0, 3}));
    ASSERT_TRUE(build(wooden_chair_id, {1, 3}));
    hoe({0, 3});
    player->hoe_ground.emit(at({1, 3}));
    EXPECT_NE(object_at({1, 3}), nullptr);
    EXPECT_DOUBLE_EQ(stamina, GameUtils::HOE_STAMINA_COST);
    // Just past the settling time, so the same stroke on the same cell now counts.
    run(PlaceableManager::kDestroySeconds + 0.05);
    player->hoe_ground.emit(at({1, 3}));
    run(0.5);
    EXPECT_EQ(object_at({1, 3}), nullptr);
}

// Both fences look alike in the map; what separates them is whether the manager recorded the cell
// as built by the player.
TEST_F(PlaceableManagerTest, TheAxeTakesBackAPlacedFenceButOnlyCutsTheIslandsOwn) {
    ASSERT_TRUE(build(fence_id, {-3, 0}));
    EXPECT_TRUE(manager->is_placed_fence({-3, 0}));
    // Written straight into the map, past the manager, so it counts as one of the island's own.
    level->fences_map()->set_cell({-4, 0}, FencesTileMap::kFence);
    player->swing_axe.emit(at({-3, 0}));
    EXPECT_EQ(level->fences_map()->get_cell({-3, 0}), TileMap::INVALID_CELL);
    // Taking back a placed fence is free, while cutting the island's own costs a stroke and gives
    // no fence item, as the single pickup at the end shows.
    EXPECT_DOUBLE_EQ(stamina, 0.0);
    player->swing_axe.emit(at({-4, 0}));
    EXPECT_EQ(level->fences_map()->get_cell({-4, 0}), TileMap::INVALID_CELL);
    EXPECT_DOUBLE_EQ(stamina, GameUtils::AXE_STAMINA_COST);
    run(0.5);
    EXPECT_EQ(pickups(), std::vector<std::string>{fence_id});
}

// Two ways placing can fail late, after the preview had already accepted the cell. Neither may
// touch the ground or leave an object behind.
TEST_F(PlaceableManagerTest, AnItemWithoutASceneOrNoLongerInTheBackpackChangesNothing) {
    CueRecorder cues;
    // A construction whose scene is gone: the error cue, the item and the ground kept.
    SceneRegistry::add("src/Objects/Chair", [] { return std::unique_ptr<Node>(); });
    EXPECT_FALSE(build(wooden_chair_id, {0, 0}));
    EXPECT_EQ(cues.plays_of("ui/error.wav"), 1);
    EXPECT_EQ(cues.plays_of("actions/place.wav"), 0);
    EXPECT_EQ(sand({0, 0}), SandTileMap::kDiggable);
    // The backpack emptied meanwhile: the preview ends without a sound.
    aim(wooden_desk_id, {0, 0});
    // Removes the whole count while the preview is still up, so place() meets an item that is no
    // longer there.
    player->get_inventory()->remove_item(wooden_desk_id, player->get_inventory()->get_item_count(wooden_desk_id));
    manager->place();
    EXPECT_FALSE(manager->has_preview());
    EXPECT_EQ(cues.plays_of("actions/place.wav"), 0);
    // Still the one error from the first half; this second failure must stay silent.
    EXPECT_EQ(cues.plays_of("ui/error.wav"), 1);
    EXPECT_EQ(object_at({0, 0}), nullptr);
}

TEST_F(PlaceableManagerTest, ACropsCellTakesNothing) {
    // The cell is put straight into the plants' list with nothing else changed, so that list alone
    // causes the refusal.
    level->plants_manager()->plants.insert({1, -1});
    EXPECT_FALSE(available(wooden_chair_id, {1, -1}));
}

// A changed cell also affects its neighbours, because sand lies only where land has land all
// round. The test adds a cell beyond the shore, then digs out the old shore cell behind it.
TEST_F(PlaceableManagerTest, WaterTurnedToLandAndBack) {
    auto debris = SceneRegistry::instance_as<WaterObject>(WaterObject::kSceneName);
    debris->set_position(centre({6, 0}));
    // The level owns the debris; the weak reference tells when it has been freed without keeping
    // it alive.
    WeakRef<WaterObject> floating(level->object_container()->add_child(std::move(debris)));
    // Emptied first, so that sand found here later must have been added by the new land and not
    // left over.
    level->sand_map()->set_cell({kIslandMax, 0}, TileMap::INVALID_CELL);
    ASSERT_TRUE(build(land_tile_id, {6, 0}));
    EXPECT_EQ(level->land_map()->get_cell({6, 0}), LandTileMap::kLand);
    EXPECT_EQ(level->water_map()->get_cell({6, 0}), TileMap::INVALID_CELL);
    EXPECT_EQ(level->water_behind_map()->get_cell({6, 0}), 0);
    run(0.5);
    EXPECT_FALSE(floating.is_valid());
    // The new cell has the sea on three sides: no sand; its inland neighbour now has land all round.
    EXPECT_EQ(sand({6, 0}), TileMap::INVALID_CELL);
    EXPECT_EQ(sand({kIslandMax, 0}), SandTileMap::kDiggable);
    EXPECT_TRUE(level->land_map()->is_edge_cell({6, 0}));
    // Dug out again: sand and debris go from the cell and its neighbours.
    level->land_debris_map()->set_cell({kIslandMax, 0}, 0);
    ASSERT_TRUE(build(water_tile_id, {kIslandMax, 0}));
    EXPECT_EQ(level->land_map()->get_cell({kIslandMax, 0}), TileMap::INVALID_CELL);
    EXPECT_EQ(sand({kIslandMax, 0}), TileMap::INVALID_CELL);
    // Not dug itself, but it now borders water and loses its sand for that reason.
    EXPECT_EQ(sand({kIslandMax - 1, 0}), TileMap::INVALID_CELL);
    EXPECT_EQ(level->land_debris_map()->get_cell({kIslandMax, 0}), TileMap::INVALID_CELL);
    EXPECT_TRUE(manager->is_undiggable({kIslandMax, 0}));
    // Digging out the shore cell cuts (6, 0) off from the rest, so the land counts as two isles.
    EXPECT_EQ(level->land_map()->get_isles_count(), 2);
}

// The house claims three cells. The sweep hands the ids back to its caller in place of dropping
// pickups, so the items are not given twice.
TEST_F(PlaceableManagerTest, TheHouseSweepTakesPathsObjectsAndTheFencesThePlayerBuilt) {
    ASSERT_TRUE(build(wood_path_id, {0, 0}));
    ASSERT_TRUE(build(wooden_chair_id, {0, 0}));
    ASSERT_TRUE(build(fence_id, {1, 0}));
    ASSERT_TRUE(build(wooden_desk_id, {3, 3}));
    level->fences_map()->set_cell({2, 0}, FencesTileMap::kFence);  // a generated one
    const std::vector<std::string> swept = manager->sweep_house_territory({{0, 0}, {1, 0}, {2, 0}});
    // The order is checked too: paths, then placed fences, then objects. The generated fence on
    // (2, 0) is left out because the player did not build it.
    EXPECT_EQ(swept, (std::vector<std::string>{wood_path_id, fence_id, wooden_chair_id}));
    run(0.5);
    EXPECT_TRUE(pickups().empty());
    // The fence leaves the builder's list (the house clears the map): no longer saved as placed.
    EXPECT_EQ(level->fences_map()->get_cell({1, 0}), FencesTileMap::kFence);
    EXPECT_TRUE(manager->persist_save()["fences_tile_map"].empty());
    EXPECT_NE(object_at({3, 3}), nullptr);
    // Unlike after a hoe stroke, no sand returns on swept ground.
    EXPECT_EQ(sand({0, 0}), TileMap::INVALID_CELL);
    // A construction already going is not swept twice.
    EXPECT_TRUE(manager->sweep_house_territory({{0, 0}}).empty());
}

// Saves a manager with one entry of each kind and loads the record into a second one, with damage
// added on the way.
TEST_F(PlaceableManagerTest, TheRecordKeepsPathsPlacedFencesAndBareCells) {
    level->sand_map()->set_cell({2, 0}, TileMap::INVALID_CELL);
    ASSERT_TRUE(build(wooden_desk_id, {2, 0}));
    ASSERT_TRUE(build(wood_path_id, {0, 0}));
    ASSERT_TRUE(build(stone_path_id, {0, 1}));
    ASSERT_TRUE(build(fence_id, {1, 1}));
    const Value record = manager->persist_save();
    // The game's save takes it with the level's other records.
    const Value snapshot = tree->get_singleton_as<SaveState>(SaveState::kName)->get_nodes_snapshot();
    // Searches by equal content, since the position of the record in the snapshot does not matter.
    EXPECT_TRUE(std::any_of(snapshot.begin(), snapshot.end(), [&](const Value& r) { return r == record; }));
    // Cells are stored as text. Only the desk's cell is listed, because the paths and the fence do
    // not mark theirs as undiggable.
    EXPECT_EQ(record["undiggable_cells"], Json::parse(R"j(["(2, 0)"])j").value());
    EXPECT_EQ(record["fences_tile_map"], Json::parse(R"j([["(1, 1)", 0]])j").value());

    auto fresh = std::make_unique<PlaceableManager>();
    Value damaged = record;
    // One entry that is no cell, and below it a path with a tile the manager does not use. Both
    // must be skipped while the good entries still load.
    damaged["undiggable_cells"].push_back("nowhere");
    damaged["wooden_path_map"].push_back(Json::parse(R"j(["(5, 5)", 3])j").value());
    fresh->persist_load(damaged);
    EXPECT_TRUE(fresh->is_undiggable({2, 0}));
    EXPECT_EQ(fresh->get_undiggable_cells().size(), 1u);
    EXPECT_EQ(fresh->wooden_path_map()->get_cell({0, 0}), PlaceableManager::kPathTile);
    EXPECT_EQ(fresh->wooden_path_map()->get_cell({5, 5}), TileMap::INVALID_CELL);
    EXPECT_EQ(fresh->stone_path_map()->get_cell({0, 1}), PlaceableManager::kPathTile);
    EXPECT_TRUE(fresh->is_placed_fence({1, 1}));
}

// Runs the whole chain with real input events: a chair built and hoed back, then a bridge laid,
// lengthened, walked over and knocked down.
TEST_F(PlaceableManagerTest, ByInjectedActionsAChairIsBuiltAndHoedBackAndABridgeLaidCrossedAndKnockedDown) {
    // Press and release are flushed separately, so each is handled as an event of its own, and the
    // step lets the placing finish.
    auto accept = [this] {
        for (bool pressed : {true, false}) {
            Input::get().parse_input_event(InputEventAction("ui_accept", pressed));
            Input::get().flush_events(tree.get());
        }
        step();
    };
    add_game_actions();
    story->cutscene = false;
    aim(wooden_chair_id, {1, 1});
    accept();
    ASSERT_NE(object_at({1, 1}), nullptr);
    EXPECT_FALSE(manager->has_preview());
    hoe({1, 1});
    run(0.5);
    EXPECT_EQ(object_at({1, 1}), nullptr);

    // The player faces right, out to sea, before the bridge is aimed at the shore cell.
    player->update_blend_position({1.0, 0.0});
    aim(wood_bridge_id, {kIslandMax, 0}, 2);
    accept();
    run(0.3);
    ASSERT_EQ(bridges().size(), 1u);
    Bridge* bridge = bridges().front();
    // Aimed three cells further out, this lengthens the bridge already there. Cells kIslandMax to
    // kIslandMax + 3 make the length of 4.
    aim(wood_bridge_id, {kIslandMax + 3, 0});
    accept();
    EXPECT_EQ(bridge->length, 4);
    // Across to the far end and back to the shore.
    player->set_global_position(centre({kIslandMax - 1, 0}));
    step();
    walk_to(centre({kIslandMax + 2, 0}));
    run(0.3);
    EXPECT_TRUE(player->on_bridge);
    // On the bridge the player stops colliding with the world, which would otherwise block the way
    // over water. The bit must come back on the shore, or the player could walk off the island.
    EXPECT_FALSE(player->get_collision_mask_bit(GameUtils::WORLD_BIT));
    walk_to(centre({kIslandMax - 1, 0}));
    run(0.3);
    EXPECT_FALSE(player->on_bridge);
    EXPECT_TRUE(player->get_collision_mask_bit(GameUtils::WORLD_BIT));
    // Three strokes on the shore end bring the bridge down, after which it needs its fade time to
    // disappear.
    for (int i = 0; i < 3; ++i) player->hoe_ground.emit(at({kIslandMax, 0}));
    player->set_global_position(centre({kIslandMin, kIslandMin}));
    run(Bridge::kFadeSeconds + 0.3);
    EXPECT_TRUE(bridges().empty());
    // Counts items on the ground and in the backpack together, because a returned bridge may
    // already have been picked up.
    EXPECT_EQ(given_back(wood_bridge_id) + player->get_inventory()->get_item_count(wood_bridge_id), 2);
}

}  // namespace
}  // namespace qm::test
