/*
 * Checks sailing between the home island and the preset temporary ones at three depths. The preset
 * table is parsed and drawn from with a hand-driven clock; the merge of trip records into home
 * records runs on small hand-made arrays; and a whole game sails out and back by the level's own
 * travel signal. In the whole-game tests each voyage replaces the level, so level and player are
 * looked up again after it, while the storyline and the save counter are the same from start to
 * end and carry the evidence across.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "../ServicesFixture.h"
#include "Actor/Player.h"
#include "Actor/Stats.h"
#include "Game.h"
#include "GameBoot.h"
#include "Level/WorldGenerator.h"
#include "Utils/ItemIds.h"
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
    // Fatal on purpose: the loop below indexes kPresets by the collection's positions, so a longer
    // collection would read past the table.
    ASSERT_EQ(presets.collection.size(), std::size(kPresets));
    for (size_t i = 0; i < presets.collection.size(); ++i) {
        const LevelsCollection::Preset p = LevelsCollection::parse(presets.collection[i]);
        EXPECT_EQ(p.seed, kPresets[i].seed) << i;
        EXPECT_EQ(p.width, kPresets[i].width) << i;
        EXPECT_EQ(p.height, kPresets[i].height) << i;
    }
    // The blanks around the fields must be ignored. The seed is above 2147483647, the largest
    // signed 32-bit value, so reading it through an int would change it.
    const LevelsCollection::Preset big = LevelsCollection::parse("  4202535822 ,29,  22 ");
    EXPECT_EQ(big.seed, 4202535822) << "seeds past 32 bits stay whole";
    EXPECT_EQ(big.width, 29);
    EXPECT_EQ(big.height, 22);
}

TEST_F(LevelsCollectionTest, DrawsFollowTheClockNotTheIslandAndBiomesKeepTheirShares) {
    LevelsCollection presets;
    uint64_t now = 1;
    // Stands in for the real clock and gives 1, 2, 3 and so on. It holds `now` by reference, which
    // lets the end of the test turn the clock back.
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
        // The smallest and largest sides found in kPresets, for width and height alike.
        ASSERT_TRUE(w >= 15 && w <= 30 && h >= 15 && h <= 30);
    }
    // The seeds in the table are all different, so counting distinct seeds counts presets. With
    // 6000 draws over 46 presets each is due about 130 times.
    EXPECT_EQ(seeds.size(), std::size(kPresets)) << "every preset comes up";
    const double total = 1500.0;
    const struct {
        Biome biome;
        int weight;
    } shares[] = {{Biome::GRASS, 1000}, {Biome::DARK_GRASS, 150}, {Biome::SAND, 150}, {Biome::STONE, 200}};
    for (const auto& s : shares) {
        // The weight over 1500 is the expected share: grass 1000 / 1500 is about 4000 of the 6000
        // draws, sand 150 / 1500 is 600. The tolerance of 0.02 allows 120 draws either way.
        EXPECT_NEAR(biomes[static_cast<int>(s.biome)] / static_cast<double>(kDraws), s.weight / total, 0.02)
            << static_cast<int>(s.biome);
    }
    // The same clock gives the same trip.
    now = 7;
    // Compared as JSON text, so seed, size and biome all have to agree.
    const std::string first = Json::stringify(presets.pick_reandom());
    now = 7;
    EXPECT_EQ(Json::stringify(presets.pick_reandom()), first);
}

class IslandTravelerTest : public ServicesFixture {
protected:
    // A bare save record. The parent is the path up to its last slash, so "/root/Storyline" gives
    // "/root"; a path with no slash would be its own parent. The mark tells afterwards which
    // record survived.
    static Value record(const std::string& filename, const std::string& path, int mark) {
        Value r = Value::object();
        r["filename"] = filename;
        r["parent"] = path.substr(0, path.rfind('/'));
        r["path"] = path;
        r["mark"] = mark;
        return r;
    }
};

// The merge walks home's records and swaps in the trip's version of the player, backpack and
// story, matched by scene name. World objects such as the tree and the chest stay home's own, even
// where the trip has a record of the same scene.
TEST_F(IslandTravelerTest, TheReturnPatchesThePlayerBackpackStoryAndClockIntoTheHomeRecords) {
    const std::string home_level = "/root/Game/LevelGenerator";
    Value home = Value::array();
    home.push_back(record(SaveState::kLevelScene, home_level, 1));
    home.push_back(record("src/Objects/Tree", home_level + "/YSort/LevelItemsContainer/Tree", 2));
    home.push_back(record(SaveState::kPlayerScene, home_level + "/YSort/Player", 3));
    home.push_back(record(Inventory::kSceneName, home_level + "/YSort/Player/Inventory", 4));
    home.push_back(record(Storyline::kSceneName, "/root/Storyline", 5));
    home.push_back(record("src/Objects/Chest", home_level + "/YSort/PlayerHouse/Chest", 6));

    // The trip's level has another node name, so its paths differ from home's and cannot serve to
    // match records.
    const std::string trip_level = "/root/Game/@LevelGenerator@7";
    Value trip = Value::array();
    // Only the right scene counts: a record whose scene name merely holds the player's does not.
    trip.push_back(record(std::string(SaveState::kPlayerScene) + "Shadow", trip_level + "/YSort/Player", 90));
    // Two player records follow each other; the first one, 30, is the one taken.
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
        // A record that kept its trip path would point below a level that home does not have.
        EXPECT_EQ(patched[i]["path"], home[i]["path"]) << "every record stays where home had it";
        EXPECT_EQ(patched[i]["parent"], home[i]["parent"]);
    }
    // The clock passed as 9 and 21.5 goes into the level's record, the first one in home.
    EXPECT_EQ(patched[0]["day_cycle_days_passed"].get<int64_t>(), 9);
    EXPECT_DOUBLE_EQ(patched[0]["days_passed_day_position"].get<double>(), 21.5);

    // Missing on the trip: home's own record stays.
    const Value lone = IslandTraveler::patch_snapshot(home, Value::array(), 1, 8.0);
    EXPECT_EQ(lone[2]["mark"].get<int64_t>(), 3);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

// The whole game: a home island made from the default world, a trip out and the way home.
class IslandTravelerTripTest : public LevelFixture {
protected:
    // The debug settings and the storyline have to be in place before Game becomes the current
    // scene, because the home island starts from there. The closing run lets that island load and
    // make its one save.
    void SetUp() override {
        LevelFixture::SetUp();
        SceneRegistry::clear();
        register_game_scenes();
        story = add_scene<Storyline>(Storyline::kSceneName);
        ProjectSettings::set_debug_build(true);
        ProjectSettings::set("custom/debug/skip_menus", true);
        game_scene = static_cast<Game*>(tree->set_current_scene(std::make_unique<Game>()));
        run(WorldGenerator::kMinimalSeconds + 0.5, kFrame);
    }
    // Asked anew at each call, since a voyage replaces the level. Pointers to the level or its
    // player must not be kept across sail().
    LevelGenerator* level() const { return game_scene->current_level(); }
    // Sets the level off and runs until the next one has loaded.
    void sail() {
        level()->travel_to_new_island.emit();
        // The old level is not loading, so without these first frames the loop below could end
        // before the voyage has begun.
        run(0.2, kFrame);
        // There may be no current level for a while, hence the null test. After kGenerationLimit
        // seconds the loop gives up without failing, so callers check which island they reached.
        for (double t = 0.0; t < kGenerationLimit && (!level() || level()->is_loading()); t += kFrame) tree->step(kFrame);
        run(0.2, kFrame);
    }
    size_t trees() const {
        size_t n = 0;
        // A node queued for deletion stays in its group until it is freed, so it is left out of
        // the count.
        for (Node* node : tree->get_nodes_in_group("Tree")) n += node->is_queued_for_deletion() ? 0 : 1;
        return n;
    }

    Storyline* story = nullptr;
    Game* game_scene = nullptr;
};

TEST_F(IslandTravelerTripTest, ARoundTripKeepsWhatTheTripGaveAndTheHomeIslandAsItWas) {
    ASSERT_NE(level(), nullptr);
    ASSERT_EQ(save_count, 1);
    // A tree cut at home before leaving.
    const size_t home_trees = trees();
    ASSERT_GT(home_trees, 0u);
    Node* cut = tree->get_first_node_in_group("Tree");
    // remove_child hands over ownership and reset() frees the tree at once, so it is gone before
    // the level is recorded.
    cut->get_parent()->remove_child(cut).reset();
    level()->player()->get_stats()->set_coins(100);

    sail();
    ASSERT_TRUE(level()->is_temporary());
    EXPECT_TRUE(story->traveler);
    EXPECT_EQ(story->travels_done(), 1);
    EXPECT_DOUBLE_EQ(level()->player()->get_stats()->get_coins(), 100) << "the player came aboard as they left";
    // What the trip gives.
    level()->player()->get_inventory()->add_item(ItemIds::travel_supplies_id, 3);
    level()->player()->get_stats()->set_coins(40);
    story->set_fish_caught(7);

    sail();
    ASSERT_FALSE(level()->is_temporary());
    EXPECT_EQ(level()->get_path(), "/root/Game/LevelGenerator");
    Player* player = level()->player();
    EXPECT_GE(player->get_inventory()->get_item_count(ItemIds::travel_supplies_id), 3);
    // The 40 coins of the trip replace the 100 the player left with.
    EXPECT_DOUBLE_EQ(player->get_stats()->get_coins(), 40);
    EXPECT_EQ(story->fish_caught(), 7);
    // Only the way out counts as a travel; coming home leaves the number at 1.
    EXPECT_EQ(story->travels_done(), 1);
    // Home has to come back from its records: making it again from the seed would bring the cut
    // tree back.
    EXPECT_EQ(trees(), home_trees - 1) << "the tree cut at home is still gone";
    EXPECT_TRUE(player->on_boat) << "home aboard the boat";
    EXPECT_EQ(save_count, 1) << "a trip writes no slot";
}

// Falling asleep on the trip changes the arrival: the player is set beside the bed, still asleep,
// instead of aboard the boat.
TEST_F(IslandTravelerTripTest, SentHomeAsleepThePlayerLiesByTheBed) {
    sail();
    ASSERT_TRUE(level()->is_temporary());
    level()->player()->fall_asleep();
    sail();
    ASSERT_FALSE(level()->is_temporary());
    Player* player = level()->player();
    EXPECT_TRUE(player->sleeping);
    auto* bed = dynamic_cast<Node2D*>(tree->get_first_node_in_group("Bed"));
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(player->get_global_position(), bed->get_global_position() + IslandTraveler::kAboveBed);
}

}  // namespace
}  // namespace qm::test
