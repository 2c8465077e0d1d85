/*
 * Follows a day's gains from the counters to the morning recap. capture_day_exp takes a snapshot
 * of the experience, capture_day_progress stores a sale, and release_day_progress turns both into
 * a list of events: the sale, then one event per level gained since the snapshot. wake_up_recap
 * opens a recap only if there is something to show, and each event becomes a page that the player
 * confirms. Tests look at the raw events, the pages, one shipping row, scrolling and closing.
 */
#include "Level/StoryDayProgress.h"

#include <gtest/gtest.h>

#include "StoryFixture.h"
#include "UI/DayProgressRecap.h"
#include "UI/DayProgressRecapLevelUp.h"
#include "UI/DayProgressRecapMenu.h"
#include "UI/DayProgressRecapShipping.h"
#include "UI/DayProgressRecapShippingItem.h"
#include "UI/UiDialogueButton.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/core/WeakRef.h"
#include "engine/input/Input.h"
#include "engine/input/InputEventAction.h"
#include "engine/text/PoCatalog.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {
namespace {

class StoryDayProgressTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        // The translations are global, so they are cleared on both sides of a test. A key without
        // an entry is shown as it stands or only reshaped, as in the shipping row below.
        TranslationServer::clear();
        TranslationServer::add_catalog("en", PoCatalog::parse("msgid \"SHIPPING_TOTAL\"\nmsgstr \"Total: %s\"\n"
                                                              "msgid \"LEVEL_X_FARMING\"\nmsgstr \"Farming level %s\"\n"
                                                              "msgid \"LEVEL_X_FISHING\"\nmsgstr \"Fishing level %s\"\n",
                                                              "en.po"));
        TranslationServer::set_locale("en");
    }
    void TearDown() override {
        TranslationServer::clear();
        StoryFixture::TearDown();
    }
    // A strength of zero releases the action. Events are flushed at once, so the new state already
    // holds in the next frame.
    void stick(const std::string& action, double strength) {
        if (strength > 0.0) {
            Input::get().action_press(action, strength);
        } else {
            Input::get().action_release(action);
        }
        Input::get().flush_events(tree.get());
    }
    // A sale of `rows` stacks of stone (the first item of the content database).
    static Value sale(int rows, double total) {
        Value items = Value::array();
        // The list starts with an empty entry that must be skipped: a sale of two rows has three
        // entries but shows two.
        items.push_back(Value());
        for (int i = 0; i < rows; ++i) items.push_back(Value{{"id", "Hy8Ni"}, {"count", 3.0}});
        // The total is passed in freely and is not worked out from the rows, so a test can choose
        // a large number just to check its formatting.
        return StoryDayProgress::shipping_done_event(Value{{"items", items}, {"total", total}});
    }
    DayProgressRecap* open_recap() {
        story->wake_up_recap(*tree->get_current_scene());
        // The recap is a direct child of the current scene. A null result means that the morning
        // had nothing to report.
        for (Node* n : tree->get_current_scene()->get_children()) {
            if (auto* recap = dynamic_cast<DayProgressRecap*>(n)) return recap;
        }
        return nullptr;
    }
    // The page on show: its kind and title.
    static std::string page_of(DayProgressRecapMenu* menu) {
        // A hidden menu counts as no page, even if one of its pages is still marked visible.
        if (menu->hidden) return "";
        if (menu->get_shipping()->is_visible()) return "shipping";
        if (menu->get_level_up()->is_visible()) return menu->get_level_up()->get_title()->get_text();
        return "";
    }
    // Emits the button's signal directly, so neither focus nor input events are involved.
    static void confirm(DayProgressRecapPage* page) { page->get_ok_button()->pressed.emit(); }
};

TEST_F(StoryDayProgressTest, AMorningWithoutSaleOrLevelOpensNoRecap) {
    story->farming_exp = 150.0;
    EXPECT_EQ(open_recap(), nullptr);
    // Waking up also takes a new snapshot, so 150 is the starting point for the coming day.
    EXPECT_EQ(story->get_day_exps()[0], 150.0);
}

