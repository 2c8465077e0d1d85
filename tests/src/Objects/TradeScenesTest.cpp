/*
 * Checks that a house gets plain nodes for its trade fixtures until their scenes are registered,
 * and complete interactive objects afterwards. The order inside the test matters: the unregistered
 * case has to run before register_scenes().
 */
#include "Objects/TradeScenes.h"

#include <string>
#include <vector>

#include "Level/Houses/HouseFixtures.h"
#include "Objects/CraftingBenchController.h"
#include "Objects/DresserController.h"
#include "Objects/GenericInteractionArea.h"
#include "Objects/GenericObject.h"
#include "Objects/OrderDeskController.h"
#include "ProductionFixture.h"

namespace qm::test {

class TradeScenesTest : public ProductionFixture {};

TEST_F(TradeScenesTest, TheHouseMakesItsTradeFixturesFromTheirScenesOnceRegistered) {
    // Unregistered: plain nodes holding the places.
    for (const char* name : {"Dresser", "OrderDesk", "CraftingBench"}) {
        // The made node is a temporary and is freed at the end of the statement; only its type is
        // looked at.
        EXPECT_EQ(dynamic_cast<GenericObject*>(HouseFixtures::make(name).get()), nullptr) << name;
    }
    TradeScenes::register_scenes();
    const struct {
        const char* name;
        const char* group;
        const char* controller;
    } fixtures[] = {{"Dresser", DresserController::kGroup, "DresserController"},
                    {"OrderDesk", OrderDeskController::kGroup, "OrderDeskController"},
                    {"CraftingBench", CraftingBenchController::kGroup, "CraftingBenchController"}};
    for (const auto& f : fixtures) {
        SCOPED_TRACE(f.name);
        std::unique_ptr<Node> made = HouseFixtures::make(f.name);
        // made owns the fixture for this round and root merely points into it.
        auto* root = dynamic_cast<GenericObject*>(made.get());
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->get_name(), f.name);
        EXPECT_TRUE(root->is_in_group(f.group));
        EXPECT_TRUE(root->interactable);
        // Placed by the house, whose record keeps the place.
        EXPECT_FALSE(root->restore_position);
        EXPECT_NE(root->get_node(f.controller), nullptr);
        // A reach that closes a menu when the player walks off stands at the fixture (the
        // dresser's does).
        root->set_position({100.0, 50.0});
        // Walks the whole tree with a stack, so areas are found at any depth. The root has no
        // parent, which lets its position be compared with global ones: an area shifted by 10
        // downwards would stand at (100, 60) and fail.
        std::vector<Node*> pending{root};
        int areas = 0;
        while (!pending.empty()) {
            Node* n = pending.back();
            pending.pop_back();
            for (Node* child : n->get_children()) pending.push_back(child);
            if (auto* area = dynamic_cast<GenericInteractionArea*>(n)) {
                ++areas;
                EXPECT_EQ(area->get_global_position(), root->get_position());
            }
        }
        // Without this count, the position check would also pass for a dresser with no area at
        // all.
        if (std::string(f.name) == "Dresser") {
            EXPECT_EQ(areas, 1);
        }
    }
}

}  // namespace qm::test
