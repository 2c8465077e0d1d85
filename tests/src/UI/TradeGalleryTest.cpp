// Pictures of crafting and trade at 1280 x 720 through the player's camera, as the game shows
// them: the dresser's slots over the backpack with a hat worn; the crafting menu with a short
// ingredient at multiplier 3. Each is saved in the build
// folder ("trade_*.png") and checked on its pixels.
#include "../Objects/ProductionPictureFixture.h"
#include "Actor/PlayerCosmetics.h"
#include "Objects/CraftingBenchController.h"
#include "Objects/DresserController.h"
#include "Objects/OrderDeskController.h"
#include "Objects/TravelerShopController.h"
#include "Level/PlayerHouse.h"
#include "UI/ShopController.h"
#include "UI/ShopMenu.h"
#include "UI/UiTabContainer.h"
#include "engine/gui/TabContainer.h"
#include "UI/CraftsIngredientItem.h"
#include "UI/CraftsMenu.h"
#include "UI/CraftsMenuItem.h"
#include "UI/PopupControl.h"
#include "UI/DresserInventory.h"
#include "UI/Settings.h"
#include "UI/SlotGridCell.h"
#include "engine/gui/LabelControl.h"
#include "engine/render/Camera2D.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {

// Opens the crafting and trade menus in a placed world, lets simulated time pass, saves a picture
// of the screen and checks its pixels, the state behind them or both. The tests prepare story,
// purse or backpack first, then place a controller and open it, and fetch its menu or grid after
// that. SetUp loads the translations and picks English; TearDown clears them before the base
// fixture goes, because the translation server is reached through static calls and its texts would
// outlive the test.
class TradeGalleryTest : public ProductionPictureFixture {
protected:
    void SetUp() override {
        ProductionPictureFixture::SetUp();
        TranslationServer::load_game_translations();
        TranslationServer::set_locale("en");
    }
    void TearDown() override {
        TranslationServer::clear();
        ProductionPictureFixture::TearDown();
    }
};

TEST_F(TradeGalleryTest, TheDresserOverTheBackpackWithAHatWorn) {
    DresserController::register_scene();
    auto* dresser = place<DresserController>(DresserController::kSceneName, {8.0, -24.0});
    backpack->add_item("IpA58", 1);
    backpack->add_item("sy1dS", 1);
    backpack->add_item(kStone, 5);
    root_of(dresser)->interact.emit();
    // Waits just past the grid's interact cooldown, so that the click below does not fall within
    // it.
    seconds(SlotGridController::kInteractCooldownSeconds + 0.05);
    click(row("IpA58"));
    seconds(1.0);
    picture.draw(*tree, "trade_dresser.png");
    DresserInventory* grid = dresser->get_inventory();
    // Each of the four cells is drawn where it stands, the worn hat among them.
    for (SlotGridCell* cell : grid->get_cells()) {
        // A cell's position is its corner, so half of kCellSize on both axes gives the middle that
        // drawn_at looks around.
        const Vector2 centre = cell->get_global_position() + Vector2{SlotGridCell::kCellSize / 2.0, SlotGridCell::kCellSize / 2.0};
        EXPECT_GT(drawn_at(centre, 40), 400) << cell->get_name();
    }
    // The click on the hat's row is the sole action that could put it on, so this ties the picture
    // to the player's own state.
    EXPECT_EQ(player->get_cosmetics()->hat_id, "IpA58");
}

TEST_F(TradeGalleryTest, TheCraftingMenuWithAShortIngredientAtMultiplierThree) {
    auto* bench = place_stocked_crafting_bench();
    root_of(bench)->interact.emit();
    seconds(0.5);
    CraftsMenu* menu = bench->get_menu();
    // Stays null when no row carries the recipe, and the assertion after the loop then stops the
    // test before the pointer is used.
    CraftsMenuItem* clothesline = nullptr;
    for (CraftsMenuItem* row : menu->get_rows()) {
        if (row->recipe_id == "zVpoM") clothesline = row;
    }
    ASSERT_NE(clothesline, nullptr);
    clothesline->focus();
    seconds(0.3);
    // The multiplier is set on the focused row, and the wait after it lets the ingredient slots
    // follow before they are drawn and read.
    clothesline->set_multiplier(3);
    seconds(0.3);
    picture.draw(*tree, "trade_crafting.png");
    EXPECT_TRUE(menu->get_slots()[2]->is_short());
    EXPECT_FALSE(menu->get_slots()[0]->is_short());
    EXPECT_EQ(menu->get_slots()[0]->quantity, 12);
    EXPECT_GT(picture.not_ground(200, 100, 880, 520), 100000);
}

