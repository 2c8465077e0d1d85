/*
 * Checks an order desk through whole game days: the tier and letters each day brings, the morning
 * payment for the cart, and the trip of cart and tier through a save. The tests share one desk,
 * one mailbox and one house, and change the cart, coins and day count around advance_cycle, where
 * the desk settles the order. Seeds are looked for in the mailbox, while an ordered house shows
 * only through the house's own id.
 */
#include "Objects/OrderDeskController.h"

#include "Actor/Stats.h"
#include "Level/PlayerHouse.h"
#include "Objects/MailBoxController.h"
#include "ProductionFixture.h"
#include "UI/PopupControl.h"
#include "UI/ShopController.h"
#include "UI/ShopMenu.h"

namespace qm::test {

class OrderDeskControllerTest : public ProductionFixture {
protected:
    static constexpr const char* kRadishSeeds = "O5P8T";  // buy 10
    static constexpr const char* kCottage = "7eF2-";      // buy 4000

    void SetUp() override {
        ProductionFixture::SetUp();
        OrderDeskController::register_scene();
        desk = place<OrderDeskController>(OrderDeskController::kSceneName, {40.0, -24.0});
        mailbox = place<MailBoxController>(MailBoxController::kSceneName, {-40.0, 8.0});
        house = level->add_child(std::make_unique<PlayerHouse>());
        // Any id but the cottage's will do, so the ordered house does not count as standing from
        // the start.
        house->set_house_id("Vorelle");
        cart = desk->get_menu()->get_controller();
    }
    void coins(double c) { stats->set_coins(c); }
    double coins() const { return stats->get_coins(); }
    int delivered(const std::string& id) const { return mailbox->get_inventory()->get_item_count(id); }

    OrderDeskController* desk = nullptr;
    MailBoxController* mailbox = nullptr;
    PlayerHouse* house = nullptr;
    ShopController* cart = nullptr;
};

TEST_F(OrderDeskControllerTest, TheTierRisesAndALetterComesOnlyOnItsExactDays) {
    struct Case {
        int days;
        int tier;
        const char* letter;
    };
    // The rows run on one desk in rising order, so a tier carries over: day 15 raises it to 2 with
    // a letter, and day 16 keeps 2 and sends none.
    const Case cases[] = {{14, 1, nullptr},          {15, 2, "new_stock_backpack"}, {16, 2, nullptr},
                          {30, 3, "new_stock_chest"}, {50, 4, "new_stock_1"},        {75, 5, "new_stock_2"},
                          {105, 6, "new_stock_3"},    {140, 7, "new_stock_2"},       {180, 8, "new_stock_1"},
                          {200, 8, nullptr},          {225, 9, "new_stock_3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days);
        // Without this the day 30 row would still hold the letter of day 15 and find two.
        story->unread_messages.clear();
        day->days_passed = c.days;
        desk->advance_cycle();
        EXPECT_EQ(desk->tier, c.tier);
        EXPECT_EQ(root_of(desk)->get_meta("tier"), c.tier);
        if (c.letter) {
            ASSERT_EQ(story->unread_messages.size(), 1u);
            EXPECT_EQ(story->unread_messages[0], c.letter);
        } else {
            EXPECT_TRUE(story->unread_messages.empty());
        }
    }
}

TEST_F(OrderDeskControllerTest, TheMorningPaysAndSendsAnOrderTheCoinsCoverAndDropsTheRest) {
    struct Case {
        const char* what;
        double coins;
        std::vector<std::pair<std::string, int>> items;
        int total;
        bool house_built;
        double coins_after;
        int radishes;
    };
    // Coins 100 against a total of 50 leave 50 and post 5 seeds, while 40 coins stay 40 and post
    // none. In the last row 5000 would cover 4010, yet the unbuilt house holds back the seed and
    // the payment too.
    const Case cases[] = {
        {"covered", 100, {{kRadishSeeds, 5}}, 50, true, 50, 5},
        {"short", 40, {{kRadishSeeds, 5}}, 50, true, 40, 0},
        {"empty", 100, {}, 0, true, 100, 0},
        {"a negative total counts as nothing", 100, {{kRadishSeeds, 2}}, -30, true, 100, 2},
        {"house only, built", 5000, {{kCottage, 1}}, 4000, true, 1000, 0},
        {"house not built overnight", 5000, {{kCottage, 1}, {kRadishSeeds, 1}}, 4010, false, 5000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The mailbox lasts through all rows, so seeds from the row before are taken out first.
        mailbox->get_inventory()->remove_item(kRadishSeeds, delivered(kRadishSeeds));
        coins(c.coins);
        // A finished build is played by giving the house the cottage's id before the cycle runs.
        // The empty check must come before items[0] is read.
        house->set_house_id(c.house_built && !c.items.empty() && c.items[0].first == kCottage ? kCottage : "Vorelle");
        cart->items = c.items;
        // Set by hand rather than through add_item, which lets a row have a negative total.
        cart->total = c.total;
        desk->advance_cycle();
        EXPECT_DOUBLE_EQ(coins(), c.coins_after);
        EXPECT_EQ(delivered(kRadishSeeds), c.radishes);
        EXPECT_EQ(delivered(kCottage), 0);
        EXPECT_TRUE(cart->items.empty());
        EXPECT_EQ(root_of(desk)->get_meta("pending_order")["items"].size(), 0u);
    }
}

TEST_F(OrderDeskControllerTest, TheOrderedHouseIsNamedOnlyWhileTheCoinsCoverTheCart) {
    cart->items = {{kCottage, 1}};
    cart->total = 4000;
    coins(3999);
    EXPECT_EQ(desk->get_ordered_house(), std::nullopt);
    coins(4000);
    EXPECT_EQ(desk->get_ordered_house(), std::optional<std::string>(kCottage));
    // Total and coins both stay at 4000, so the missing item alone makes the answer empty.
    cart->items.clear();
    EXPECT_EQ(desk->get_ordered_house(), std::nullopt);
}

TEST_F(OrderDeskControllerTest, OpeningLoadsTheCartAndClosingWritesTheMetaThroughASave) {
    // The fraction shows the rounding: the cart must get 500, not 501.
    coins(500.7);
    // Pins the day's price factor, so that 3 seeds at 10 come to 30.
    story->current_day_prices_modifier = 1.0;
    root_of(desk)->interact.emit();
    seconds(OrderDeskController::kOpenSeconds + 0.1);
    ASSERT_TRUE(desk->get_popup()->is_active());
    EXPECT_EQ(cart->coins, 500);
    EXPECT_EQ(cart->tier, desk->tier);
    cart->add_item(kRadishSeeds, 3);
    seconds(PopupControl::kCooldownSeconds);
    desk->get_popup()->hide();
    EXPECT_EQ(root_of(desk)->get_meta("pending_order")["total"], 30);
    desk->tier = 4;
    desk->write_meta();
    OrderDeskController* again = reload(desk);
    ShopController* restored = again->get_menu()->get_controller();
    EXPECT_EQ(again->tier, 4);
    EXPECT_EQ(restored->count_of(kRadishSeeds), 3);
    EXPECT_EQ(restored->total, 30);
    // A bad saved tier keeps the default.
    root_of(again)->set_meta("tier", "high");
    // The desk's tier is 4 when the meta is read again, so 4 is what must survive the text.
    root_of(again)->loaded.emit();
    EXPECT_EQ(again->tier, 4);
}

}  // namespace qm::test
