/*
 * Checks what a level receives at its start: items in the chest, a backpack size, a running clock
 * and, in a debug build, a richer kit. level_with() builds the level and keeps pointers to its
 * inventories, then a test calls setup_level() for a new game, or restore_level() followed by
 * restore_level_loaded() for a saved one. The player and the chest are found through their groups.
 */
#include "StartingSetup.h"

#include <gtest/gtest.h>

#include "Actor/Player.h"
#include "Actor/Stats.h"
#include "Level/Storyline.h"
#include "Level/LevelFixture.h"
#include "UI/Inventory.h"

namespace qm::test {
namespace {

class StartingSetupTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        story = add(std::make_unique<Storyline>());
        setup = game->add_child(std::make_unique<StartingSetup>());
    }
    // A level with a player carrying a backpack, and a chest unless told otherwise.
    LevelGenerator* level_with(bool chest, bool temporary = false) {
        LevelGenerator* level = add_level(temporary);
        Node* player = tree->get_first_node_in_group(StartingSetup::kPlayerGroup);
        if (!player) {
            player = level->add_child(std::make_unique<Node>("Player"));
            player->add_to_group(StartingSetup::kPlayerGroup);
        }
        // The player's own backpack, or one for a level without the player.
        backpack = player->get_node_as<Inventory>(StartingSetup::kBackpackPath);
        if (!backpack) backpack = player->add_child(std::make_unique<Inventory>());
        if (chest) {
            Node* root = level->add_child(std::make_unique<Node>("Chest"));
            root->add_to_group(StartingSetup::kChestGroup);
            // Nested as chest, controller, inventory; the chest group holds only the outer node.
            chest_store = root->add_child(std::make_unique<Node>("ChestController"))->add_child(std::make_unique<Inventory>());
        }
        return level;
    }

    Storyline* story = nullptr;
    StartingSetup* setup = nullptr;
    Inventory* backpack = nullptr;
    Inventory* chest_store = nullptr;
};

TEST_F(StartingSetupTest, ANewGameFillsTheFirstChestAndSizesTheBackpack) {
    // The seven stacks fill cells 0 to 6 in this order, so cell 7 must be the first empty one.
    setup->setup_level(level_with(true));
    EXPECT_EQ(chest_store->get_size(), 32);
    const Inventory::Contents expected = {{"HgWvv", 10}, {"etz9U", 10}, {"pBjFh", 10}, {"wEjhx", 10},
                                          {"2nJG6", 3},  {"0MPiR", 1},  {"hu4WQ", 1}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(chest_store->get_item_at(static_cast<int>(i)), expected[i].first);
        EXPECT_EQ(chest_store->get_item_count(expected[i].first), expected[i].second);
    }
    EXPECT_EQ(chest_store->get_item_at(static_cast<int>(expected.size())), "");
    EXPECT_EQ(backpack->get_size(), 16);
    EXPECT_EQ(backpack->get_item_at(0), "");
    EXPECT_DOUBLE_EQ(clock->get_day_position(), DayCycle::kIdleHour);
}

TEST_F(StartingSetupTest, WithoutAChestTheBackpackAndTheClockStillStart) {
    // Puts the clock back first, so that the idle hour checked below comes from setup_level().
    clock->restart();
    setup->setup_level(level_with(false));
    EXPECT_EQ(backpack->get_size(), 16);
    EXPECT_DOUBLE_EQ(clock->get_day_position(), DayCycle::kIdleHour);
}

TEST_F(StartingSetupTest, ATemporaryIslandGetsNothingAndKeepsTheClock) {
    clock->startup();
    // An hour away from the starting one, so that a restarted clock would show.
    clock->set_day_position(17.5);
    LevelGenerator* trip = level_with(true, true);
    // The sizes are noted before the set-up because they are whatever a new inventory has. The
    // chest is there on purpose: the level being temporary is what keeps it empty.
    const int chest_cells = chest_store->get_size();
    const int backpack_cells = backpack->get_size();
    setup->setup_level(trip);
    EXPECT_EQ(chest_store->get_size(), chest_cells);
    EXPECT_EQ(chest_store->get_item_at(0), "");
    EXPECT_EQ(backpack->get_size(), backpack_cells);
    EXPECT_DOUBLE_EQ(clock->get_day_position(), 17.5);
}

TEST_F(StartingSetupTest, ADebugBuildGivesTheTestKit) {
    // Must come before setup_level(). The base fixture turns it off again for the next test.
    ProjectSettings::set_debug_build(true);
    setup->setup_level(level_with(true));
    EXPECT_EQ(chest_store->get_size(), 32);
    EXPECT_EQ(chest_store->get_item_at(0), "O5P8T");
    EXPECT_EQ(chest_store->get_item_at(13), "VhUF9");
    // Ten times what a normal new game gives of this item.
    EXPECT_EQ(chest_store->get_item_count("wEjhx"), 100);
    EXPECT_EQ(backpack->get_size(), 64);
    EXPECT_EQ(backpack->get_item_at(0), "N3gzL");
    EXPECT_EQ(backpack->get_item_at(11), "2aJgV");
    for (double exp : {story->farming_exp, story->mining_exp, story->foraging_exp, story->crafting_exp, story->fishing_exp})
        EXPECT_DOUBLE_EQ(exp, 3000.0);
    // The day's values match as well, so the levels count at once and not from the next morning.
    for (double exp : story->get_day_exps()) EXPECT_DOUBLE_EQ(exp, 3000.0);
    // The cast gives null for the plain node that level_with() may add, so this test needs a level
    // with a real Player.
    auto* player = dynamic_cast<Player*>(tree->get_first_node_in_group(StartingSetup::kPlayerGroup));
    ASSERT_NE(player, nullptr);
    EXPECT_DOUBLE_EQ(player->get_stats()->get_coins(), StartingSetup::kDebugCoins);
}

// Restoring has two steps: the first starts the clock and gives no items, the second captures the
// experience. Fishing, at index 4, is set between them as loaded data would be, and reads 0 until
// the second step.
TEST_F(StartingSetupTest, ARestoredSlotOnlyStartsTheClockAndCapturesTheExperience) {
    LevelGenerator* level = level_with(true);
    clock->restart();
    setup->restore_level(level);
    EXPECT_DOUBLE_EQ(clock->get_day_position(), DayCycle::kIdleHour);
    EXPECT_EQ(chest_store->get_item_at(0), "");
    story->fishing_exp = 420.0;
    EXPECT_DOUBLE_EQ(story->get_day_exps()[4], 0.0);
    setup->restore_level_loaded(level);
    EXPECT_DOUBLE_EQ(story->get_day_exps()[4], 420.0);
}

}  // namespace
}  // namespace qm::test
