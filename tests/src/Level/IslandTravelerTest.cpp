#include <gtest/gtest.h>

#include <map>
#include <set>

#include "../ServicesFixture.h"
#include "Level/IslandTraveler.h"
#include "Level/LevelsCollection.h"
#include "LevelFixture.h"
#include "Level/Storyline.h"
#include "UI/Inventory.h"
#include "Utils/SaveState.h"
#include "engine/core/Json.h"

namespace qm::test {
namespace {

class LevelsCollectionTest : public ServicesFixture {};

TEST_F(LevelsCollectionTest, TheFortySixPresetsParseAsTheTableSays) {
    LevelsCollection presets;
    ASSERT_EQ(presets.collection.size(), std::size(kPresets));
    for (size_t i = 0; i < presets.collection.size(); ++i) {
        const LevelsCollection::Preset p = LevelsCollection::parse(presets.collection[i]);
        EXPECT_EQ(p.seed, kPresets[i].seed) << i;
        EXPECT_EQ(p.width, kPresets[i].width) << i;
        EXPECT_EQ(p.height, kPresets[i].height) << i;
    }
    const LevelsCollection::Preset big = LevelsCollection::parse("  4202535822 ,29,  22 ");
    EXPECT_EQ(big.seed, 4202535822) << "seeds past 32 bits stay whole";
    EXPECT_EQ(big.width, 29);
    EXPECT_EQ(big.height, 22);
}

TEST_F(LevelsCollectionTest, DrawsFollowTheClockNotTheIslandAndBiomesKeepTheirShares) {
    LevelsCollection presets;
    uint64_t now = 1;
    presets.clock_seed = [&now] { return now++; };
    std::map<int, int> biomes;
    std::set<int64_t> seeds;
    constexpr int kDraws = 6000;
    for (int i = 0; i < kDraws; ++i) {
        Random::global().seed(42);  // the home island's seed does not decide the pick
        const Value pick = presets.pick_reandom();
        ++biomes[static_cast<int>(pick["biome"].get<int64_t>())];
        seeds.insert(pick["seed"].get<int64_t>());
        const int64_t w = pick["width"].get<int64_t>();
        const int64_t h = pick["height"].get<int64_t>();
        ASSERT_TRUE(w >= 15 && w <= 30 && h >= 15 && h <= 30);
    }
    EXPECT_EQ(seeds.size(), std::size(kPresets)) << "every preset comes up";
    const double total = 1500.0;
    const struct {
        Biome biome;
        int weight;
    } shares[] = {{Biome::GRASS, 1000}, {Biome::DARK_GRASS, 150}, {Biome::SAND, 150}, {Biome::STONE, 200}};
    for (const auto& s : shares) {
        EXPECT_NEAR(biomes[static_cast<int>(s.biome)] / static_cast<double>(kDraws), s.weight / total, 0.02)
            << static_cast<int>(s.biome);
    }
    // The same clock gives the same trip.
    now = 7;
    const std::string first = Json::stringify(presets.pick_reandom());
    now = 7;
    EXPECT_EQ(Json::stringify(presets.pick_reandom()), first);
}

class IslandTravelerTest : public ServicesFixture {
protected:
    static Value record(const std::string& filename, const std::string& path, int mark) {
        Value r = Value::object();
        r["filename"] = filename;
        r["parent"] = path.substr(0, path.rfind('/'));
        r["path"] = path;
        r["mark"] = mark;
        return r;
    }
};

TEST_F(IslandTravelerTest, TheReturnPatchesThePlayerBackpackStoryAndClockIntoTheHomeRecords) {
    const std::string home_level = "/root/Game/LevelGenerator";
    Value home = Value::array();
    home.push_back(record(SaveState::kLevelScene, home_level, 1));
    home.push_back(record("src/Objects/Tree", home_level + "/YSort/LevelItemsContainer/Tree", 2));
    home.push_back(record(SaveState::kPlayerScene, home_level + "/YSort/Player", 3));
    home.push_back(record(Inventory::kSceneName, home_level + "/YSort/Player/Inventory", 4));
    home.push_back(record(Storyline::kSceneName, "/root/Storyline", 5));
    home.push_back(record("src/Objects/Chest", home_level + "/YSort/PlayerHouse/Chest", 6));

    const std::string trip_level = "/root/Game/@LevelGenerator@7";
    Value trip = Value::array();
    // Only the right scene counts: a record whose scene name merely holds the player's does not.
    trip.push_back(record(std::string(SaveState::kPlayerScene) + "Shadow", trip_level + "/YSort/Player", 90));
    trip.push_back(record(SaveState::kPlayerScene, trip_level + "/YSort/Player", 30));
    trip.push_back(record(SaveState::kPlayerScene, trip_level + "/YSort/Player", 31));
    trip.push_back(record(Inventory::kSceneName, trip_level + "/YSort/Player/Inventory", 40));
    trip.push_back(record(Storyline::kSceneName, "/root/Storyline", 50));
    trip.push_back(record("src/Objects/Chest", trip_level + "/YSort/LevelItemsContainer/Chest", 60));

    const Value patched = IslandTraveler::patch_snapshot(home, trip, 9, 21.5);
    ASSERT_EQ(patched.size(), home.size());
    const int marks[] = {1, 2, 30, 40, 50, 6};
    for (size_t i = 0; i < patched.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(patched[i]["mark"].get<int64_t>(), marks[i]);
        EXPECT_EQ(patched[i]["path"], home[i]["path"]) << "every record stays where home had it";
        EXPECT_EQ(patched[i]["parent"], home[i]["parent"]);
    }
    EXPECT_EQ(patched[0]["day_cycle_days_passed"].get<int64_t>(), 9);
    EXPECT_DOUBLE_EQ(patched[0]["days_passed_day_position"].get<double>(), 21.5);

    // Missing on the trip: home's own record stays.
    const Value lone = IslandTraveler::patch_snapshot(home, Value::array(), 1, 8.0);
    EXPECT_EQ(lone[2]["mark"].get<int64_t>(), 3);
}

}  // namespace
}  // namespace qm::test
