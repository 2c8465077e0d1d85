// Every island screen laid out in each of the game's languages at 1280 x 720: the HUD with a
// notice, the backpack, the chest, the mailbox, the dresser, the crafting bench, the order desk's
// catalogue, the travelling merchant's stall, the gift picker and the emotes. Each screen is
// opened as the player opens it, in the state that shows its longest texts (the longest item
// names of the language, a sale day), checked for texts that run out of their boxes or lack a
// glyph, and saved as "<screen>_<locale>.png" in the build folder to be looked at.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../Objects/ProductionPictureFixture.h"
#include "Actor/EmotesMenu.h"
#include "Actor/PlayerEmotesController.h"
#include "Level/PlayerHouse.h"
#include "Objects/ChestController.h"
#include "Objects/CraftingBenchController.h"
#include "Objects/DresserController.h"
#include "Objects/MailBoxController.h"
#include "Objects/OrderDeskController.h"
#include "Objects/TravelerShopController.h"
#include "UI/ClockControl.h"
#include "UI/CodexButton.h"
#include "UI/ControlHints.h"
#include "UI/CraftsIngredientItem.h"
#include "UI/CraftsMenu.h"
#include "UI/CraftsMenuItem.h"
#include "UI/GameEventsBar.h"
#include "UI/InventoryCell.h"
#include "UI/InventoryPicker.h"
#include "UI/InventoryPickerItemButton.h"
#include "UI/LangSelect.h"
#include "UI/PlayerLevelStats.h"
#include "UI/PopupControl.h"
#include "UI/DresserInventory.h"
#include "UI/SlotGridCell.h"
#include "UI/ShopController.h"
#include "UI/ShopMenu.h"
#include "UI/UiTabContainer.h"
#include "Utils/GameUtils.h"
#include "engine/core/Utf8.h"
#include "engine/gui/BaseButton.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureButton.h"
#include "TextFitCheck.h"
#include "engine/gui/TabContainer.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/ViewportStretch.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {
namespace {

// The level's HUD layer, as the island stacks it.
constexpr int kHudLayer = 20;
// Coins enough for the widest figure the status shows.
constexpr double kManyCoins = 9999999.0;
// Items of the shipped content database.
constexpr const char* kCatalogueSeeds = "HgWvv";
constexpr const char* kCatalogueTool = "rW-1F";
constexpr const char* kHouse = "7eF2-";
constexpr const char* kHat = "IpA58";
constexpr const char* kShirt = "sy1dS";

class IslandTextFitTest : public ProductionPictureFixture {
protected:
    void SetUp() override {
        ProductionPictureFixture::SetUp();
        // The notice line the backpack and the stall write their item names on.
        add(std::make_unique<GameEventsBar>());
        TranslationServer::load_game_translations();
    }
    void TearDown() override {
        TranslationServer::clear();
        ProductionPictureFixture::TearDown();
    }

    // Opens the screen in every language, checks it and keeps its picture, then closes it.
    void in_every_locale(const std::string& screen, const std::function<void(const std::string&)>& open,
                         const std::function<void()>& close) {
        for (const char* locale : LangSelect::kOptions) {
            SCOPED_TRACE(locale);
            TranslationServer::set_locale(locale);
            open(locale);
            expect_shown_texts_fit(screen + " " + locale);
            picture.draw(*tree, screen + "_" + locale + ".png");
            close();
        }
    }

    // The look over every text, and no wrapped text broken inside a word.
    void expect_shown_texts_fit(const std::string& where) const {
        expect_texts_fit(*tree, where);
        expect_whole_words(*tree->get_root(), where);
    }
    // Every shown wrapped text breaks its lines between words.
    static void expect_whole_words(const Node& node, const std::string& where) {
        if (const CanvasLayer* layer = node.as_canvas_layer(); layer && !layer->is_visible()) return;
        if (const CanvasItem* item = node.as_canvas_item(); item && !item->is_visible()) return;
        if (const auto* label = dynamic_cast<const LabelControl*>(&node); label && label->has_autowrap()) {
            EXPECT_FALSE(breaks_inside_a_word(*label)) << where << ": " << label->get_shown_text();
        }
        for (const Node* child : node.get_children()) expect_whole_words(*child, where);
    }

