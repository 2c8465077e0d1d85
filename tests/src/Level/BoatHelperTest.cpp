/*
 * Checks where the boat docks, how the land and water maps are changed to make room for it, and
 * what other generators leave around it. Small maps drawn as text give known landings for the
 * placement rules, while whole islands generated from fixed seeds serve for the objects, the
 * debris and the player aboard. The cell returned by place_boat is the anchor: landing, water and
 * hull are all checked as offsets from it. Random picks are verified by replaying the same seed in
 * a second generator, so the number of draws is part of what is tested.
 */
#include "Level/BoatHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Actor/Player.h"
#include "IslandObjectsFixture.h"
#include "Level/FencesTileMap.h"
#include "Level/IslandScenes.h"
#include "Level/LandDebrisGenerator.h"
#include "Level/LandTileMap.h"
#include "Level/ObjectPlacer.h"
#include "Level/PlayerHouse.h"
#include "Level/WaterObjectsGenerator.h"
#include "Objects/BoatController.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/Area.h"
#include "engine/physics/PhysicsWorld.h"

namespace qm::test {
namespace {

// Adds hand-drawn levels and a way to find the boat to the island fixture. Tests that build
// several levels free each one before the next, so a search never meets an earlier boat.
class BoatHelperTest : public IslandObjectsFixture {
protected:
    // A level whose maps are drawn by hand: '#' land with diggable sand, '.' ocean, with the
    // top left character at `origin`; the isles are analysed and the main isle is the house's.
    LevelGenerator* drawn_level(const std::vector<std::string>& rows, Vector2i origin, Vector2 house,
                                bool temporary = false) {
        LevelGenerator* level = add_level(temporary);
        for (size_t y = 0; y < rows.size(); ++y) {
            for (size_t x = 0; x < rows[y].size(); ++x) {
                // Row and column are shifted by the origin: with origin (-1, -3), the character in
                // row 4, column 1 becomes cell (0, 1).
                const Vector2i cell = origin + Vector2i{static_cast<int>(x), static_cast<int>(y)};
                if (rows[y][x] == '#') {
                    // Land, the water behind it and sand are filled together, and an ocean cell
                    // gets water alone. The carving test relies on this pairing to tell whether a
                    // changed cell was updated in every map.
                    level->land_map()->set_cell(cell, 0);
                    level->water_behind_map()->set_cell(cell, 0);
                    level->sand_map()->set_cell(cell, 1);
                } else {
                    level->water_map()->set_cell(cell, 0);
                }
            }
        }
        level->house()->set_position(house);
        // The isles must be known before the one belonging to the house can be chosen among them.
        level->land_map()->detect_isles();
        level->land_map()->update_main_isle(house);
        return level;
    }
    static BoatHelper* boat_helper(LevelGenerator& level) {
        return level.generator_helpers()->get_node_as<BoatHelper>("BoatHelper");
    }
    // Returns the first child in the boat group, or null when there is none, so callers check it
    // before use.
    Node2D* boat_of(LevelGenerator& level) {
        for (Node* child : level.object_container()->get_children()) {
            if (child->is_in_group(Boat::kGroup)) return dynamic_cast<Node2D*>(child);
        }
        return nullptr;
    }

