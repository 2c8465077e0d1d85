#include "Level/WorldGenerator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Actor/Player.h"
#include "Level/FencesTileMap.h"
#include "Level/GeneratorHelpers.h"
#include "Level/LandTileMap.h"
#include "Level/PlayerHouse.h"
#include "LevelFixture.h"
#include "engine/core/Timer.h"
#include "engine/render/YSort.h"

namespace qm::test {
namespace {

class WorldGeneratorTest : public LevelFixture {
protected:
    // Runs a little longer to see that nothing fires twice.
    void settle(double seconds = 1.0) { run(seconds, kFrame); }

    // The house spot rule, computed from the level's own noise: the first loop cell (x outer,
    // y inner) below -0.45 that keeps a 3 x 3 house inside the island, else (0, 0).
    static Vector2i expected_house_cell(const LevelGenerator& level) {
        const double hw = level.width / 2.0;
        const double hh = level.height / 2.0;
        for (int x = 0; x < level.width; ++x) {
            for (int y = 0; y < level.height; ++y) {
                const Vector2i c = GeneratorHelpers::loop_cell(x, y, level.width, level.height);
                const bool fits = c.x >= -hw + 3 && c.x <= hw - 3 && c.y >= -hh + 3 && c.y <= hh - 3;
                if (level.noise.get_noise_2d(x, y) < WorldGenerator::kHouseBelow && fits) return c;
            }
        }
        return {0, 0};
    }

    // Every rule that holds for any finished island.
    void expect_island_rules(LevelGenerator& level, const std::string& what) {
        SCOPED_TRACE(what);
        EXPECT_EQ(finished_count, 1);
        const TileMap& water = *level.water_map();
        const LandTileMap& land = *level.land_map();
        const FencesTileMap& fences = *level.fences_map();

        // The ocean covers the island's cells and 10 more on every side, water or land in each.
        const int ow = level.width + 2 * WorldGenerator::kOceanMargin;
        const int oh = level.height + 2 * WorldGenerator::kOceanMargin;
        const Vector2i first = GeneratorHelpers::loop_cell(0, 0, ow, oh);
        const Vector2i last = GeneratorHelpers::loop_cell(ow - 1, oh - 1, ow, oh);
        size_t covered = 0;
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const bool is_water = water.get_cell(x, y) == 0;
                const bool is_land = land.get_cell(x, y) == 0;
                EXPECT_NE(is_water, is_land) << x << ", " << y;
                ++covered;
            }
        }
        EXPECT_EQ(water.get_used_cell_count() + land.get_used_cell_count(), covered);

        // No diggable sand beside the water; land under all sand.
        for (const Vector2i& cell : level.sand_map()->get_used_cells()) {
            EXPECT_EQ(land.get_cell(cell), 0) << cell.x << ", " << cell.y;
            for (const Vector2i side : {Vector2i{0, -1}, Vector2i{1, 0}, Vector2i{0, 1}, Vector2i{-1, 0}}) {
                EXPECT_NE(water.get_cell(cell + side), 0) << cell.x << ", " << cell.y;
            }
        }
        // No two fences touch at a corner; fences stand on land and are solid again.
        for (const Vector2i& cell : fences.get_used_cells()) {
            EXPECT_EQ(land.get_cell(cell), 0);
            for (const Vector2i d : {Vector2i{1, 1}, Vector2i{-1, 1}, Vector2i{1, -1}, Vector2i{-1, -1}}) {
                EXPECT_NE(fences.get_cell(cell + d), FencesTileMap::kFence) << cell.x << ", " << cell.y;
            }
        }
        EXPECT_EQ(fences.get_collision_layer(), FencesTileMap::kLayerFinished);
        // The house spot, and the main isle under it.
        const Vector2i house_cell = expected_house_cell(level);
        const Vector2 spot = Vector2(house_cell.x, house_cell.y) * 16.0;
        EXPECT_EQ(level.world_generator()->house_placed_position, spot);
        EXPECT_GT(land.get_islev(house_cell), 0);
        EXPECT_EQ(land.get_main_isle(), land.get_islev(house_cell));
        EXPECT_EQ(level.ysort()->get_position(), Vector2{});
        if (level.is_temporary()) {
            EXPECT_EQ(fences.get_used_cell_count(), 0u);
            EXPECT_EQ(level.house(), nullptr);
        } else {
            ASSERT_NE(level.house(), nullptr);
            EXPECT_EQ(level.house()->get_position(), spot);
            for (const Vector2i& cell : level.house()->get_ground_cells()) {
                EXPECT_EQ(land.get_cell(cell), 0);
                EXPECT_EQ(fences.get_cell(cell), TileMap::INVALID_CELL);
            }
            for (const Vector2i& cell : level.house()->get_occupied_cells()) {
                EXPECT_EQ(level.sand_map()->get_cell(cell), TileMap::INVALID_CELL);
            }
        }
    }
};