    // A wrapped label whose line ends inside a word: a word wider than the label broke where it
    // had to (the lines of Chinese, Japanese and Korean may break between any two characters).
    static bool breaks_inside_a_word(const LabelControl& label) {
        const std::vector<LayoutLine>& lines = label.get_layout().get_lines();
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            if (lines[i].glyphs.empty() || lines[i + 1].glyphs.empty()) continue;
            const char32_t last = lines[i].glyphs.back().code;
            const char32_t next = lines[i + 1].glyphs.front().code;
            const auto in_word = [](char32_t c) { return c != U' ' && c != U'-' && !Font::is_cjk(c); };
            if (in_word(last) && in_word(next)) return true;
        }
        return false;
    }

    // The items whose names run longest in the shown language, longest first: a wide
    // character (the CJK scripts) counts as two.
    std::vector<std::string> longest_names(size_t count) const {
        std::vector<std::pair<size_t, std::string>> widths;
        const Value& items = singleton<ItemsDb>()->items_dict();
        for (const auto& [id, record] : items.items()) {
            if (!record.is_object() || !record["name"].is_string()) continue;
            size_t width = 0;
            for (char32_t c : utf8::to_utf32(tr(record["name"].get<std::string>()))) {
                width += c >= 0x1100 ? 2 : 1;
            }
            widths.emplace_back(width, id);
        }
        std::sort(widths.begin(), widths.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first > b.first : a.second < b.second;
        });
        std::vector<std::string> out;
        for (size_t i = 0; i < count && i < widths.size(); ++i) out.push_back(widths[i].second);
        return out;
    }
    // The backpack holds the language's longest names, a full stack among them.
    void fill_backpack_with_long_names() {
        empty(backpack);
        int stack = Inventory::kMaxStack;
        for (const std::string& id : longest_names(6)) {
            backpack->add_item(id, stack);
            stack = 3;
        }
        backpack->add_item(kStone, 5);
    }
    static void empty(Inventory* grid) {
        for (int i = 0; i < Inventory::kMaxCells; ++i) {
            const std::string id = grid->get_item_at(i);
            if (!id.empty()) grid->remove_item(id, grid->get_item_count(id));
        }
    }
    // Focuses the first cell, as the pointer or the stick does: its name shows on the notice line.
    void focus_first_cell(Inventory* grid) {
        std::vector<InventoryCell*> cells = grid->get_cells();
        ASSERT_FALSE(cells.empty());
        cells.front()->grab_focus();
        seconds(0.3);
    }

};

TEST_F(IslandTextFitTest, TheHudWithATimedBuffTheLateClockAndANotice) {
    // The status and the HUD, as the level stacks them.
    auto* status_layer = level->add_child(std::make_unique<CanvasLayer>("CanvasLayer"));
    auto status = std::make_unique<PlayerLevelStats>();
    status->player = player;
    auto* status_panel = status_layer->add_child(std::move(status));
    auto* hud = level->add_child(std::make_unique<CanvasLayer>("HUD"));
    hud->set_layer(kHudLayer);
    hud->add_child(std::make_unique<ControlHints>());
    hud->add_child(std::make_unique<CodexButton>());
    day->set_day_position(ClockControl::kLateHour + 0.5);
    stats->set_coins(kManyCoins);
    stats->add_buff(Buffs::SPEED, 600.0);
    status_panel->animate_loaded();
    status_panel->get_clock_control()->late();
    seconds(PlayerLevelStats::kCoinSeconds + 0.2);
    auto* hints = hud->get_node_as<Control>("ControlHints");
    auto* book = hud->get_node_as<Control>("CodexButton");
    // As shown, and with the larger interface switched on on the island: the hints and the book
    // keep to the top right corner of the smaller canvas.
    for (const bool larger : {false, true}) {
        singleton<Settings>()->set_extra_scale(larger);
        frame();
        in_every_locale(
            larger ? "hud_larger" : "hud",
            [this, hints, book](const std::string&) {
                const std::string name = longest_names(1).front();
                singleton<GameEventsBar>()->show_description(tr(row(name)["info"]["name"].get<std::string>()), 99);
                tools->show_menu();
                seconds(ToolMenu::kWheelSeconds + 0.3);
                const Rect2 screen({}, ViewportStretch::main().get_visible_size());
                for (const Control* corner : {hints, book}) {
                    const Rect2 at = corner->get_screen_rect();
                    EXPECT_TRUE(screen.merge(at) == screen) << corner->get_name();
                    EXPECT_NEAR(at.end().x, screen.end().x - ControlHints::kMargin.x, 0.5) << corner->get_name();
                }
            },
            [this] {
                tools->hide_menu();
                seconds(ToolMenu::kWheelSeconds + 0.3);
            });
    }
    singleton<Settings>()->set_extra_scale(false);
}