    // Two landings on the main isle's jagged south shore, at (0, 1) and (8, 1), and a perfect
    // one on a second isle, which never counts.
    const std::vector<std::string> kTwoLandings = {
        "..............",
        "..............",
        ".############.",
        ".############.",
        ".####....####.",
        "..............",
        "..............",
        ".....###......",
        "..............",
        "..............",
    };
    // Row 4 of the drawing becomes y 1, and its two stretches of land start at columns 1 and 9,
    // which gives x 0 and x 8.
    const Vector2i kOrigin{-1, -3};
    const Vector2i kLeft{0, 1};
    const Vector2i kRight{8, 1};
};

TEST_F(BoatHelperTest, AHomeIslandDocksNearestTheHouseAndATieKeepsTheEarlierLanding) {
    // The landings' centres lie at x 8 and 136. A house at 150 is 14 from the right one, a house
    // at 10 is 2 from the left one, and at 72 both are 64 away, so the earlier landing is kept.
    const struct {
        Vector2 house;
        Vector2i expected;
    } cases[] = {
        {{150.0, 0.0}, kRight},
        {{10.0, 0.0}, kLeft},
        // Halfway between the two landings' centres.
        {{(8.0 + 136.0) / 2.0, 0.0}, kLeft},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.house.x);
        LevelGenerator* level = drawn_level(kTwoLandings, kOrigin, c.house);
        // A known seed right before the call, so the draws made inside place_boat can be counted
        // afterwards.
        Random::global().seed(7);
        EXPECT_EQ(boat_helper(*level)->place_boat(), c.expected);
        // The uniform pick was drawn all the same.
        Random replay(7);
        // Repeats the one pick between two landings. If the next numbers agree, place_boat used
        // exactly that draw; one more or one fewer would shift every later random choice on the
        // island.
        replay.pick_index(2);
        EXPECT_EQ(Random::global().randi(), replay.randi());
        Node2D* boat = boat_of(*level);
        ASSERT_NE(boat, nullptr);
        EXPECT_EQ(boat->get_position(), GeneratorHelpers::cell_centre(c.expected));
        // The cell is marked as taken, which is what keeps later steps from putting something on
        // it.
        EXPECT_TRUE(level->generator_helpers()->has_cell_with_object(c.expected));
        level->free();
    }
}

TEST_F(BoatHelperTest, ATemporaryIslandKeepsTheRandomPick) {
    std::set<std::pair<int, int>> seen;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // The same map and house as the first case above, where a home island settles on the right
        // landing; only the temporary flag differs.
        LevelGenerator* level = drawn_level(kTwoLandings, kOrigin, {150.0, 0.0}, true);
        Random::global().seed(seed);
        const Vector2i c = boat_helper(*level)->place_boat();
        Random replay(seed);
        // Index 0 stands for the left landing and 1 for the right, in the order the landings are
        // found.
        EXPECT_EQ(c, *replay.pick_index(2) == 0 ? kLeft : kRight);
        seen.insert({c.x, c.y});
        level->free();
    }
    // Twelve seeds must produce both landings, or the comparison above could hold for a pick that
    // never varies.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(BoatHelperTest, TheLandingLosesItsFences) {
    LevelGenerator* level = drawn_level(kTwoLandings, kOrigin, {150.0, 0.0});
    // Fences run past the landing on both sides, so the test also sees that the neighbours
    // survive.
    for (int x = 5; x <= 11; ++x) level->fences_map()->set_cell({x, 1}, FencesTileMap::kFence);
    boat_helper(*level)->place_boat();
    for (int x = 5; x <= 11; ++x) {
        // The landing is three cells wide: x 8, 9 and 10 lose their fence, while 5, 6, 7 and 11
        // keep it.
        const bool landing = x >= kRight.x && x <= kRight.x + 2;
        EXPECT_EQ(level->fences_map()->get_cell({x, 1}), landing ? TileMap::INVALID_CELL : FencesTileMap::kFence) << x;
    }
}