TEST_F(StoryDayProgressTest, ReleaseAddsOneLevelUpPerLevelAndClearsTheSnapshot) {
    story->capture_day_exp();
    story->capture_day_progress(sale(1, 6.0));
    story->farming_exp = 600.0;  // 0 to 2 stars
    story->fishing_exp = 200.0;  // 0 to 1
    story->mining_exp = 150.0;   // no whole star
    // The day's gains do not count yet.
    EXPECT_EQ(story->get_farming_level(), 0);
    // Four events: the sale, two farming levels and one fishing level. Mining gained experience
    // but no whole star, so it adds none.
    const Value events = story->release_day_progress();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["type"], StoryDayProgress::SHIPPING_DONE);
    const std::pair<int, int> ups[] = {{StoryDayProgress::FARMING, 1}, {StoryDayProgress::FARMING, 2}, {StoryDayProgress::FISHING, 1}};
    for (size_t i = 0; i < 3; ++i) {
        // Event 0 is the sale, so level i of the list is found at i + 1.
        EXPECT_EQ(events[i + 1]["type"], StoryDayProgress::LEVEL_UP);
        EXPECT_EQ(events[i + 1]["what"], ups[i].first);
        EXPECT_EQ(events[i + 1]["level"], ups[i].second);
    }
    EXPECT_EQ(events[1]["unlock_abilities"], (Value::array({"ABILITY_FARMING_BLOCK_1"})));
    EXPECT_EQ(events[2]["unlock_abilities"], (Value::array({"ABILITY_FARMING_BLOCK_2"})));
    EXPECT_EQ(story->get_day_exps(), (std::array<double, 5>{}));
    // Levels are read from the snapshot, which release has just reset to zero, so the new farming
    // level shows only after this capture. With no gains since then, the next release is empty.
    story->capture_day_exp();
    EXPECT_EQ(story->get_farming_level(), 2);
    EXPECT_TRUE(story->release_day_progress().empty());
}

TEST_F(StoryDayProgressTest, TheRecapShowsTheSaleThenEachLevelInOrder) {
    story->capture_day_exp();
    story->farming_exp = 600.0;
    story->fishing_exp = 200.0;
    story->capture_day_progress(sale(2, 1234567.0));
    DayProgressRecap* recap = open_recap();
    ASSERT_NE(recap, nullptr);
    // Held weakly because the recap frees itself when it closes, and a raw pointer could not be
    // checked afterwards.
    const WeakRef<DayProgressRecap> alive = recap;
    DayProgressRecapMenu* menu = recap->get_recap_menu();
    DayProgressRecapShipping* shipping = menu->get_shipping();
    // The total line shows a plain 0 first, then formatted values as it counts.
    EXPECT_EQ(shipping->get_total_label()->get_text(), "Total: 0");
    run(0.05);
    EXPECT_TRUE(recap->is_active());
    EXPECT_EQ(utils->get_menu_active(), "Popup");
    std::vector<std::string> pages{page_of(menu)};
    // Waits until the total has finished counting, so that the text is the final value.
    run(DayProgressRecapShipping::kCountSeconds + 0.1);
    EXPECT_EQ(shipping->get_total_label()->get_text(), "Total: 1,234,567");
    EXPECT_EQ(shipping->get_list()->get_child_count(), 2u);
    // OK before the minimum time only clicks.
    confirm(shipping);
    EXPECT_EQ(page_of(menu), "shipping");
    // Lets the minimum time pass; from here on a confirmation turns the page.
    run(1.0);
    for (int i = 0; i < 4; ++i) {
        // The two pages have different types, so one is cast to their common base to make the
        // choice compile. The first round confirms the sale, the other three the level pages, and
        // the last leaves the menu hidden.
        confirm(i == 0 ? static_cast<DayProgressRecapPage*>(shipping) : menu->get_level_up());
        pages.push_back(page_of(menu));
        run(1.0);
    }
    EXPECT_EQ(pages, (std::vector<std::string>{"shipping", "Farming level 1", "Farming level 2", "Fishing level 1", ""}));
    // Closed after its last page, the recap has freed itself.
    EXPECT_FALSE(alive);
    EXPECT_EQ(utils->get_menu_active(), "");
}

