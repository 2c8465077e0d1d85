/*
 * These tests cover the traveler's stall: how its offers are drawn and priced, how buying checks
 * coins and stock, and how its areas open the menu and trigger emotes. An offer lives in the meta
 * of its slot as id, price and count, and the labels show it. Tests write offers directly with
 * set_item() or draw them with a seeded generator, so the results repeat. Buying acts on the
 * focused slot, and an open menu holds the shared gate under the name "Inventory" until the stall
 * closes or is freed.
 */
#include "Objects/TravelerShopController.h"

#include <set>

#include "Actor/PlayerEmotesController.h"
#include "ProductionFixture.h"
#include "UI/GameEventsBar.h"
#include "engine/core/Random.h"
#include "engine/core/Timer.h"
#include "engine/gui/BaseButton.h"
#include "engine/gui/Control.h"
#include "engine/gui/LabelControl.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {

class TravelerShopControllerTest : public ProductionFixture {
protected:
    static constexpr const char* kPotatoSeeds = "etz9U";  // buy 20, not equipment
    static constexpr const char* kBeanie = "IpA58";       // a hat, buy 400

    void SetUp() override {
        ProductionFixture::SetUp();
        // Registered before place() below, which makes the stall by its scene name.
        TravelerShopController::register_scene();
        bar = add(std::make_unique<GameEventsBar>());
        // Near enough to be on screen, outside the watch area.
        stall = place<TravelerShopController>(TravelerShopController::kSceneName, {44.0, 8.0});
    }
    // Reads the stored offer rather than the labels. The two can differ: a sold-out slot shows "0"
    // but keeps its price here.
    Value meta(int slot, const char* key) const { return stall->get_slot(slot)->get_meta(key); }
    void open() {
        stall->ui_show();
        // Waits for the menu's opening time, so that a purchase doesn't come while it is still
        // appearing.
        seconds(TravelerShopController::kMenuSeconds);
    }
    void focus_and_buy(int slot) {
        // buy() takes no slot, so the focus decides what is bought and has to be set first.
        stall->get_slot_button(slot)->grab_focus();
        stall->buy();
    }

    GameEventsBar* bar = nullptr;
    TravelerShopController* stall = nullptr;
};

TEST_F(TravelerShopControllerTest, TheBagHoldsFortyNineIdsAndFourOffersAreDrawnFromIt) {
    EXPECT_EQ(TravelerShopController::offer_table().size(), 49u);
    std::set<std::string> ids;
    for (const auto& [id, weight] : TravelerShopController::offer_table()) ids.insert(id);
    // The set drops duplicates, so an equal size proves that no id appears twice in the table.
    EXPECT_EQ(ids.size(), 49u);
    EXPECT_TRUE(ids.count("rC3BP") && ids.count("zKwXj"));
    for (uint64_t seed : {1u, 2u, 3u, 99u}) {
        SCOPED_TRACE(seed);
        Random random;
        random.seed(seed);
        stall->randomize_contents(random);
        for (int slot = 0; slot < TravelerShopController::kSlots; ++slot) {
            const std::string id = meta(slot, "item_id").get<std::string>();
            const int count = static_cast<int>(meta(slot, "count").get<double>());
            // A slot may stay empty after a draw; there is nothing to check in it then.
            if (id.empty()) continue;
            EXPECT_TRUE(ids.count(id)) << id;
            const Value* record = singleton<ItemsDb>()->by_id(id);
            if (!record) {
                EXPECT_EQ(count, 0);
                continue;
            }
            // A record without the key counts as no equipment. Equipment comes as a single piece,
            // other goods as one to ten.
            const bool equipment = !record->value("equipment", std::string()).empty();
            if (equipment) {
                EXPECT_EQ(count, 1) << id;
            } else {
                EXPECT_GE(count, 1);
                EXPECT_LE(count, 10);
            }
            EXPECT_EQ(static_cast<int>(meta(slot, "price").get<double>()) % TravelerShopController::kPriceStep, 0);
        }
    }
}

