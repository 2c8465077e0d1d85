/*
 * Checks a level from its making to its end: the island drawn from a seed, the wave clock, the
 * spawner's groups and bushes, and the collection after a wave. The level goes through load-in,
 * wave, despawn and collection on timers, and the tests restart a timer with one frame to reach
 * the next stage quickly. Where a count must be exact they stop the spawner's timers and call its
 * timeout handlers directly. The spawner's enemy_count is the shared figure: it grows as a group
 * is queued, falls as enemies end, and decides whether the next group comes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "ArenaFixture.h"
#include "Actor/Stats.h"
#include "Minigames/VuzuZodIrev/Enemy.h"
#include "Minigames/VuzuZodIrev/EnemySpawner.h"
#include "Minigames/VuzuZodIrev/LevelsCollection.h"
#include "Minigames/VuzuZodIrev/Bush.h"
#include "Minigames/VuzuZodIrev/WavesController.h"
#include "engine/core/Timer.h"
#include "engine/tilemap/TileMap.h"

namespace qm::test {
namespace {

using G = VuzuZodIrevGlobals;
using namespace vuzuzodirev;

class VuzuZodIrevLevelTest : public ArenaFixture {
protected:
    // The used cells are sorted by x, then y, so two maps compare equal by their cells and not by
    // the order in which these were set.
    std::vector<Vector2i> cells_of(const TileMap* map) {
        std::vector<Vector2i> cells = map->get_used_cells();
        std::sort(cells.begin(), cells.end(), [](const Vector2i& a, const Vector2i& b) {
            return a.x != b.x ? a.x < b.x : a.y < b.y;
        });
        return cells;
    }
};

TEST_F(VuzuZodIrevLevelTest, EverySeedMakesTheSameIslandWithLandInTheMiddle) {
    for (uint64_t seed : LevelsCollection::levels_collection) {
        // The global generator is set to the same state before both builds, so the level's seed is
        // not the only thing that repeats.
        Random::global().seed(7);
        Level* first = add_level(1, 1, seed);
        const auto land = cells_of(first->land_map());
        const auto debris = cells_of(first->debris_map());
        const auto points = first->spawn_points;
        // The cells were copied above, so the first level can go before the second is built.
        first->free();
        Random::global().seed(7);
        Level* again = add_level(1, 1, seed);
        EXPECT_EQ(cells_of(again->land_map()), land) << seed;
        EXPECT_EQ(cells_of(again->debris_map()), debris) << seed;
        // Tile 0 is land and -1 an empty cell; the player's ground in the middle must be land for
        // every seed in the collection.
        EXPECT_EQ(again->land_map()->get_cell(0, 0), 0) << seed;
        ASSERT_FALSE(again->spawn_points.empty()) << seed;
        std::set<std::pair<int, int>> point_set;
        for (const Vector2i& p : again->spawn_points) {
            point_set.insert({p.x, p.y});
            // Strict bounds, so x and y run from -9 to 8: one cell inside a grid that runs from
            // -10 to 9.
            EXPECT_TRUE(p.x > -10 && p.x < 9 && p.y > -10 && p.y < 9) << seed;
            // A spawn point needs land on all nine cells of the square around it, so nothing
            // appears at the water's edge.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy) EXPECT_EQ(again->land_map()->get_cell(p.x + dx, p.y + dy), 0);
        }
        // Debris may lie only on cells that are spawn points too.
        for (const Vector2i& d : cells_of(again->debris_map())) EXPECT_TRUE(point_set.count({d.x, d.y})) << seed;
        EXPECT_EQ(again->water_map()->get_cell(0, 0), -1);
        // Far outside the island there is water, while the middle cell above has none.
        EXPECT_EQ(again->water_map()->get_cell(-20, -20), 0);
        again->free();
    }
}

TEST_F(VuzuZodIrevLevelTest, AWholeLandGridHasItsSpawnPointsOnTheInnerSquare) {
    Level* level = add_level();
    // The seed's island is replaced by a full 20 x 20 square, to make the number of points
    // predictable.
    level->land_map()->clear();
    for (int x = -10; x < 10; ++x)
        for (int y = -10; y < 10; ++y) level->land_map()->set_cell(x, y, 0);
    level->collect_spawn_points();
    // The outer ring lacks neighbours on one side, which leaves 18 x 18 = 324 cells. The number is
    // exact only if the call starts its list afresh instead of adding to the one from the level's
    // making.
    EXPECT_EQ(level->spawn_points.size(), 18u * 18u);
    for (const Vector2i& p : level->spawn_points) EXPECT_TRUE(p.x >= -9 && p.x <= 8 && p.y >= -9 && p.y <= 8);
}

TEST_F(VuzuZodIrevLevelTest, TheWaveClockShowsTheWholeDurationUntilItStarts) {
    Level* level = add_level(10, 1);
    // The wave has not started, so all 90 seconds of wave 10 show.
    EXPECT_EQ(level->get_wave_time_left(), 90);
    // Two seconds of load-in, and a frame for the timer to run out.
    play(2.0 + kFrame);
    EXPECT_TRUE(level->wave_started);
    play(1.5);
    // A second and a half into the wave some 88.5 seconds are left, shown as the whole number 88.
    EXPECT_EQ(level->get_wave_time_left(), 88);
}

TEST_F(VuzuZodIrevLevelTest, AWaveEndsWithItsDropsCollected) {
    Level* level = add_level(1, 1);
    int finished = 0;
    level->level_finished.connect([&] { ++finished; });
    // Read before the wave ends, because the collection replaces the radius for a while.
    const double radius = level->player()->get_pickup_radius();
    level->player()->stats()->max_health = 9999;
    level->player()->stats()->set_health(9999);
    // Load-in and wave are each cut to one frame; two frames are played so that the timer has
    // surely run out.
    level->load_in_timer()->start(kFrame);
    play(kFrame * 2);
    level->wave_progress_timer()->start(kFrame);
    play(kFrame * 2);
    // From the wave's end the player sleeps, while the enemies despawn and the drops are
    // collected.
    EXPECT_TRUE(level->player()->sleeping);
    play(Level::kDespawnSeconds);
    // The wide radius comes after the despawn time, not at the wave's end.
    EXPECT_DOUBLE_EQ(level->player()->get_pickup_radius(), Level::kCollectRadius);
    play(Level::kCollectSeconds);
    // The level reports its end once, after the collection, and the radius is back to its earlier
    // value.
    EXPECT_EQ(finished, 1);
    EXPECT_DOUBLE_EQ(level->player()->get_pickup_radius(), radius);
}

TEST_F(VuzuZodIrevLevelTest, APickupUpgradeDuringTheCollectionLasts) {
    // Taken between the wave's end and the collection's end, it used to be overwritten by the
    // radius kept at the wave's end.
    for (bool in_collection : {false, true}) {
        Level* level = add_level(1, 1);
        const double radius = level->player()->get_pickup_radius();
        level->player()->stats()->max_health = 9999;
        level->player()->stats()->set_health(9999);
        level->load_in_timer()->start(kFrame);
        play(kFrame * 2);
        level->wave_progress_timer()->start(kFrame);
        play(kFrame * 2);
        // In the second case the upgrade is taken after the despawn time, while the wide radius is
        // in force.
        if (in_collection) play(Level::kDespawnSeconds);
        level->player()->add_stat(G::PICKUP_AREA);
        if (in_collection) {
            // The upgrade must not shrink the collecting radius or be multiplied into it.
            EXPECT_DOUBLE_EQ(level->player()->get_pickup_radius(), Level::kCollectRadius);
        }
        play(Level::kDespawnSeconds + Level::kCollectSeconds + 0.1);
        // Either way the upgrade's factor of 1.5 applies to the radius from before the collection,
        // not to the collecting one.
        EXPECT_DOUBLE_EQ(level->player()->get_pickup_radius(), radius * 1.5) << in_collection;
        level->free();
    }
}

TEST_F(VuzuZodIrevLevelTest, ASlainPlayerStopsTheWaveClock) {
    // The clock used to run on after the loss: the next wave or Won came up behind Lost.
    Level* level = add_level(1, 1);
    int finished = 0, lost = 0;
    level->level_finished.connect([&] { ++finished; });
    level->level_lost.connect([&] { ++lost; });
    level->load_in_timer()->start(kFrame);
    play(kFrame * 2);
    level->player()->stats()->set_health(0);
    play(kFrame);
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(level->wave_progress_timer()->is_stopped());
    // The spawner stops with the clock, so no further groups are queued behind the Lost screen.
    EXPECT_TRUE(level->spawner()->spawn_timer()->is_stopped());
    // Long after the loss there is still neither a finish nor a second loss.
    play(30.0);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(lost, 1);
}

TEST_F(VuzuZodIrevLevelTest, GroupsComeUnderTheCap) {
    const struct {
        int count_before;
        bool placed;
    } cases[] = {{150, false}, {149, true}, {0, true}};
    for (const auto& c : cases) {
        Level* level = add_level(8, 3);
        EnemySpawner* spawner = level->spawner();
        EXPECT_EQ(spawner->max_enemies, 150);
        spawner->spawn_index = 6;  // wave 8's seventh group: 60 to 74 slimes
        // The count is set by hand, as if that many enemies were alive or queued.
        spawner->enemy_count = c.count_before;
        spawner->_on_SpawnTimer_timeout();
        // A group that finds the arena full is skipped, not kept for later: the index moves on in
        // all three cases.
        EXPECT_EQ(spawner->spawn_index, 7);
        if (c.placed) {
            // The cap is checked before a group and not within it. At 149 the whole group still
            // comes, up to 149 + 74 = 223 enemies.
            EXPECT_GE(spawner->enemy_count - c.count_before, 60);
            EXPECT_LE(spawner->enemy_count - c.count_before, 74);
        } else {
            EXPECT_EQ(spawner->enemy_count, c.count_before);
            EXPECT_TRUE(spawner->spawn_queue.empty());
        }
        level->free();
    }
}

TEST_F(VuzuZodIrevLevelTest, OneSlimeAFrameAndEachEndCountsDownOnce) {
    Level* level = add_level(1, 1);
    EnemySpawner* spawner = level->spawner();
    // Both timers are stopped, so the single call below is the only source of enemies.
    spawner->spawn_timer()->stop();
    spawner->bush_spawn_timer()->stop();
    spawner->_on_SpawnTimer_timeout();
    // The whole group is counted when it is queued, before any slime stands in the arena.
    const int queued = spawner->enemy_count;
    ASSERT_GE(queued, 3);
    play(kFrame);
    // The queue gives out one slime in a frame, which spreads the cost of a large group.
    EXPECT_EQ(level->enemies_container()->get_child_count(), 1u);
    play(kFrame * 10);
    ASSERT_EQ(static_cast<int>(level->enemies_container()->get_child_count()), queued);
    auto* first = static_cast<Enemy*>(level->enemies_container()->get_child(0));
    auto* second = static_cast<Enemy*>(level->enemies_container()->get_child(1));
    // The signals are sent by hand. The second slime reports its end twice, yet the count falls by
    // two in all, one for each slime.
    first->slain.emit();
    second->despawned.emit();
    second->despawned.emit();
    EXPECT_EQ(spawner->enemy_count, queued - 2);
}

TEST_F(VuzuZodIrevLevelTest, GroupSizesHalveTheirEnds) {
    Level* level = add_level(2, 1);
    EnemySpawner* spawner = level->spawner();
    spawner->stop_spawning();
    std::map<int, int> sizes;
    for (int i = 0; i < 2000; ++i) {
        spawner->spawn_index = 1;  // wave 2's second group: 6 to 8 green slimes
        // Starting from zero keeps the cap out of play and makes the count equal to the size of
        // this group.
        spawner->enemy_count = 0;
        // Otherwise the queue would grow through all 2000 rounds.
        spawner->spawn_queue.clear();
        spawner->_on_SpawnTimer_timeout();
        ++sizes[spawner->enemy_count];
    }
    EXPECT_EQ(sizes.size(), 3u);
    // The sizes are not equally likely. A draw spread evenly from 6 to 8 and rounded to the
    // nearest gives 7 for 6.5 to 7.5, half of the range, and 6 and 8 a quarter each.
    EXPECT_NEAR(sizes[7] / 2000.0, 0.5, 0.05);
    EXPECT_NEAR(sizes[6] / 2000.0, 0.25, 0.05);
}

TEST_F(VuzuZodIrevLevelTest, ABushNeverSharesACellAndNineBerriesComeOnce) {
    Level* level = add_level(1, 1);
    EnemySpawner* spawner = level->spawner();
    spawner->stop_spawning();
    // With one point left, the second timeout has no free cell and must add nothing.
    spawner->spawn_points = {level->spawn_points.front()};
    spawner->_on_BushSpawnTimer_timeout();
    spawner->_on_BushSpawnTimer_timeout();
    play(kFrame);
    int bushes = 0;
    // A bush that is about to be deleted may still be in the group, so it is not counted.
    for (Node* n : tree->get_nodes_in_group(Bush::kGroup)) bushes += n->is_queued_for_deletion() ? 0 : 1;
    EXPECT_EQ(bushes, 1);
    EXPECT_EQ(spawner->bush_cells.size(), 1u);
    auto* bush = static_cast<Bush*>(tree->get_first_node_in_group(Bush::kGroup));
    bush->drop_berries();
    // Dropping and then removing must give nine berries in total, not nine for each call.
    bush->remove_bush();
    play(kFrame);
    // Removing the bush frees its cell for a later one.
    EXPECT_TRUE(spawner->bush_cells.empty());
    Node* materials = tree->get_first_node_in_group(Enemy::kMaterialsGroup);
    EXPECT_EQ(materials->get_child_count(), 9u);
}

TEST_F(VuzuZodIrevLevelTest, TheDifficultyLeavesTheWaveTableAlone) {
    for (int wave : {1, 5, 10, 11}) {
        // Both tables are compared whole, so groups, sizes and duration are all the same on
        // difficulties 1 and 3.
        EXPECT_EQ(WavesController::get_spawns_by_wave(wave, 1), WavesController::get_spawns_by_wave(wave, 3));
    }
    EXPECT_EQ(WavesController::get_spawns_by_wave(10, 1)["spawns"].size(), 10u);
    EXPECT_EQ(WavesController::get_spawns_by_wave(10, 1)["spawns"][0]["enemies"]["4"], Value::array({1, 1}));
    // Wave 0 still gets a usable entry: three groups and 20 seconds.
    EXPECT_EQ(WavesController::get_spawns_by_wave(0, 1)["spawns"].size(), 3u);
    EXPECT_EQ(WavesController::get_spawns_by_wave(0, 1)["duration"], 20);
}

}  // namespace
}  // namespace qm::test
