/*
 * Checks the choice of fish in three layers: the weights that hour, weather, biome and island kind
 * give, the sea cells where a fish may appear, and the running manager that joins them with a
 * timer. The first two call static functions on hand-made conditions and text-drawn maps, so they
 * need no scene. The manager tests need their maps in the level before end_loading is called,
 * since that call fills the spawn points and starts the first wait. Waits are random within
 * bounds, so those tests read the timer and check ranges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "../ServicesFixture.h"
#include "Actor/Fish.h"
#include "Data/ItemsDb.h"
#include "Level/FishManager.h"
#include "Level/FishSpawnManager.h"
#include "Level/Storyline.h"
#include "Utils/GameUtils.h"
#include "Weather/Weather.h"
#include "engine/core/Node2D.h"
#include "engine/core/Timer.h"
#include "engine/tilemap/TileMap.h"

namespace qm::test {
namespace {

using Conditions = FishSpawnManager::Conditions;
using Table = FishSpawnManager::Table;

// Drops the order of the table and keeps one entry per id, so a test that cares about order or
// repeated fish must look at the table itself.
std::map<std::string, double> as_map(const Table& t) { return {t.begin(), t.end()}; }

bool holds_any(const Table& weights, const Table& table) {
    const auto w = as_map(weights);
    return std::any_of(table.begin(), table.end(), [&](const auto& e) { return w.count(e.first) > 0; });
}

TEST(FishWeights, NoHourTableOutsideTheStrictWindows) {
    // The hours include the edges of the windows, which belong to none of them: 6.0 and 12.0 are
    // not morning, 16.0 and 19.0 not evening, 3.0 and 19.0 not night. 24.0 has no table either,
    // although 0.0 counts as night.
    for (double h : {0.0 + 3.0, 4.5, 6.0, 12.0, 14.0, 16.0, 19.0, 24.0}) {
        Conditions now;
        now.hour = h;
        const Table w = FishSpawnManager::fish_weights(now);
        EXPECT_FALSE(holds_any(w, FishSpawnManager::morning_fishes())) << h;
        EXPECT_FALSE(holds_any(w, FishSpawnManager::evening_fishes())) << h;
        EXPECT_FALSE(holds_any(w, FishSpawnManager::night_fishes())) << h;
    }
}

TEST(FishWeights, EachHourWindowAddsItsOwnTableOnly) {
    struct Case {
        double hour;
        const Table* table;
    };
    for (const Case& c : {Case{6.5, &FishSpawnManager::morning_fishes()}, Case{11.9, &FishSpawnManager::morning_fishes()},
                          Case{17.0, &FishSpawnManager::evening_fishes()}, Case{19.5, &FishSpawnManager::night_fishes()},
                          Case{0.0, &FishSpawnManager::night_fishes()}, Case{2.9, &FishSpawnManager::night_fishes()}}) {
        Conditions now;
        now.hour = c.hour;
        const auto w = as_map(FishSpawnManager::fish_weights(now));
        for (const auto& [id, weight] : *c.table) EXPECT_EQ(w.at(id), weight) << c.hour << " " << id;
        // The sum only fits if the window's fish are not already among the basic ones and no
        // second table was added.
        EXPECT_EQ(w.size(), FishSpawnManager::basic_fishes().size() + c.table->size()) << c.hour;
    }
}

TEST(FishWeights, AClearNoonOnAGrassHomeIslandOffersTheBasicFishOnly) {
    Conditions now;
    now.hour = 12.0;
    // Compares the tables themselves, so the order of the entries counts here too.
    EXPECT_EQ(FishSpawnManager::fish_weights(now), FishSpawnManager::basic_fishes());
}

TEST(FishWeights, ATemporaryStoneIslandAtEightInAThunderstormOffersSixTablesTogether) {
    Conditions now;
    now.raining = true;
    now.thunderstorm = true;
    now.temporary = true;
    now.hour = 20.0;
    now.biome = Biome::STONE;
    const Table w = FishSpawnManager::fish_weights(now);
    std::map<std::string, double> expected = as_map(FishSpawnManager::basic_fishes());
    for (const Table* t : {&FishSpawnManager::rain_fishes(), &FishSpawnManager::thunder_fishes(),
                           &FishSpawnManager::temp_island_fishes(), &FishSpawnManager::night_fishes(),
                           &FishSpawnManager::stone_fishes()}) {
        // An id found in several tables keeps the weight of the last one in this list, and the
        // result has to agree with that.
        for (const auto& [id, weight] : *t) expected[id] = weight;
    }
    EXPECT_EQ(as_map(w), expected);
    // The map above would hide a repeated fish; the table's own length shows it.
    EXPECT_EQ(w.size(), expected.size()) << "each fish once";
    EXPECT_EQ(w.front().first, FishSpawnManager::basic_fishes().front().first) << "the basic table first";
}

TEST(FishWeights, BiomesAndFogAddTheirFish) {
    struct Case {
        Biome biome;
        bool fog;
        const Table* table;
    };
    for (const Case& c : {Case{Biome::SAND, false, &FishSpawnManager::sand_fishes()},
                          Case{Biome::DARK_GRASS, false, &FishSpawnManager::dark_grass_fishes()},
                          Case{Biome::GRASS, true, &FishSpawnManager::fog_fishes()}}) {
        Conditions now;
        now.hour = 12.0;
        now.biome = c.biome;
        now.fog = c.fog;
        const auto w = as_map(FishSpawnManager::fish_weights(now));
        // Each of these conditions adds a single fish to the basic ones, and the next check pins
        // down its id and weight.
        EXPECT_EQ(w.size(), FishSpawnManager::basic_fishes().size() + 1);
        EXPECT_EQ(w.at(c.table->front().first), c.table->front().second);
    }
}

// Tile maps of ocean and land laid out as text rows, '~' sea, '#' land, ' ' neither; the top
// left is cell (0, 0).
struct Maps {
    TileMap ocean{"Ocean"};
    TileMap land{"Land"};
    explicit Maps(const std::vector<std::string>& rows) {
        for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
            // Each row is read to its own length, so rows may differ in width; a cell that no row
            // reaches stays empty in both maps.
            for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
                if (rows[y][x] == '~') ocean.set_cell({x, y}, 0);
                if (rows[y][x] == '#') land.set_cell({x, y}, 0);
            }
        }
    }
};

TEST(FishSpawnPoints, SeaCellsWhoseNearestLandIsTwoCellsAway) {
    const Maps one_rock({"~~~~~~~", "~~~~~~~", "~~~~~~~", "~~~#~~~", "~~~~~~~", "~~~~~~~", "~~~~~~~"});
    const auto points = FishManager::find_spawn_points(one_rock.ocean, one_rock.land);
    std::set<std::pair<int, int>> got;
    for (const Vector2i& c : points) got.insert({c.x, c.y});
    std::set<std::pair<int, int>> ring;
    for (int y = 1; y <= 5; ++y) {
        for (int x = 1; x <= 5; ++x) {
            // Distance counts a diagonal step as one, so the ring is the 5 x 5 block around the
            // rock without its inner 3 x 3: 25 - 9 = 16 cells. The sea further out is too far
            // away.
            if (std::max(std::abs(x - 3), std::abs(y - 3)) == 2) ring.insert({x, y});
        }
    }
    EXPECT_EQ(got, ring) << "the 16 cells of the ring around the rock";

    // The land is at (6, 5). Two cells away lie (4, 3), (5, 3), (6, 3), (4, 4) and (4, 5); the
    // rest of the ring falls outside the map.
    const Maps far({"~~~~~~~", "~~~~~~~", "~~~~~~~", "~~~~~~~", "~~~~~~~", "~~~~~~#"});
    EXPECT_EQ(FishManager::find_spawn_points(far.ocean, far.land).size(), 5u) << "the land's corner ring inside the map";
    const Maps open_sea({"~~~~~", "~~~~~", "~~~~~"});
    EXPECT_TRUE(FishManager::find_spawn_points(open_sea.ocean, open_sea.land).empty());
    // The land is at (1, 0), so rows 0 and 1 are within one cell of it and only the three cells of
    // row 2 are two away.
    const Maps only_land_near({"~#~", "~~~", "~~~"});
    EXPECT_TRUE(FishManager::find_spawn_points(only_land_near.ocean, only_land_near.land).size() == 3u)
        << "the bottom row only: the others touch the land";
}

// The fish manager in a level of its own, on a fixed seed.
class FishManagerTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        add(std::make_unique<GameUtils>());
        add(std::make_unique<ItemsDb>());
        add(std::make_unique<Storyline>());
        weather = add(std::make_unique<Weather>());
        level = static_cast<Node2D*>(tree->set_current_scene(std::make_unique<Node2D>("Level")));
        manager = level->add_child(std::make_unique<FishManager>());
    }
    // The manager is not handed these maps; the groups are what marks them as ocean and land. Call
    // this before end_loading, which works out the spawn points.
    void add_maps(const std::vector<std::string>& rows) {
        auto* ocean = level->add_child(std::make_unique<TileMap>("Ocean"));
        ocean->add_to_group(FishManager::kOceanGroup);
        auto* land = level->add_child(std::make_unique<TileMap>("Land"));
        land->add_to_group(FishManager::kLandGroup);
        const Maps maps(rows);
        for (const Vector2i& c : maps.ocean.get_used_cells()) ocean->set_cell(c, 0);
        for (const Vector2i& c : maps.land.get_used_cells()) land->set_cell(c, 0);
    }
    int fish_count() const {
        int n = 0;
        // Children of other types are passed over, so only fish are counted.
        for (Node* child : manager->get_children()) n += dynamic_cast<Fish*>(child) ? 1 : 0;
        return n;
    }

    Weather* weather = nullptr;
    Node2D* level = nullptr;
    FishManager* manager = nullptr;
};

TEST_F(FishManagerTest, FishAppearOnSpawnPointsAfterTheWaitsOfTheWeather) {
    add_maps({"~~~~~~~", "~~~~~~~", "~~~~~~~", "~~~#~~~", "~~~~~~~", "~~~~~~~", "~~~~~~~"});
    manager->_on_LevelGenerator_end_loading();
    EXPECT_EQ(manager->spawn_points.size(), 16u);
    const double first = manager->get_spawn_timer()->get_time_left();
    EXPECT_GE(first, FishManager::kFirstMinSeconds);
    EXPECT_LE(first, FishManager::kFirstMaxSeconds);
    // The wait is random, so the run is as long as the timer says, plus a little to get past the
    // timeout.
    run(first + 0.05);
    ASSERT_EQ(fish_count(), 1);
    const auto* fish = dynamic_cast<Fish*>(manager->get_children().back());
    const Vector2 at = fish->get_position();
    // Takes the position back to its cell, and the check below goes the other way: a fish at (40,
    // 24) is in cell (2, 1), whose centre is 2 * 16 + 8 = 40 and 1 * 16 + 8 = 24.
    const Vector2i cell{static_cast<int>(std::floor(at.x / 16.0)), static_cast<int>(std::floor(at.y / 16.0))};
    EXPECT_NE(std::find(manager->spawn_points.begin(), manager->spawn_points.end(), cell), manager->spawn_points.end());
    EXPECT_EQ(at, Vector2(cell.x * 16.0 + 8.0, cell.y * 16.0 + 8.0)) << "at the cell's centre";
    const double next = manager->get_spawn_timer()->get_time_left();
    // The next wait has already been running for up to the extra 0.05 seconds, so the lower bound
    // gives way by that much.
    EXPECT_GE(next, FishManager::kMinSeconds - 0.05);
    EXPECT_LE(next, FishManager::kMaxSeconds);

    weather->raining = true;
    // The new weather is set by hand, so the timer is started again to draw a wait under it.
    manager->start_timer();
    const double rainy = manager->get_spawn_timer()->get_time_left();
    EXPECT_GE(rainy, FishManager::kRainMinSeconds);
    EXPECT_LE(rainy, FishManager::kRainMaxSeconds);

    ProjectSettings::set_debug_build(true);
    manager->_on_LevelGenerator_end_loading();
    // In a debug build end_loading leaves the timer at a fixed wait; the random debug range
    // applies only from the next start_timer. Rain is still on here, so the debug range has to win
    // over the rainy one.
    EXPECT_DOUBLE_EQ(manager->get_spawn_timer()->get_time_left(), FishManager::kSpawnTimerWait);
    manager->start_timer();
    const double debug = manager->get_spawn_timer()->get_time_left();
    EXPECT_GE(debug, FishManager::kDebugMinSeconds);
    EXPECT_LE(debug, FishManager::kDebugMaxSeconds);
}

TEST_F(FishManagerTest, ASeaWithNoFittingCellNeverGetsAFishAndTheTimerGoesOn) {
    add_maps({"~~~~~", "~~~~~", "~~~~~"});
    manager->_on_LevelGenerator_end_loading();
    // Long enough for the longest first wait and the longest one after it, so the timer has to
    // survive a timeout that had nowhere to put a fish.
    run(FishManager::kFirstMaxSeconds + FishManager::kMaxSeconds + 1.0);
    EXPECT_EQ(fish_count(), 0);
    EXPECT_FALSE(manager->get_spawn_timer()->is_stopped());
}

}  // namespace
}  // namespace qm::test