struct GoldenWorld {
    int64_t seed;
    int width;
    int height;
    uint64_t fingerprint;
};

// The default world, the 30 x 30 world, and presets with odd sizes. The same seed and size
// must give these islands on every machine and in every version (the sand as the foliage and
// the landing leave it, around a house whose walls the probes meet).
constexpr GoldenWorld kGolden[] = {
    {1039447118, 20, 20, 0x8b48ced8d45a9839},
    {709169795, 30, 30, 0xfc558d74d2946359},
    {884829047, 21, 23, 0xa137f78877ed0686},
    {1656904410, 15, 28, 0xf42efaa7ba9f90a8},
    {722059300, 17, 29, 0xda16ebc74110f90d},
    {4202535822, 29, 22, 0x3a86f5799f21bde2},
};

TEST_F(WorldGeneratorTest, GoldenIslandsAreTheSameEveryTimeAndInAnotherProcess) {
    for (const GoldenWorld& world : kGolden) {
        SCOPED_TRACE(std::to_string(world.seed));
        LevelGenerator* first = generate(world.seed, world.width, world.height);
        const std::string first_maps = maps_text(*first);
        first->free();
        LevelGenerator* second = generate(world.seed, world.width, world.height);
        EXPECT_EQ(maps_text(*second), first_maps);
        second->free();
        EXPECT_EQ(fingerprint(first_maps), world.fingerprint) << std::hex << fingerprint(first_maps);

        // A fresh process generates the same island.
        EXPECT_EQ(fingerprint_in_another_process([&] { return maps_text(*generate(world.seed, world.width, world.height)); }), fingerprint(first_maps));
    }
}

TEST_F(WorldGeneratorTest, EveryPresetAndBiomeGivesAFinishedIsland) {
    // Each preset as the temporary island it is made for and as a home island, the biomes
    // taking turns.
    int index = 0;
    for (const Preset& preset : kPresets) {
        for (const bool temporary : {true, false}) {
            const Biome biome = static_cast<Biome>(index++ % 4);
            LevelGenerator* level = generate(preset.seed, preset.width, preset.height, temporary, biome);
            settle(0.2);
            expect_island_rules(*level, std::to_string(preset.seed) + (temporary ? " temporary" : " home"));
            level->free();
        }
    }
}

TEST_F(WorldGeneratorTest, ManySeedsAndSizesGiveFinishedIslands) {
    Random sizes(77);
    for (int i = 0; i < 40; ++i) {
        const int64_t seed = static_cast<int64_t>(sizes.randi());
        const int width = static_cast<int>(sizes.randi_range(5, 45));
        const int height = static_cast<int>(sizes.randi_range(5, 45));
        LevelGenerator* level = generate(seed, width, height, false, static_cast<Biome>(i % 4));
        settle(0.2);
        expect_island_rules(*level, std::to_string(seed) + " " + std::to_string(width) + "x" + std::to_string(height));
        level->free();
    }
}

