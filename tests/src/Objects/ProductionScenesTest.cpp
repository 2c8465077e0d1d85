/*
 * Wakes the day clock three times and checks that a mailbox, a bee house, a drying rack and a fish
 * trap each do their share, though the test never calls them directly.
 */
#include "Level/Storyline.h"
#include "Objects/BeeHouseController.h"
#include "Objects/FishDryingRackController.h"
#include "Objects/FishTrapController.h"
#include "Objects/MailBoxController.h"
#include "ProductionFixture.h"
#include "Utils/ItemIds.h"

namespace qm::test {

// The registered scenes take part in the day clock's own wake-up through their groups.
class ProductionScenesTest : public ProductionFixture {};

TEST_F(ProductionScenesTest, TheDayClocksMorningsSellTheMailboxAndAdvanceEveryProducer) {
    auto* mailbox = place<MailBoxController>(MailBoxController::kSceneName, {24.0, 8.0});
    auto* bees = place<BeeHouseController>(BeeHouseController::kSceneName, {40.0, 8.0});
    auto* rack = place<FishDryingRackController>(FishDryingRackController::kSceneName, {56.0, 8.0});
    auto* trap = place<FishTrapController>(FishTrapController::kSceneName, {72.0, 8.0});
    // The rack is loaded by setting its fields, without a pick, so it is already drying on the
    // first morning.
    rack->drying_id = kSardine;
    rack->produce_id = ItemIds::dried_fish_id;
    mailbox->get_inventory()->add_item(kClay, 5);
    const double coins = player->get_stats()->get_coins();
    weather->raining = true;
    for (int morning = 1; morning <= 3; ++morning) {
        SCOPED_TRACE(morning);
        // Rain falls on the first two mornings and has stopped before the third wake-up. Over all
        // three the rack yields one dried fish.
        if (morning == 3) weather->raining = false;
        day->_on_DayCycle_wake_up();
        frame();
        EXPECT_EQ(trap->caught.size(), static_cast<size_t>(morning));
        EXPECT_EQ(bees->production_cycle, morning);
    }
    // Five clay bring 15 coins, 3 apiece, and bring them once: the later mornings find the mailbox
    // empty.
    EXPECT_DOUBLE_EQ(player->get_stats()->get_coins(), coins + 15.0);
    EXPECT_EQ(mailbox->get_inventory()->get_contents_size(), 0);
    EXPECT_EQ(bees->production_count, 1);
    EXPECT_EQ(drops(), (std::map<std::string, int>{{ItemIds::dried_fish_id, 1}}));
}

}  // namespace qm::test
