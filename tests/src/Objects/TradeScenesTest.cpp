#include "Objects/TradeScenes.h"

#include "Level/Houses/HouseFixtures.h"
#include "Objects/CraftingBenchController.h"
#include "Objects/DresserController.h"
#include "Objects/GenericObject.h"
#include "Objects/OrderDeskController.h"
#include "ProductionFixture.h"

namespace qm::test {

class TradeScenesTest : public ProductionFixture {};

TEST_F(TradeScenesTest, TheHouseMakesItsTradeFixturesFromTheirScenesOnceRegistered) {
    // Unregistered: plain nodes holding the places.
    for (const char* name : {"Dresser", "OrderDesk", "CraftingBench"}) {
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
        auto* root = dynamic_cast<GenericObject*>(made.get());
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->get_name(), f.name);
        EXPECT_TRUE(root->is_in_group(f.group));
        EXPECT_TRUE(root->interactable);
        // Placed by the house, whose record keeps the place.
        EXPECT_FALSE(root->restore_position);
        EXPECT_NE(root->get_node(f.controller), nullptr);
    }
}

}  // namespace qm::test