TEST_F(StoryDayProgressTest, ARowCountsItsPriceFromTheContentDatabase) {
    tree->get_current_scene()->add_child(std::make_unique<DayProgressRecapShippingItem>("Hy8Ni", 3));
    auto* row = dynamic_cast<DayProgressRecapShippingItem*>(tree->get_current_scene()->get_children().back());
    // The price counts up to its final value, so it is read only after the full count: 3 x 2 = 6.
    run(DayProgressRecapShippingItem::kCountSeconds + 0.05);
    EXPECT_EQ(row->price, 6);  // stone sells for 2
    EXPECT_EQ(row->get_name_label()->get_text(), "Item Stone");  // untranslated here, every word capitalised
    EXPECT_EQ(row->get_count_label()->get_text(), "x3");
    // An id that the database does not know must still give a row, with no name and no price.
    tree->get_current_scene()->add_child(std::make_unique<DayProgressRecapShippingItem>("no-such-item", 2));
    auto* unknown = dynamic_cast<DayProgressRecapShippingItem*>(tree->get_current_scene()->get_children().back());
    run(0.1);
    EXPECT_EQ(unknown->get_name_label()->get_text(), "");
    EXPECT_EQ(unknown->price, 0);
}

TEST_F(StoryDayProgressTest, TheRightStickScrollsAtSevenHundredFiftyAboveHalfStrength) {
    // Forty rows make the list taller than its window; a short one would have nothing to scroll.
    story->capture_day_progress(sale(40, 100.0));
    DayProgressRecap* recap = open_recap();
    ASSERT_NE(recap, nullptr);
    run(3.0);
    ScrollContainer* scroll = recap->get_recap_menu()->get_shipping()->get_scroll();
    ASSERT_EQ(scroll->get_v_scroll(), 0.0);
    // Exactly half strength does not scroll yet; the limit itself is excluded.
    stick("ui_adown", 0.5);
    run(0.2);
    EXPECT_EQ(scroll->get_v_scroll(), 0.0);
    stick("ui_adown", 1.0);
    run(0.2, 0.1);
    // Full strength for 0.2 seconds: 750 x 1.0 x 0.2 = 150.
    EXPECT_NEAR(scroll->get_v_scroll(), 150.0, 1e-6);
    // The downward action is released before the upward one is pressed, so that the two do not
    // work against each other.
    stick("ui_adown", 0.0);
    stick("ui_aup", 0.8);
    run(0.1, 0.1);
    // The speed scales with the strength: 750 x 0.8 x 0.1 = 60 back up, which leaves 90.
    EXPECT_NEAR(scroll->get_v_scroll(), 150.0 - 60.0, 1e-6);
    // Input is a shared object, so the action is released before the test ends.
    stick("ui_aup", 0.0);
}

TEST_F(StoryDayProgressTest, CancelClosesTheRecap) {
    story->capture_day_progress(sale(1, 5.0));
    WeakRef<DayProgressRecap> recap = open_recap();
    ASSERT_TRUE(recap);
    run(0.5);
    // Press and release are flushed one by one, so the recap sees a press of its own before the
    // release arrives.
    Input::get().parse_input_event(InputEventAction("ui_cancel", true));
    Input::get().flush_events(tree.get());
    Input::get().parse_input_event(InputEventAction("ui_cancel", false));
    Input::get().flush_events(tree.get());
    // Closing takes a moment; after it the recap must have freed itself and given up its place as
    // the active menu.
    run(0.6);
    EXPECT_FALSE(recap);
    EXPECT_EQ(utils->get_menu_active(), "");
}

}  // namespace
}  // namespace qm::test
