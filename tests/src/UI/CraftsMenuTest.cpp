/*
 * Plays the crafting menu as a player would and checks what it leaves in the backpack, the popup,
 * the pause state and the player's pose. Nearly each test stocks the backpack, opens the menu at
 * the bench, focuses a recipe's row and sends its press. The order counts: stock goes in before
 * the row is focused, and a press is taken once the row's focus delay has run out. The backpack,
 * story, popup and player come from the fixture and live through a whole test, so steps that open
 * the menu twice must first close it and wait out its cooldown.
 */
#include "UI/CraftsMenu.h"

#include <algorithm>

#include "CraftingFixture.h"
#include "UI/UiSelect.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureRect.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {

class CraftsMenuTest : public CraftingFixture {};

TEST_F(CraftsMenuTest, TheListHoldsWhatTheLevelsAllowByNameAndEachCategoryFiltersIt) {
    open();
    ASSERT_TRUE(popup->is_active());
    EXPECT_TRUE(paused());
    // Kept as a copy of the full list. The counts below are taken over it while the filter changes
    // what visible_rows() gives.
    const std::vector<CraftsMenuItem*> rows = menu->get_rows();
    ASSERT_FALSE(rows.empty());
    // Everything at level 0, sorted by the product's name.
    ItemsDb* db = singleton<ItemsDb>();
    EXPECT_EQ(rows.size(), db->by_proficiency_and_lower(0, 0, 0, 0, 0).size());
    // Sorting is by the translated name, so the comparison translates too. Each row's item must be
    // found in the database, as the result of by_id is used at once.
    auto name_of = [db](const CraftsMenuItem* row) { return tr(db->by_id(row->item_id)->value("name", "")); };
    // Compares neighbours from index 1 on; equal names may stand side by side.
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_LE(name_of(rows[i - 1]), name_of(rows[i])) << i;
    // The first row has the focus once the autofocus has run.
    EXPECT_TRUE(rows.front()->has_focus());
    // A selector value and the row category it stands for; -1 takes every row.
    struct Case {
        const char* value;
        int category;
    };
    // CRAFTING_ALL comes last on purpose: the menu opens on it, and setting the value already
    // chosen sends no change. Here it is a real step back from CRAFTING_SIGNS.
    const Case cases[] = {{"CRAFTING_MATERIALS", 0},    {"CRAFTING_ACCESSORIES", 1}, {"CRAFTING_PATHS", 2},
                          {"CRAFTING_FURNITURE", 3},    {"CRAFTING_DECORATIONS", 4}, {"CRAFTING_LIGHTS", 5},
                          {"CRAFTING_SIGNS", 6},        {"CRAFTING_ALL", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        menu->get_category_select()->set_value(c.value);
        const std::vector<CraftsMenuItem*> shown = menu->visible_rows();
        size_t expected = 0;
        // Adds 1 for a matching row and 0 for another. With category -1 the left side is true for
        // every row, so the sum is the whole list.
        for (CraftsMenuItem* row : rows) expected += c.category < 0 || row->category == c.category;
        EXPECT_EQ(shown.size(), expected);
        for (CraftsMenuItem* row : shown) {
            if (c.category >= 0) {
                EXPECT_EQ(row->category, c.category);
            }
        }
        // No lights at level 0: the notice, and no row holds the focus.
        EXPECT_EQ(menu->get_empty_notice()->is_visible(), shown.empty());
        // front() needs a row, so the empty list gets its own branch.
        if (shown.empty()) {
            for (CraftsMenuItem* row : rows) EXPECT_FALSE(row->has_focus());
        } else {
            EXPECT_TRUE(shown.front()->has_focus());
        }
    }
}

// The options form a ring, and value_changed is sent for real changes alone.
TEST_F(CraftsMenuTest, ThePageKeysStepTheSelectorAndSettingAllAgainSendsNothing) {
    open();
    UiSelect* select = menu->get_category_select();
    ASSERT_EQ(select->get_value(), "CRAFTING_ALL");
    // Counting starts after open(), so whatever the opening itself sends is left out.
    int changes = 0;
    select->value_changed.connect([&changes](const std::string&) { ++changes; });
    select->set_value("CRAFTING_ALL");
    EXPECT_EQ(changes, 0);
    // "ui_pg_up" goes to the option before (wrapping to the last), "ui_pg_down" to the one after.
    press("ui_pg_up");
    // Each key is let go before the next press, so the second "ui_pg_down" is a new press and not
    // one still held.
    release("ui_pg_up");
    EXPECT_EQ(select->get_value(), "CRAFTING_SIGNS");
    press("ui_pg_down");
    release("ui_pg_down");
    press("ui_pg_down");
    release("ui_pg_down");
    // From CRAFTING_SIGNS, the last option, the first step down wraps to CRAFTING_ALL and the
    // second lands here. With the step up before, that makes the 3 changes counted below.
    EXPECT_EQ(select->get_value(), "CRAFTING_MATERIALS");
    EXPECT_EQ(changes, 3);
}

// The list is built from the levels of the last daily snapshot, not from the running experience.
// The menu is opened three times: at zero, with experience gained but not captured, and after the
// capture.
TEST_F(CraftsMenuTest, ExperienceOfTodayOpensRecipesOnlyAfterTheNextWakeUp) {
    open();
    const size_t at_zero = menu->get_rows().size();
    popup->hide();
    // The popup gets its cooldown and a small margin before the bench is used again.
    seconds(PopupControl::kCooldownSeconds + 0.05);
    // Crafting level 1 reached today: the list stays the same.
    story->crafting_exp = 200.0;
    open();
    EXPECT_EQ(menu->get_rows().size(), at_zero);
    popup->hide();
    seconds(PopupControl::kCooldownSeconds + 0.05);
    // The morning's snapshot counts it.
    story->capture_day_exp();
    open();
    // Shows that level 1 really adds recipes. Without it the count below could also be met by an
    // unchanged list.
    EXPECT_GT(menu->get_rows().size(), at_zero);
    // The fourth argument is the crafting level; the other four proficiencies stay at 0.
    EXPECT_EQ(menu->get_rows().size(), singleton<ItemsDb>()->by_proficiency_and_lower(0, 0, 0, 1, 0).size());
}

// One clothesline takes 4 wood, 2 rope and 2 cloth. Times 3 that is 12, 6 and 6 against the 12, 6
// and 5 held, so cloth alone is short, by one.
TEST_F(CraftsMenuTest, TheOverviewFillsTheSlotsForTheMultiplierAndFadesWhatIsShort) {
    backpack->add_item(kWood, 12);
    backpack->add_item(kRope, 6);
    backpack->add_item(kCloth, 5);
    open();
    CraftsMenuItem* row = focus(kClothesline);
    ASSERT_NE(row, nullptr);
    const auto& slots = menu->get_slots();
    EXPECT_EQ(slots[0]->item_id, kWood);
    EXPECT_EQ(slots[0]->quantity, 4);
    EXPECT_EQ(slots[0]->posession, 12);
    // The recipe has three ingredients; a slot past the last one holds an empty id.
    EXPECT_TRUE(slots[3]->item_id.empty());
    row->set_multiplier(3);
    // 4 times 3 is 12, just what is held. Having exactly enough is not short, which the full alpha
    // of this slot shows below.
    EXPECT_EQ(slots[0]->quantity, 12);
    EXPECT_EQ(slots[2]->quantity, 6);
    EXPECT_EQ(slots[2]->posession, 5);
    EXPECT_TRUE(slots[2]->is_short());
    EXPECT_DOUBLE_EQ(slots[2]->get_icon()->get_modulate().a, CraftsIngredientItem::kShortAlpha);
    EXPECT_DOUBLE_EQ(slots[0]->get_icon()->get_modulate().a, 1.0);
    // The badge counts products: 1 a batch times 3.
    EXPECT_EQ(menu->get_product_badge()->get_text(), "3");
    // Another row takes the focus: this one is back at 1, silently.
    const int clicks = cues.plays_of("ui/click.wav");
    menu->get_rows().front()->focus();
    EXPECT_DOUBLE_EQ(row->get_multiplier(), 1.0);
    EXPECT_EQ(cues.plays_of("ui/click.wav"), clicks);
}

// Wood and rope are exactly enough and cloth is one short. The craft is refused as a whole, before
// anything is taken.
TEST_F(CraftsMenuTest, AShortCraftJigglesTheShortSlotsAndTakesNothing) {
    backpack->add_item(kWood, 4);
    backpack->add_item(kRope, 2);
    backpack->add_item(kCloth, 1);
    open();
    CraftsMenuItem* row = focus(kClothesline);
    row->pressed.emit();
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(menu->get_slots()[2]->get_animation()->get_current_animation(), "jiggle");
    EXPECT_EQ(menu->get_slots()[0]->get_animation()->get_current_animation(), "");
    EXPECT_EQ(backpack->get_item_count(kWood), 4);
    EXPECT_FALSE(menu->is_crafting());
    // No pose begins, so the pause of the open menu stays.
    EXPECT_TRUE(paused());
}

// Two batches use up 8 wood, 4 rope and 4 cloth. The test then walks the craft through its stages,
// pose, drop and pickup, and checks the pause and the player's flags at each.
TEST_F(CraftsMenuTest, ACraftRunsThePoseWithTheGameGoingAndPausesAgainAfter) {
    backpack->add_item(kWood, 8);
    backpack->add_item(kRope, 4);
    backpack->add_item(kCloth, 4);
    open();
    CraftsMenuItem* row = focus(kClothesline);
    row->set_multiplier(2);
    std::vector<std::tuple<std::string, std::string, int>> produced;
    menu->produced.connect([&produced](const std::string& item, const std::string& recipe, int count) {
        produced.emplace_back(item, recipe, count);
    });
    row->pressed.emit();
    // The ingredients went, the player works, the game runs behind the fading popup.
    EXPECT_EQ(backpack->get_item_count(kWood), 0);
    EXPECT_EQ(backpack->get_item_count(kCloth), 0);
    EXPECT_TRUE(player->in_crafting);
    // The menu pauses the tree while open; a craft lifts that pause for as long as it runs.
    EXPECT_FALSE(paused());
    EXPECT_TRUE(popup->is_interrupted());
    EXPECT_TRUE(row->is_disabled());
    // A disabled row remembers that it had the focus, so it can take it back once the craft is
    // over.
    EXPECT_TRUE(row->disabled_focused);
    EXPECT_DOUBLE_EQ(row->get_multiplier(), 1.0);
    // The extra 0.02 carries over into the two waits below, so each check falls just past the end
    // of its stage.
    seconds(CraftsMenu::kCraftingSeconds + 0.02);
    ASSERT_EQ(produced.size(), 1u);
    // The signal carries the product's item, then the recipe, then the count: 1 a batch times 2.
    EXPECT_EQ(produced[0], std::make_tuple(std::string("wcKDz"), std::string(kClothesline), 2));
    EXPECT_FALSE(paused());
    seconds(CraftsMenu::kDropSeconds);
    // From here the player is no longer crafting but still in an action, until the pickup is over.
    EXPECT_FALSE(player->in_crafting);
    EXPECT_TRUE(player->in_action);
    EXPECT_FALSE(paused());
    seconds(CraftsMenu::kPickupSeconds);
    EXPECT_FALSE(player->in_action);
    EXPECT_TRUE(paused());
    EXPECT_FALSE(popup->is_interrupted());
    EXPECT_FALSE(row->is_disabled());
    EXPECT_TRUE(row->has_focus());
    // The overview is filled anew with what is held after the craft.
    EXPECT_EQ(menu->get_slots()[0]->posession, 0);
}

// The end of a craft pauses the game and gives the row its focus back only if the popup is still
// open and the player awake. Both cases change that halfway through the pose.
TEST_F(CraftsMenuTest, APopupClosedDuringThePoseOrASleepingPlayerIsNotPausedAgain) {
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
    };
    const Case cases[] = {
        {"a dialogue closes every window", [this] { utils->close_all_windows(); }},
        {"the player falls asleep", [this] { player->sleeping = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one player and one backpack, so each starts awake and with a fresh set
        // of ingredients, the last set having gone into the craft before.
        player->sleeping = false;
        backpack->add_item(kWood, 4);
        backpack->add_item(kRope, 2);
        backpack->add_item(kCloth, 2);
        open();
        CraftsMenuItem* row = focus(kClothesline);
        row->pressed.emit();
        seconds(CraftsMenu::kCraftingSeconds / 2.0);
        c.meanwhile();
        // Counted from the middle of the pose, this runs half a pose past the end of the pickup.
        seconds(CraftsMenu::kCraftingSeconds + CraftsMenu::kDropSeconds + CraftsMenu::kPickupSeconds);
        EXPECT_FALSE(menu->is_crafting());
        EXPECT_FALSE(paused());
        EXPECT_FALSE(row->is_disabled());
        EXPECT_FALSE(row->has_focus());
        // Closing every window has hidden the popup already; the sleeping player may leave it
        // open.
        if (popup->is_active()) {
            popup->hide();
        }
        seconds(PopupControl::kCooldownSeconds + PopupControl::kPopSeconds);
        ASSERT_FALSE(popup->is_active());
    }
}

// The recipe asks for 2, 2 and 3 from its baskets. A slot's count is the sum over whatever its
// basket accepts: 1 sardine and 3 anchovies make 4.
TEST_F(CraftsMenuTest, TravelSuppliesCountAndTakeAnyMixOfTheirBasketsInCellOrder) {
    // Basket 1 (fish): a sardine and an anchovy; basket 2: apples; basket 3: carrots.
    backpack->add_item("u6ylP", 1);
    backpack->add_item("Tv5s9", 3);
    backpack->add_item("HeoA6", 2);
    backpack->add_item("BVuTq", 3);
    open();
    focus(kTravelSupplies);
    const auto& slots = menu->get_slots();
    EXPECT_EQ(slots[0]->posession, 4);
    EXPECT_EQ(slots[1]->posession, 2);
    EXPECT_EQ(slots[2]->posession, 3);
    EXPECT_FALSE(slots[0]->is_short());
    row_of(kTravelSupplies)->pressed.emit();
    // Two of basket 1, taken in cell order: the sardine first, then one anchovy.
    EXPECT_EQ(backpack->get_item_count("u6ylP"), 0);
    // 2 are needed and the sardine gives 1, so 1 of the 3 anchovies goes and 2 stay.
    EXPECT_EQ(backpack->get_item_count("Tv5s9"), 2);
    EXPECT_EQ(backpack->get_item_count("HeoA6"), 0);
    EXPECT_EQ(backpack->get_item_count("BVuTq"), 0);
}

// The same press is sent twice, once inside the delay and once after it, and only the second
// starts a craft.
TEST_F(CraftsMenuTest, ThePressCountsOnlyOnceTheFocusDelayHasPassed) {
    backpack->add_item(kWood, 4);
    backpack->add_item(kRope, 2);
    backpack->add_item(kCloth, 2);
    open();
    CraftsMenuItem* row = row_of(kClothesline);
    // Focuses the row directly, as the fixture's focus() would already wait out the delay.
    row->focus();
    row->pressed.emit();
    EXPECT_FALSE(menu->is_crafting());
    EXPECT_EQ(backpack->get_item_count(kWood), 4);
    seconds(CraftsMenuItem::kFocusDelaySeconds + 0.05);
    row->pressed.emit();
    EXPECT_TRUE(menu->is_crafting());
}

}  // namespace qm::test