TEST_F(TravelerShopControllerTest, PricesFollowTheFactorAndLuckToTheNearestTen) {
    // The price is buy times factor, rounded to tens with halves going up: 20 * 0.6 = 12 gives 10,
    // 25 gives 30 and 24 gives 20.
    const struct {
        double buy;
        double factor;
        int price;
    } cases[] = {{100, 0.6, 60}, {100, 1.8, 180}, {100, 1.2, 120}, {100, 3.6, 360}, {20, 0.6, 10}, {25, 1.0, 30}, {24, 1.0, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        EXPECT_EQ(TravelerShopController::price_for(c.buy, c.factor), c.price);
    }
    // Luck scales the factor: at 2.0 a price of 100 ranges over 120..360.
    (*singleton<ItemsDb>()->by_id(kPotatoSeeds))["buy"] = 100;
    // With one id in the bag each draw gives the same item, so the price varies with the factor
    // alone.
    stall->weights_bag = {{kPotatoSeeds, 1.0}};
    for (double luck : {1.0, 2.0}) {
        modifiers->player_luck = luck;
        Random random;
        random.seed(5);
        // Starts far above any expected price and the high mark at zero, so the first draw sets
        // both.
        int low = 1 << 30;
        int high = 0;
        for (int i = 0; i < 300; ++i) {
            stall->pick_random_item(0, random);
            const int price = static_cast<int>(meta(0, "price").get<double>());
            low = std::min(low, price);
            high = std::max(high, price);
        }
        EXPECT_GE(low, static_cast<int>(60 * luck));
        EXPECT_LE(high, static_cast<int>(180 * luck));
        // The bounds alone would also pass for a constant price. At luck 1.0 the possible range is
        // 120 wide and more than 80 of it must be seen; at 2.0 it is more than 160 of 240.
        EXPECT_GT(high - low, static_cast<int>(80 * luck));
    }
}

TEST_F(TravelerShopControllerTest, AnIdWithoutARecordLeavesItsSlotEmpty) {
    stall->weights_bag = {{"zzzzz", 1.0}};
    // Empties the slot first, since the stall may already have an offer in it.
    stall->set_item(2, "", 0, 0);
    Random random;
    stall->pick_random_item(2, random);
    EXPECT_EQ(meta(2, "item_id"), "");
    EXPECT_EQ(meta(2, "count"), 0);
    // An empty slot still shows "0" as its price, while the count label stays blank.
    EXPECT_EQ(stall->get_price_label(2)->get_text(), "0");
    EXPECT_EQ(stall->get_count_label(2)->get_text(), "");
}

TEST_F(TravelerShopControllerTest, BuyingChecksTheCoinsFirstThenTheStock) {
    stall->set_item(0, kPotatoSeeds, 30, 2);
    stall->set_item(1, kBeanie, 500, 1);
    open();
    struct Case {
        const char* what;
        int slot;
        double coins;
        double coins_after;
        int count_after;
        int errors_after;
        const char* notice;
    };
    // The rows build on one another. Coins are set anew for each, but stock and errors carry on:
    // the seeds go from 2 to 1 to 0, and the errors end at 3. In the last row both checks would
    // fail, and the notice about coins shows which comes first.
    const Case cases[] = {
        {"too few coins", 1, 100, 100, 1, 1, "ORDER_HOUSE_NOT_ENOUGH"},
        {"bought", 0, 100, 70, 1, 1, nullptr},
        {"the last piece", 0, 70, 40, 0, 1, nullptr},
        {"sold out", 0, 40, 40, 0, 2, "ACHIEVEMENT_NOT_AVAILABLE"},
        {"sold out and too few coins", 0, 10, 10, 0, 3, "ORDER_HOUSE_NOT_ENOUGH"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stats->set_coins(c.coins);
        // Cleared before each purchase, so a notice left by an earlier row can't satisfy the
        // check.
        bar->descriptor_text.clear();
        focus_and_buy(c.slot);
        EXPECT_DOUBLE_EQ(stats->get_coins(), c.coins_after);
        EXPECT_EQ(meta(c.slot, "count"), c.count_after);
        EXPECT_EQ(errors(), c.errors_after);
        if (c.notice) {
            EXPECT_EQ(bar->descriptor_text, tr(c.notice));
        }
    }
    EXPECT_EQ(backpack->get_item_count(kPotatoSeeds), 2);
    EXPECT_TRUE(stall->bought);
    // One sound for each of the two successful purchases; the three refusals add none.
    EXPECT_EQ(cues.plays_of("objects/cash_register.wav"), 2);
    // Sold out: frame 1, no count, "0", but the id and price stay in the meta.
    EXPECT_EQ(stall->get_price_label(0)->get_text(), "0");
    EXPECT_EQ(stall->get_count_label(0)->get_text(), "");
    EXPECT_EQ(meta(0, "item_id"), kPotatoSeeds);
    EXPECT_EQ(meta(0, "price"), 30);
}

TEST_F(TravelerShopControllerTest, AFullBackpackGetsThePieceDroppedBesideThePlayer) {
    stall->set_item(0, kPotatoSeeds, 10, 3);
    // Fills the backpack with single pieces of different ids. The seeds are left out, or the
    // bought piece could join their stack instead of being dropped.
    for (const auto& [id, record] : singleton<ItemsDb>()->items_dict().items()) {
        if (backpack->get_contents_size() >= backpack->get_size()) break;
        if (id != kPotatoSeeds) backpack->add_item(id, 1);
    }
    open();
    stats->set_coins(100);
    focus_and_buy(0);
    EXPECT_EQ(backpack->get_item_count(kPotatoSeeds), 0);
    // One purchase drops one piece, not the stock of three.
    ASSERT_EQ(drops()[kPotatoSeeds], 1);
    for (const PickableObject* p : pickups()) {
        const Vector2 off = p->get_global_position() - player->get_global_position();
        // The spread is a limit per axis, so the piece lies within a square around the player. The
        // tiny slack absorbs rounding.
        EXPECT_LE(std::abs(off.x), TravelerShopController::kDropSpread + 1e-9);
        EXPECT_LE(std::abs(off.y), TravelerShopController::kDropSpread + 1e-9);
    }
    // The price of 10 is paid although the piece landed on the ground.
    EXPECT_DOUBLE_EQ(stats->get_coins(), 90);
}

TEST_F(TravelerShopControllerTest, TheAreasOpenAndCloseOnlyOnceTheDisabledTimerIsOver) {
    // The timer is still running after the stall is placed, and the first half of the test depends
    // on that.
    ASSERT_FALSE(stall->get_disabled_timer()->is_stopped());
    stall->_on_PlayerWatchArea_body_entered(player);
    EXPECT_FALSE(stall->active);
    // Interacting opens at any time; the gate is the backpack's.
    root_of(stall)->interact.emit();
    EXPECT_TRUE(stall->active);
    EXPECT_EQ(utils->get_menu_active(), "Inventory");
    // Leaving is ignored as well while the timer runs, so a menu opened by interacting stays open.
    stall->_on_PlayerWatchArea_body_exited(player);
    EXPECT_TRUE(stall->active);
    // From here on the same two handlers take effect: leaving closes the menu and frees the gate,
    // and entering opens it.
    seconds(TravelerShopController::kDisabledSeconds);
    stall->_on_PlayerWatchArea_body_exited(player);
    EXPECT_FALSE(stall->active);
    EXPECT_EQ(utils->get_menu_active(), "");
    stall->_on_PlayerWatchArea_body_entered(player);
    EXPECT_TRUE(stall->active);
    press("ui_cancel");
    release("ui_cancel");
    EXPECT_FALSE(stall->active);
    // Another body does nothing.
    stall->_on_PlayerWatchArea_body_entered(stall);
    EXPECT_FALSE(stall->active);
}

TEST_F(TravelerShopControllerTest, GreetingAndFarewellPickTheirEmoteByTheDraw) {
    // The draws sit on both sides of each limit. Greetings change at 20, 40 and 60, the farewell
    // only at 50, so a draw of 50 greets with SUN but parts with LOVE.
    const struct {
        int draw;
        PlayerEmotesController::Emote greeting;
        PlayerEmotesController::Emote goodbye;
    } cases[] = {{19, PlayerEmotesController::SING, PlayerEmotesController::SUN},
                 {20, PlayerEmotesController::EXCLAMATION, PlayerEmotesController::SUN},
                 {39, PlayerEmotesController::EXCLAMATION, PlayerEmotesController::SUN},
                 {40, PlayerEmotesController::SUN, PlayerEmotesController::SUN},
                 {49, PlayerEmotesController::SUN, PlayerEmotesController::SUN},
                 {50, PlayerEmotesController::SUN, PlayerEmotesController::LOVE},
                 {59, PlayerEmotesController::SUN, PlayerEmotesController::LOVE},
                 {60, PlayerEmotesController::LOVE, PlayerEmotesController::LOVE}};
    PlayerEmotesController* emotes = stall->get_emotes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.draw);
        TravelerShopController::greet(*emotes, c.draw);
        EXPECT_EQ(emotes->get_emote(), c.greeting);
        TravelerShopController::farewell(*emotes, c.draw);
        EXPECT_EQ(emotes->get_emote(), c.goodbye);
    }
}

TEST_F(TravelerShopControllerTest, TheGreetingComesOnceAndTheFarewellOnlyAfterAPurchase) {
    stall->_on_PlayerNoticeArea_body_entered(player);
    EXPECT_TRUE(stall->greeted);
    stall->_on_PlayerNoticeArea_body_exited(player);
    // Nothing was bought yet, so leaving brings no farewell.
    EXPECT_FALSE(stall->farewelled);
    // Set by hand in place of a real purchase. The second visit then shows that the missing
    // purchase was what held the farewell back.
    stall->bought = true;
    stall->_on_PlayerNoticeArea_body_entered(player);
    stall->_on_PlayerNoticeArea_body_exited(player);
    EXPECT_TRUE(stall->farewelled);
}

TEST_F(TravelerShopControllerTest, AStallGoneWithItsMenuOpenFreesTheGate) {
    open();
    ASSERT_EQ(utils->get_menu_active(), "Inventory");
    // Freed without being closed first. If the stall didn't give up the gate on its way out,
    // "Inventory" would stay the active menu with nothing left to close it.
    root_of(stall)->free();
    EXPECT_EQ(utils->get_menu_active(), "");
}

}  // namespace qm::test