TEST_F(BoatHelperTest, ACarvedLandingKeepsBothMapsRightAndLeavesNothingOnRemovedLand) {
    // A main isle with no landing: a 2 x 2 block; another isle to its lower right, which a
    // carve at the block's corner cuts into.
    const std::vector<std::string> rows = {
        "......",
        ".##...",
        ".##...",
        "...##.",
        "......",
        "......",
    };
    // Remembers whether a seed led to removed land; without that, the loops over removed cells
    // would pass by having nothing to check.
    bool some_removed = false;
    for (uint64_t seed = 1; seed <= 16; ++seed) {
        SCOPED_TRACE(seed);
        LevelGenerator* level = drawn_level(rows, {-1, -1}, {8.0, 8.0});
        // Debris on every land cell beforehand, so a removed cell has something to lose in that
        // map too.
        for (const Vector2i& cell : level->land_map()->get_used_cells()) level->land_debris_map()->set_cell(cell, 2);
        BoatHelper* helper = boat_helper(*level);
        Random::global().seed(seed);
        // Read before the boat is placed, because carving changes the land and with it the edge.
        const std::vector<Vector2i> bottom = level->land_map()->get_bottom_edge_cells();
        const Vector2i c = helper->place_boat();
        EXPECT_NE(std::find(bottom.begin(), bottom.end(), c), bottom.end());
        // The two cells right of the anchor must be land afterwards, with the ocean tile gone and
        // water behind them. For an anchor at (1, 1) these are (2, 1) and (3, 1), which were ocean
        // in the drawing.
        for (const Vector2i offset : {Vector2i{1, 0}, Vector2i{2, 0}}) {
            EXPECT_EQ(level->land_map()->get_cell(c + offset), 0);
            EXPECT_EQ(level->water_map()->get_cell(c + offset), TileMap::INVALID_CELL);
            EXPECT_EQ(level->water_behind_map()->get_cell(c + offset), 0);
        }
        // Removed cells are the reverse: ocean in front, nothing behind, and neither sand nor
        // debris left floating on the water.
        for (const Vector2i& cell : helper->get_removed_land_cells()) {
            some_removed = true;
            EXPECT_EQ(level->land_map()->get_cell(cell), TileMap::INVALID_CELL);
            EXPECT_EQ(level->water_map()->get_cell(cell), 0);
            EXPECT_EQ(level->water_behind_map()->get_cell(cell), TileMap::INVALID_CELL);
            EXPECT_EQ(level->sand_map()->get_cell(cell), TileMap::INVALID_CELL);
            EXPECT_EQ(level->land_debris_map()->get_cell(cell), TileMap::INVALID_CELL);
            // What the edge step put there goes at once, without a drop.
            ObjectPlacer::place(level->object_container(), IslandScenes::numbered(IslandScenes::kGrass, 1),
                                GeneratorHelpers::cell_centre(cell));
        }
        // An object on the anchor, which stays land, shows that the cleaning spares what stands
        // outside the removed cells.
        Node2D* kept = ObjectPlacer::place(level->object_container(), IslandScenes::kTree, GeneratorHelpers::cell_centre(c));
        // Counted after the boat, the grass and the tree are in place, so the difference is due to
        // the cleaning alone.
        const size_t before = level->object_container()->get_child_count();
        helper->clean_land_objects();
        // One grass was placed per removed cell, so exactly that many children must go, and at
        // once rather than at the end of a frame.
        EXPECT_EQ(level->object_container()->get_child_count(), before - helper->get_removed_land_cells().size());
        EXPECT_EQ(kept->get_parent(), level->object_container());
        for (const Placed& p : objects_of(*level)) {
            for (const Vector2i& cell : helper->get_removed_land_cells()) EXPECT_NE(p.cell, cell);
        }
        // The boat's water is open once loading ends.
        level->finalize_world();
        // The row below the landing has to be water. For an anchor at (1, 1) that is (1, 2) to (3,
        // 2), and the last two were land of the other isle.
        for (const Vector2i offset : {Vector2i{0, 1}, Vector2i{1, 1}, Vector2i{2, 1}}) {
            EXPECT_EQ(level->water_map()->get_cell(c + offset), 0);
            EXPECT_EQ(level->land_map()->get_cell(c + offset), TileMap::INVALID_CELL);
        }
        level->free();
    }
    EXPECT_TRUE(some_removed);
}

// With no edge to choose from, the boat falls back to cell (0, 0) and makes its own three cells of
// land. The drawing covers x -2 to 1, so the cell at x 2 lies beyond it and is still filled.
TEST_F(BoatHelperTest, AnIslandWithoutLandStillDocksAtTheOrigin) {
    LevelGenerator* level = drawn_level({"....", "...."}, {-2, -1}, {});
    EXPECT_EQ(boat_helper(*level)->place_boat(), Vector2i(0, 0));
    for (int x = 0; x <= 2; ++x) {
        EXPECT_EQ(level->land_map()->get_cell({x, 0}), 0) << x;
        EXPECT_EQ(level->water_map()->get_cell({x, 0}), TileMap::INVALID_CELL) << x;
    }
    ASSERT_NE(boat_of(*level), nullptr);
    level->free();
}

TEST_F(BoatHelperTest, WaterObjectsKeepOffTheBoatAndFloatOnAboutOneWaterCellInSeven) {
    LevelGenerator* level = generate(709169795, 60, 60);
    ASSERT_EQ(finished_count, 1);
    Node2D* boat = boat_of(*level);
    ASSERT_NE(boat, nullptr);
    // Turns the boat's position back into its cell, since a generated level does not hand out the
    // result of place_boat.
    const Vector2i c = GameWorldState::world_to_map(boat->get_position());
    size_t floating = 0;
    for (const Placed& p : objects_of(*level)) {
        // Other objects in the container may stand on land, so they are left out of the count and
        // the checks.
        if (p.scene != IslandScenes::kWaterObject) continue;
        ++floating;
        EXPECT_FALSE(WaterObjectsGenerator::is_boat_cell(c, p.cell)) << p.cell.x << ", " << p.cell.y;
        EXPECT_EQ(level->water_map()->get_cell(p.cell), 0);
        EXPECT_EQ(p.position, GeneratorHelpers::cell_centre(p.cell));
    }
    // One in seven is about 0.143, and the check accepts 0.12 to 0.16 of the water cells.
    const double share = static_cast<double>(floating) / static_cast<double>(level->water_map()->get_used_cell_count());
    EXPECT_NEAR(share, 0.14, 0.02);
    // The eight cells, as the hull and the landing lie.
    for (const Vector2i offset : {Vector2i{0, 0}, Vector2i{0, 1}, Vector2i{1, -1}, Vector2i{2, -1}, Vector2i{1, 0},
                                  Vector2i{2, 0}, Vector2i{1, 1}, Vector2i{2, 1}}) {
        EXPECT_TRUE(WaterObjectsGenerator::is_boat_cell(c, c + offset));
    }
    // The boat's cells form a block of three by three without its upper left corner, (0, -1). That
    // corner and the cell to the left of the anchor stay free for floating objects.
    EXPECT_FALSE(WaterObjectsGenerator::is_boat_cell(c, c + Vector2i{-1, 0}));
    EXPECT_FALSE(WaterObjectsGenerator::is_boat_cell(c, c + Vector2i{0, -1}));
}