TEST_F(WorldGeneratorTest, OddSizesVisitColumnAndRowZeroTwice) {
    EXPECT_EQ(GeneratorHelpers::loop_cell(0, 0, 21, 21), Vector2i(-10, -10));
    EXPECT_EQ(GeneratorHelpers::loop_cell(10, 11, 21, 21), Vector2i(0, 0));
    EXPECT_EQ(GeneratorHelpers::loop_cell(20, 20, 21, 21), Vector2i(9, 9));
    EXPECT_EQ(GeneratorHelpers::loop_cell(0, 19, 20, 20), Vector2i(-10, 9));
    // Column 0 of a 21-wide island is land when either of its loop columns is below 0.
    LevelGenerator* level = generate(884829047, 21, 23);
    for (int y = 0; y < 23; ++y) {
        const Vector2i cell = GeneratorHelpers::loop_cell(10, y, 21, 23);
        const bool below = level->noise.get_noise_2d(10, y) < 0 || level->noise.get_noise_2d(11, y) < 0;
        if (below) {
            EXPECT_EQ(level->land_map()->get_cell(cell), 0) << y;
        }
    }
}

TEST_F(WorldGeneratorTest, AnIslandWithNoRoomForTheHouseGetsItAtTheOriginOnItsMainIsle) {
    // Five cells wide leaves no cell that keeps a 3-wide house inside the island.
    LevelGenerator* level = generate(1039447118, 5, 5);
    settle();
    expect_island_rules(*level, "5 x 5");
    EXPECT_EQ(level->world_generator()->house_placed_position, Vector2{});
    for (const Vector2i& cell : level->house()->get_ground_cells()) EXPECT_GT(level->land_map()->get_islev(cell), 0);
    EXPECT_EQ(level->land_map()->get_main_isle(), level->land_map()->get_islev({0, 0}));
    EXPECT_EQ(level->player()->get_position(), Vector2{});
}

TEST_F(WorldGeneratorTest, FinishedWaitsForTheMinimalTimerAndComesOnce) {
    LevelGenerator* level = add_level();
    double finished_at = -1.0;
    int count = 0;
    level->world_generator()->finished.connect([&] {
        ++count;
        finished_at = tree->get_elapsed();
    });
    const double start = tree->get_elapsed();
    level->init_world(1039447118, "", 20, 20);
    run(3.0, kFrame);
    EXPECT_EQ(count, 1);
    EXPECT_GE(finished_at - start, WorldGenerator::kMinimalSeconds - kFrame);
    EXPECT_LT(finished_at - start, WorldGenerator::kMinimalSeconds + 0.1);
}

TEST_F(WorldGeneratorTest, WhenTheTimerRunsOutFirstFinishedComesWithTheLastStep) {
    LevelGenerator* level = add_level();
    level->world_generator()->minimal_timer()->set_wait_time(0.01);
    int count = 0;
    bool steps_done = false;
    level->world_generator()->finished.connect([&] {
        ++count;
        steps_done = level->world_generator()->is_finished();
    });
    level->init_world(1039447118, "", 20, 20);
    run(2.0, kFrame);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(steps_done);
}

TEST_F(WorldGeneratorTest, TheShoreIsProbedWithTheSortedLayerAway) {
    LevelGenerator* level = add_level();
    level->init_world(709169795, "", 30, 30);
    EXPECT_EQ(level->fences_map()->get_used_cell_count(), 0u);
    tree->step(kFrame);  // fences, the house's cells, the layer moved away
    EXPECT_GT(level->fences_map()->get_used_cell_count(), 0u);
    EXPECT_EQ(level->fences_map()->get_collision_layer(), FencesTileMap::kLayerWhileGenerating);
    EXPECT_EQ(level->ysort()->get_position(), Vector2(10000, 10000));
    const size_t sand_before = level->sand_map()->get_used_cell_count();
    tree->step(kFrame);  // the probes
    EXPECT_EQ(level->ysort()->get_position(), Vector2{});
    EXPECT_LT(level->sand_map()->get_used_cell_count(), sand_before);
}

}  // namespace
}  // namespace qm::test
