#include "UI/ShopController.h"

#include "../Objects/ProductionFixture.h"
#include "Level/PlayerHouse.h"
#include "engine/core/Json.h"

namespace qm::test {

class ShopControllerTest : public ProductionFixture {
protected:
    static constexpr const char* kCarrotSeeds = "HgWvv";  // buy 15
    static constexpr const char* kRadishSeeds = "O5P8T";  // buy 10
    static constexpr const char* kCottage = "7eF2-";      // buy 4000
    static constexpr const char* kCabin = "Z5Q1-";        // buy 15000

    void SetUp() override {
        ProductionFixture::SetUp();
        cart = level->add_child(std::make_unique<ShopController>());
    }
    void factor(double f) { story->current_day_prices_modifier = f; }
    void set_buy(const char* id, double buy) { (*singleton<ItemsDb>()->by_id(id))["buy"] = buy; }

    ShopController* cart = nullptr;
};

TEST_F(ShopControllerTest, ThreePiecesAtTwentySevenAndAFourthRefused) {
    set_buy(kRadishSeeds, 30);
    factor(0.9);
    cart->load_shop(1, 100);
    for (int i = 0; i < 3; ++i) cart->add_item(kRadishSeeds, 1);
    EXPECT_EQ(cart->total, 81);
    cart->add_item(kRadishSeeds, 1);
    EXPECT_EQ(cart->total, 81);
    EXPECT_EQ(cart->count_of(kRadishSeeds), 3);
    EXPECT_EQ(errors(), 1);
}

TEST_F(ShopControllerTest, TheTotalIsTheWholePartOfTheExactSumSoNothingIsLostOnTheWayBack) {
    factor(0.9);
    cart->load_shop(1, 100000);
    // 13.5 a piece: 13, then 27, and back to 13 (not 12) when one goes.
    cart->add_item(kCarrotSeeds, 1);
    EXPECT_EQ(cart->total, 13);
    cart->add_item(kCarrotSeeds, 1);
    EXPECT_EQ(cart->total, 27);
    cart->remove_item(kCarrotSeeds, 1);
    EXPECT_EQ(cart->total, 13);
    // Ten pieces (135) and fifty rounds of adding and taking one away keep 135.
    cart->add_item(kCarrotSeeds, 9);
    ASSERT_EQ(cart->total, 135);
    for (int i = 0; i < 50; ++i) {
        cart->add_item(kCarrotSeeds, 1);
        cart->remove_item(kCarrotSeeds, 1);
    }
    EXPECT_EQ(cart->total, 135);
    cart->add_item(kRadishSeeds, 3);
    EXPECT_EQ(cart->total, 162);
    cart->remove_item(kCarrotSeeds, 10);
    EXPECT_EQ(cart->total, 27);
    EXPECT_EQ(cart->count_of(kCarrotSeeds), 0);
    cart->remove_item(kRadishSeeds, 5);
    EXPECT_EQ(cart->total, 0);
    EXPECT_TRUE(cart->items.empty());
}

TEST_F(ShopControllerTest, OneItemStopsAtAThousandPieces) {
    cart->load_shop(1, 1e9);
    int updates = 0;
    cart->items_updated.connect([&updates] { ++updates; });
    cart->add_item(kRadishSeeds, 995);
    // Passing the cap sets it to the cap and costs only what was added.
    cart->add_item(kRadishSeeds, 10);
    EXPECT_EQ(cart->count_of(kRadishSeeds), ShopController::cap);
    EXPECT_EQ(cart->total, 10000);
    cart->add_item(kRadishSeeds, 1);
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(updates, 2);
    // A count above the cap is held to it; an empty id does nothing.
    cart->add_item(kCarrotSeeds, 5000);
    EXPECT_EQ(cart->count_of(kCarrotSeeds), ShopController::cap);
    cart->add_item("", 1);
    EXPECT_EQ(updates, 3);
}

TEST_F(ShopControllerTest, HousesCountOneAndAClickOnAnotherFirstCancelsTheOrdered) {
    cart->load_shop(10, 1e6);
    cart->current_house_id = "Vorelle";
    cart->add_item(kCottage, 5);
    EXPECT_EQ(cart->count_of(kCottage), 1);
    EXPECT_EQ(cart->get_ordered_house(), std::optional<std::string>(kCottage));
    // House B: the cottage goes, B is not added by this click; a second click orders B.
    cart->add_item(kCabin, 1);
    EXPECT_TRUE(cart->items.empty());
    EXPECT_EQ(cart->get_ordered_house(), std::nullopt);
    cart->add_item(kCabin, 1);
    EXPECT_EQ(cart->get_ordered_house(), std::optional<std::string>(kCabin));
    // The house the player lives in: the error cue.
    cart->current_house_id = kCottage;
    cart->items.clear();
    cart->add_item(kCottage, 1);
    EXPECT_TRUE(cart->items.empty());
    EXPECT_EQ(errors(), 1);
}

TEST_F(ShopControllerTest, AnOrderRecordGoesThroughASaveWithCountsAsRealsAndKeepsItsTotal) {
    factor(0.9);
    cart->load_shop(1, 1000);
    cart->add_item(kCarrotSeeds, 3);
    cart->add_item(kRadishSeeds, 2);
    const Value saved = *Json::parse(Json::stringify(cart->persist_order()));
    EXPECT_EQ(saved["items"][0]["item"]["id"], kCarrotSeeds);
    ShopController* again = level->add_child(std::make_unique<ShopController>());
    // A total saved on another day stays until the cart changes.
    Value order = saved;
    order["total"] = 50.0;
    order["items"].push_back(Value{{"item", Value{{"id", 7}}}, {"count", 2.0}});
    order["items"].push_back(Value{{"item", Value{{"id", kCottage}}}, {"count", "x"}});
    again->load_order(order);
    ASSERT_EQ(again->items.size(), 2u);
    EXPECT_EQ(again->count_of(kCarrotSeeds), 3);
    EXPECT_EQ(again->count_of(kRadishSeeds), 2);
    EXPECT_EQ(again->total, 50);
    again->coins = 1000;
    again->add_item(kRadishSeeds, 1);
    EXPECT_EQ(again->total, 67);
    // Offloading hands the record over and empties the cart.
    const Value out = again->offload_order_items();
    EXPECT_EQ(out["total"], 67);
    EXPECT_TRUE(again->items.empty());
    EXPECT_EQ(again->total, 0);
    EXPECT_EQ(again->coins, 0);
}

}  // namespace qm::test