TEST_F(IslandTextFitTest, TheBackpackWithTheLongestItemNames) {
    in_every_locale(
        "backpack",
        [this](const std::string&) {
            fill_backpack_with_long_names();
            backpack->ui_show();
            seconds(Inventory::kControlsDelay + 0.5);
            focus_first_cell(backpack);
            // The name of the focused item stands above the cells, not over them.
            const GameEventsBar* bar = singleton<GameEventsBar>();
            const double line_bottom = bar->get_center()->get_position().y + bar->get_label()->get_size().y + 2.0 * GameEventsBar::kPaddingY;
            EXPECT_LE(line_bottom, backpack->get_rows_screen_rect().position.y);
        },
        [this] {
            backpack->ui_hide();
            seconds(Inventory::kCloseCooldownSeconds + 0.3);
        });
}

TEST_F(IslandTextFitTest, TheChestAndTheMailboxOverTheBackpack) {
    MailBoxController::register_scene();
    auto* chest = place<ChestController>(ChestController::kSceneName, {24.0, 8.0});
    auto* mailbox = place<MailBoxController>(MailBoxController::kSceneName, {-24.0, 8.0});
    const std::vector<std::pair<std::string, ContainerLinkController*>> boxes{{"chest", chest}, {"mailbox", mailbox}};
    for (const auto& box : boxes) {
        ContainerLinkController* controller = box.second;
        in_every_locale(
            box.first,
            [this, controller](const std::string&) {
                fill_backpack_with_long_names();
                empty(controller->get_inventory());
                for (const std::string& id : longest_names(3)) controller->get_inventory()->add_item(id, 2);
                root_of(controller)->interact.emit();
                seconds(ContainerLinkController::kInteractCooldownSeconds + 0.5);
                focus_first_cell(controller->get_inventory());
            },
            [this, controller] {
                controller->toggle_open(false, true);
                seconds(ContainerLinkController::kValidateSeconds + ContainerLinkController::kInteractCooldownSeconds + 0.3);
            });
    }
}

TEST_F(IslandTextFitTest, TheDresserWithAHatWorn) {
    DresserController::register_scene();
    auto* dresser = place<DresserController>(DresserController::kSceneName, {8.0, -24.0});
    in_every_locale(
        "dresser",
        [this, dresser](const std::string&) {
            fill_backpack_with_long_names();
            backpack->add_item(kHat, 1);
            backpack->add_item(kShirt, 1);
            root_of(dresser)->interact.emit();
            seconds(SlotGridController::kInteractCooldownSeconds + 0.05);
            click(row(kHat));
            seconds(1.0);
            // Its slots' hints show on the notice line.
            dresser->get_inventory()->get_cells().front()->grab_focus();
            seconds(0.3);
        },
        [this, dresser] {
            dresser->close_window();
            seconds(1.0);
        });
}

TEST_F(IslandTextFitTest, TheCraftingBenchWithTheLongestRecipeFocused) {
    auto* bench = place_stocked_crafting_bench();
    in_every_locale(
        "crafting",
        [this, bench](const std::string&) {
            root_of(bench)->interact.emit();
            seconds(0.6);
            std::vector<CraftsMenuItem*> rows = bench->get_menu()->get_rows();
            ASSERT_FALSE(rows.empty());
            // The recipe whose name is the widest in this language, its name shown in the detail.
            CraftsMenuItem* widest = *std::max_element(rows.begin(), rows.end(), [](const CraftsMenuItem* a, const CraftsMenuItem* b) {
                return a->get_name_label()->get_layout().get_size().x < b->get_name_label()->get_layout().get_size().x;
            });
            // No ingredient's name breaks inside a word, whichever recipe is shown.
            for (CraftsMenuItem* recipe : rows) {
                recipe->focus();
                frame();
                for (CraftsIngredientItem* slot : bench->get_menu()->get_slots()) {
                    if (!slot->is_visible()) continue;
                    EXPECT_FALSE(breaks_inside_a_word(*slot->get_name_label())) << slot->get_name_label()->get_shown_text();
                }
            }
            widest->focus();
            seconds(0.3);
            widest->set_multiplier(3);
            seconds(0.3);
        },
        [this, bench] {
            bench->get_popup()->hide();
            seconds(0.6);
        });
}

