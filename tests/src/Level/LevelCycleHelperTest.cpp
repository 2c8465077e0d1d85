#include "Level/LevelCycleHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "IslandObjectsFixture.h"
#include "Level/IslandScenes.h"
#include "Level/LandTileMap.h"
#include "engine/tilemap/TileMap.h"
#include "Level/ObjectPlacer.h"

namespace qm::test {
namespace {

class LevelCycleHelperTest : public IslandObjectsFixture {
protected:
    // A level of `width` x `height` cells of untilled sand from (0, 0), nothing on it.
    LevelGenerator* sand_level(int width, int height) {
        LevelGenerator* level = add_level();
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                level->land_map()->set_cell({x, y}, 0);
                level->sand_map()->set_cell({x, y}, 1);
            }
        }
        return level;
    }
    static size_t count_of(const LevelGenerator& level, const std::string& scene_prefix) {
        size_t n = 0;
        for (const Placed& p : objects_of(level)) n += p.scene.rfind(scene_prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    static size_t regrowth_count(const LevelGenerator& level) {
        return count_of(level, IslandScenes::kStone) + count_of(level, IslandScenes::kGrass) +
               count_of(level, IslandScenes::kFlower);
    }
};

TEST_F(LevelCycleHelperTest, RegrowthComesEveryThirdDayAndMushroomsOnFoggyDays) {
    for (int day = 0; day <= 6; ++day) {
        for (const bool fog : {false, true}) {
            SCOPED_TRACE("day " + std::to_string(day) + (fog ? " fog" : ""));
            LevelGenerator* level = sand_level(20, 20);
            clock->days_passed = day;
            weather->fog = fog;
            level->advance_cycle();
            const size_t grown = regrowth_count(*level);
            if (day % 3 == 0) {
                EXPECT_GE(grown, 1u);
                EXPECT_LE(grown, 2u);
            } else {
                EXPECT_EQ(grown, 0u);
            }
            const size_t mushrooms = count_of(*level, IslandScenes::kMushroom);
            EXPECT_EQ(mushrooms, fog ? 10u : 0u);
            // Everything it placed is registered where it stands, one a cell, on the island.
            std::set<std::pair<int, int>> cells;
            for (const Placed& p : objects_of(*level)) {
                EXPECT_EQ(p.position, GeneratorHelpers::cell_centre(p.cell));
                EXPECT_TRUE(cells.insert({p.cell.x, p.cell.y}).second);
                EXPECT_NE(registry->get_object(p.cell), nullptr);
                if (p.scene == IslandScenes::kMushroom) {
                    EXPECT_EQ(p.meta["mushroom_id"].get<std::string>(), LevelCycleHelper::kMushroomId);
                    // About one free cell in three, from the top: ten come from the first rows.
                    EXPECT_LT(p.cell.y, 4);
                }
            }
            level->free();
        }
    }
}

TEST_F(LevelCycleHelperTest, OnlyFreeGroundGrowsAnything) {
    // One free cell among tilled soil, debris, a standing object and a registered one.
    LevelGenerator* level = sand_level(5, 1);
    level->sand_map()->set_cell({0, 0}, 0);
    level->land_debris_map()->set_cell({1, 0}, 3);
    ObjectPlacer::place(level->object_container(), IslandScenes::kTree, GeneratorHelpers::cell_centre({2, 0}));
    Node2D* elsewhere = ObjectPlacer::place(level->object_container(), IslandScenes::kBush, {500.0, 500.0});
    registry->add_object({3, 0}, elsewhere);
    EXPECT_EQ(level->cycle_helper()->free_cells(), std::vector<Vector2i>{Vector2i(4, 0)});
    clock->days_passed = 3;
    weather->fog = true;
    level->advance_cycle();
    // Both picks fall on the one free cell: one object, and no room left for mushrooms.
    EXPECT_EQ(regrowth_count(*level), 1u);
    EXPECT_EQ(count_of(*level, IslandScenes::kMushroom), 0u);
    ASSERT_NE(registry->get_object({4, 0}), nullptr);
    level->free();
}

TEST_F(LevelCycleHelperTest, AnIslandWithNoFreeGroundGetsNothing) {
    LevelGenerator* level = sand_level(4, 4);
    for (const Vector2i& cell : level->sand_map()->get_used_cells()) level->sand_map()->set_cell(cell, 0);
    clock->days_passed = 0;
    weather->fog = true;
    level->advance_cycle();
    EXPECT_TRUE(objects_of(*level).empty());
    level->free();
}

TEST_F(LevelCycleHelperTest, AFreshIslandGetsItsFirstRegrowthOnDayZero) {
    // The picks are drawn on every day, so an island made on day 1 differs from the same island
    // made on day 0 by the regrowth objects alone.
    weather->fog = false;
    for (const int64_t seed : {709169795LL, 1039447118LL}) {
        SCOPED_TRACE(seed);
        size_t counts[2] = {};
        std::string water_objects[2];
        for (const int day : {0, 1}) {
            clock->days_passed = day;
            LevelGenerator* level = generate(seed, 30, 30);
            ASSERT_EQ(finished_count, 1);
            counts[day] = objects_of(*level).size();
            for (const Placed& p : objects_of(*level)) {
                if (p.scene == IslandScenes::kWaterObject) water_objects[day] += Json::stringify(p.meta);
            }
            level->free();
        }
        EXPECT_GE(counts[0], counts[1] + 1);
        EXPECT_LE(counts[0], counts[1] + 2);
        EXPECT_EQ(water_objects[0], water_objects[1]);
    }
}

}  // namespace
}  // namespace qm::test