TEST_F(BoatHelperTest, DebrisCoversAboutFourInTenOfFreeSandAndNeverATakenCell) {
    // The pass and the boat leave their marks; debris is drawn before regrowth may place
    // anything, on sand only.
    size_t free_sand = 0;
    // Both counts run over all three islands, so the share rests on more cells and a single
    // island's luck weighs less.
    size_t covered = 0;
    for (const int64_t seed : {709169795LL, 1039447118LL, 884829047LL}) {
        LevelGenerator* level = generate(seed, 40, 40);
        const GeneratorHelpers* helpers = level->generator_helpers();
        for (const Vector2i& cell : level->land_debris_map()->get_used_cells()) {
            EXPECT_FALSE(helpers->has_cell_with_object(cell)) << cell.x << ", " << cell.y;
            EXPECT_NE(level->sand_map()->get_cell(cell), TileMap::INVALID_CELL);
            EXPECT_LE(level->land_debris_map()->get_cell(cell), 5);
        }
        for (const Vector2i& cell : level->sand_map()->get_used_cells()) {
            // Taken cells are left out of both counts, as debris may not lie there and they would
            // pull the share down.
            if (helpers->has_cell_with_object(cell)) continue;
            ++free_sand;
            if (level->land_debris_map()->get_cell(cell) != TileMap::INVALID_CELL) ++covered;
        }
        level->free();
    }
    // Accepts 0.36 to 0.44 of the free sand.
    EXPECT_NEAR(static_cast<double>(covered) / static_cast<double>(free_sand), 0.4, 0.04);
}

TEST_F(BoatHelperTest, ATemporaryIslandsPlayerStartsAboardAndWalksAshore) {
    LevelGenerator* level = generate(379089197, 26, 24, true);
    ASSERT_EQ(finished_count, 1);
    auto* boat = dynamic_cast<Boat*>(boat_of(*level));
    ASSERT_NE(boat, nullptr);
    Player* player = level->player();
    BoatController* controller = boat->controller();
    EXPECT_EQ(controller->body_ontop(), player);
    EXPECT_TRUE(player->on_boat);
    // Aboard, the player ignores the world layer, which would otherwise stop a body standing over
    // water, and is held by the bridges layer instead.
    EXPECT_FALSE(player->get_collision_mask_bit(GameUtils::WORLD_BIT));
    EXPECT_TRUE(player->get_collision_mask_bit(GameUtils::BRIDGES_BIT));
    EXPECT_EQ(player->get_global_position(), controller->spawn_position()->get_global_position());
    // Stepping onto the landing's land leaves the boat: the island holds the player again.
    const Vector2i c = GameWorldState::world_to_map(boat->get_position());
    // The area sees the body at the physics step the application runs before each frame.
    PhysicsWorld& world = PhysicsWorld::of(*tree);
    // Without this step the area would not yet know the player is inside, and leaving could not be
    // noticed later.
    world.step(kFrame);
    EXPECT_TRUE(controller->boat_area()->overlaps_body(player));
    // One cell right of and one above the anchor, outside the boat's area.
    player->set_global_position(GeneratorHelpers::cell_centre(c + Vector2i{1, -1}));
    // Moving the player changes nothing by itself; the exit is noticed in this step, which clears
    // the body on top and restores the world layer.
    world.step(kFrame);
    EXPECT_FALSE(player->on_boat);
    EXPECT_EQ(controller->body_ontop(), nullptr);
    EXPECT_TRUE(player->get_collision_mask_bit(GameUtils::WORLD_BIT));
}

}  // namespace
}  // namespace qm::test