TEST_F(IslandTextFitTest, TheCatalogueOnASaleDayItsCartAndAHousePlan) {
    OrderDeskController::register_scene();
    story->current_day_prices_modifier = 0.85;
    stats->set_coins(kManyCoins);
    auto* house = level->add_child(std::make_unique<PlayerHouse>());
    house->set_house_id("Vorelle");
    auto* desk = place<OrderDeskController>(OrderDeskController::kSceneName, {8.0, -24.0});
    desk->tier = 10;
    const std::vector<std::pair<std::string, int>> tabs{
        {"catalogue_list", 0}, {"catalogue_cart", ShopMenu::kCartTab}, {"catalogue_house", ShopMenu::kHousesTab}};
    for (const auto& tab : tabs) {
        const int index = tab.second;
        in_every_locale(
            tab.first,
            [this, desk, index](const std::string&) {
                // The same order each time: the cart keeps what it holds between openings.
                ShopController* cart = desk->get_menu()->get_controller();
                cart->offload_order_items();
                root_of(desk)->interact.emit();
                seconds(1.0);
                cart->add_item(kCatalogueSeeds, 12);
                cart->add_item(kCatalogueTool, 2);
                cart->add_item(kHouse, 1);
                desk->get_menu()->get_tabs()->tabs()->set_current_tab(index);
                seconds(0.3);
            },
            [this, desk] {
                desk->get_popup()->hide();
                seconds(0.6);
            });
    }
}

TEST_F(IslandTextFitTest, TheMerchantsStallWithTheLongestNameFocused) {
    TravelerShopController::register_scene();
    auto* stall = place<TravelerShopController>(TravelerShopController::kSceneName, {8.0, -16.0});
    in_every_locale(
        "stall",
        [this, stall](const std::string&) {
            const std::vector<std::string> names = longest_names(3);
            stall->set_item(0, names[0], 12500, 1);
            stall->set_item(1, names[1], 20, 7);
            stall->set_item(2, names[2], 1250, 3);
            stall->set_item(3, kShirt, 0, 0);
            stall->ui_show();
            seconds(0.6);
            stall->get_slot_button(0)->grab_focus();
            seconds(0.3);
        },
        [this, stall] {
            stall->ui_hide();
            seconds(0.6);
        });
}

TEST_F(IslandTextFitTest, TheGiftPickerOverTheBackpacksLongestNames) {
    InventoryPicker::register_scene();
    InventoryPicker* picker = nullptr;
    in_every_locale(
        "gift_picker",
        [this, &picker](const std::string&) {
            fill_backpack_with_long_names();
            picker = level->add_child(SceneRegistry::instance_as<InventoryPicker>(InventoryPicker::kSceneName));
            seconds(InventoryPicker::kFadeSeconds + 0.3);
            ASSERT_FALSE(picker->get_cells().empty());
            picker->get_cells().front()->grab_focus();
            seconds(0.3);
            // The focused gift is named on the notice line.
            const Value first = backpack->get_used_items().front();
            EXPECT_EQ(singleton<GameEventsBar>()->descriptor_text, GameUtils::item_description(first["info"]));
        },
        [this, &picker] {
            picker->free();
            frame();
        });
}

TEST_F(IslandTextFitTest, TheEmotesFan) {
    in_every_locale(
        "emotes",
        [this](const std::string&) {
            press("ui_emotes");
            release("ui_emotes");
            EmotesMenu* fan = player->get_emotes()->get_menu();
            seconds(fan->speed + 0.2);
            // Every button of the fan is on the screen.
            const Rect2 screen({}, ViewportStretch::main().get_visible_size());
            for (size_t i = 0; i < EmotesMenu::kButtonNames.size(); ++i) {
                const Rect2 at = fan->get_button(static_cast<int>(i))->get_screen_rect();
                EXPECT_TRUE(screen.merge(at) == screen) << EmotesMenu::kButtonNames[i];
            }
        },
        [this] {
            press("ui_emotes");
            release("ui_emotes");
            seconds(player->get_emotes()->get_menu()->speed + 0.2);
        });
}

}  // namespace
}  // namespace qm::test