TEST_F(TradeGalleryTest, TheCatalogueOnASaleDay) {
    OrderDeskController::register_scene();
    // The sale factor, the purse, the house and the desk's tier are all in place before the desk
    // is opened, so the menu is built from them.
    story->current_day_prices_modifier = 0.85;
    stats->set_coins(24000);
    auto* house = level->add_child(std::make_unique<PlayerHouse>());
    house->set_house_id("Vorelle");
    auto* desk = place<OrderDeskController>(OrderDeskController::kSceneName, {8.0, -24.0});
    desk->tier = 10;
    root_of(desk)->interact.emit();
    seconds(1.0);
    ShopMenu* menu = desk->get_menu();
    ShopController* cart = menu->get_controller();
    cart->add_item("HgWvv", 12);
    cart->add_item("rW-1F", 2);
    cart->add_item("7eF2-", 1);
    seconds(0.2);
    picture.draw(*tree, "trade_catalogue_list.png");
    EXPECT_GT(picture.not_ground(200, 100, 880, 520), 100000);
    menu->get_tabs()->tabs()->set_current_tab(ShopMenu::kCartTab);
    seconds(0.2);
    picture.draw(*tree, "trade_catalogue_cart.png");
    menu->get_tabs()->tabs()->set_current_tab(ShopMenu::kHousesTab);
    seconds(0.2);
    picture.draw(*tree, "trade_catalogue_house.png");
    // The expected total is 15 x 0.85 x 12 = 153, plus 80 x 0.85 x 2 = 136, plus 4000 x 0.85 =
    // 3400, together 3689. The sum is made in floating point and cut to a whole number once, at
    // the end.
    EXPECT_EQ(cart->total, static_cast<int>(15 * 0.85 * 12 + 80 * 0.85 * 2 + 4000 * 0.85));
}

TEST_F(TradeGalleryTest, TheMerchantsStallWithItsMenuOpen) {
    TravelerShopController::register_scene();
    auto* stall = place<TravelerShopController>(TravelerShopController::kSceneName, {8.0, -16.0});
    stall->set_item(0, "IpA58", 480, 1);
    stall->set_item(1, "etz9U", 20, 7);
    stall->set_item(2, "81dLO", 1250, 3);
    // The fourth place gets zero for both numbers, so the picture shows such an entry beside three
    // with positive ones.
    stall->set_item(3, "sy1dS", 0, 0);
    stall->ui_show();
    seconds(0.6);
    picture.draw(*tree, "trade_stall.png");
    // The menu's own position serves as the middle here, with no half size added as for the
    // dresser's cells.
    const Vector2 centre = stall->get_menu()->get_global_position();
    EXPECT_GT(drawn_at(centre, 100), 5000);
}

TEST_F(TradeGalleryTest, TheLongestLanguagesFitTheMenus) {
    CraftingBenchController::register_scene();
    OrderDeskController::register_scene();
    story->crafting_learned = true;
    story->current_day_prices_modifier = 0.9;
    auto* house = level->add_child(std::make_unique<PlayerHouse>());
    house->set_house_id("Vorelle");
    auto* bench = place<CraftingBenchController>(CraftingBenchController::kSceneName, {8.0, -24.0});
    auto* desk = place<OrderDeskController>(OrderDeskController::kSceneName, {40.0, -24.0});
    // Both controllers are placed once, before the loop, so in the second pass the language
    // changes on a bench and a desk that have already been opened.
    for (const char* locale : {"de", "ru"}) {
        SCOPED_TRACE(locale);
        TranslationServer::set_locale(locale);
        root_of(bench)->interact.emit();
        seconds(0.6);
        picture.draw(*tree, std::string("trade_crafting_") + locale + ".png");
        CraftsMenu* menu = bench->get_menu();
        // The hint and the notice keep to their boxes.
        for (LabelControl* label : {menu->get_hint(), menu->get_empty_notice()}) {
            // Compares the height of the laid-out text with the height of the label's box. Half a
            // pixel is allowed for rounding: a box 40 high accepts text up to 40.5, while one more
            // wrapped line would fail.
            EXPECT_LE(label->get_layout().get_size().y, label->get_size().y + 0.5) << label->get_shown_text();
        }
        // The bench's popup is closed and given time to go before the desk opens, so the two menus
        // do not share a picture. The desk is closed the same way at the end, ready for the next
        // language.
        bench->get_popup()->hide();
        seconds(0.6);
        root_of(desk)->interact.emit();
        seconds(1.0);
        desk->get_menu()->get_controller()->add_item("HgWvv", 3);
        desk->get_menu()->get_tabs()->tabs()->set_current_tab(ShopMenu::kCartTab);
        seconds(0.2);
        picture.draw(*tree, std::string("trade_catalogue_") + locale + ".png");
        desk->get_popup()->hide();
        seconds(0.6);
    }
}

}  // namespace qm::test
