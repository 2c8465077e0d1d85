/*
 * Saves a level whose backpack and house chest hold items, frees it, and restores the snapshot
 * into a second level. The items must come back in the same cells and amounts, the backpack with
 * its size, and the chest with its place in the registry.
 */
#include <gtest/gtest.h>

#include "../Level/LevelFixture.h"
#include "Actor/Player.h"
#include "GlobalModifiers.h"
#include "Level/PlayerHouse.h"
#include "Objects/ChestController.h"
#include "UI/Inventory.h"
#include "engine/core/Json.h"

namespace qm::test {
namespace {

constexpr const char* kStone = "Hy8Ni";
constexpr const char* kClay = "CpIGU";

class InventoryRestoreTest : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        Player::register_scene();
        GlobalModifiers::register_scene();
        Inventory::register_scene();
        ChestController::register_scene();
        add_scene<GlobalModifiers>(GlobalModifiers::kSceneName);
    }
    // Gives null if the level has no house or the node found there is no ChestController, so
    // callers assert on the result before using it.
    static ChestController* chest_of(LevelGenerator* level) {
        Node* house = level->house();
        return house ? dynamic_cast<ChestController*>(house->get_node("Chest/ChestController")) : nullptr;
    }
};

TEST_F(InventoryRestoreTest, TheBackpackAndTheHousesChestComeBackAsTheyWere) {
    LevelGenerator* home = generate(709169795, 20, 20);
    Inventory* pack = home->player()->get_inventory();
    ChestController* chest = chest_of(home);
    ASSERT_NE(chest, nullptr);
    pack->set_size(20);
    ASSERT_TRUE(pack->add_item_at(kStone, 7, 17));
    ASSERT_TRUE(chest->get_inventory()->add_item_at(kClay, 40, 30));
    // The trip through text leaves only what JSON can carry, and gives the test a copy that
    // outlives the nodes freed next.
    const Value snapshot = *Json::parse(Json::stringify(saves->get_nodes_snapshot()));

    // From here on pack and chest point to freed nodes; the checks below fetch both again from the
    // restored level.
    home->free();
    LevelGenerator* back = add_level();
    saves->restore_level(back, &snapshot);
    run(2.0, kFrame);
    Inventory* pack_again = back->player()->get_inventory();
    EXPECT_EQ(pack_again->get_size(), 20);
    EXPECT_EQ(pack_again->get_cells().size(), 20u) << "the grid has a cell for every restored one";
    EXPECT_EQ(pack_again->get_item_at(17), kStone);
    EXPECT_EQ(pack_again->get_item_count(kStone), 7);
    ChestController* chest_again = chest_of(back);
    ASSERT_NE(chest_again, nullptr);
    EXPECT_EQ(chest_again->get_inventory()->get_item_at(30), kClay);
    EXPECT_EQ(chest_again->get_inventory()->get_item_count(kClay), 40);
    auto* root = static_cast<Node2D*>(chest_again->get_parent());
    // The registry is asked by cell, 16 units to a side: a position of (40, 24) gives cell (2, 1).
    // Flooring also keeps negative positions right, as -8 belongs to cell -1, not 0.
    const Vector2i cell = Vector2i::floored(root->get_global_position() / 16.0);
    EXPECT_EQ(registry->get_object(cell), root) << "the chest stands in the registry to be used";
}

}  // namespace
}  // namespace qm::test
