/*
 * Covers the mailbox as a place to sell, to read letters and to receive orders: sell_contents()
 * turns the goods in its grid into coins, unread letters raise its flag, and deliver_order() fills
 * the grid. The raised flag, the open grid and the letter being read are separate states of one
 * object. Letters go first: an opening shows one letter while some are unread, and the grid opens
 * once none are left. Before a press the tests wait out the interaction cooldown, and after it the
 * time the flag takes to drop.
 */
#include "Actor/PlayerInteractionArea.h"
#include "Actor/PlayerEmotesController.h"
#include "Actor/Stats.h"
#include "Level/StoryDayProgress.h"
#include "Level/Storyline.h"
#include "Objects/GenericInteractionArea.h"
#include "Objects/MailBoxController.h"
#include "ProductionFixture.h"
#include "UI/DialogueBox.h"
#include "UI/DialogueRegistry.h"
#include "engine/core/AnimationPlayer.h"
#include "engine/core/Timer.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Theme.h"

namespace qm::test {

class MailBoxControllerTest : public ProductionFixture {
protected:
    static constexpr const char* kHouse = "7eF2-";

    void SetUp() override {
        ProductionFixture::SetUp();
        // The theme and the Gui are in place before the mailbox and the dialogs it opens.
        Theme::set_default(Theme::make_flat());
        Gui::install();
        for (const char* name : {"letter_a", "letter_b", "letter_c", "shipping_done", "shipping_reminder", "shipping_insist"}) {
            // One line for each timeline, so finish_dialog() gets through it in a few steps.
            DialogueRegistry::global().add(name, "say - LINE\n");
        }
        // With the story off no letters are sent, as the sale cases show, so it is switched on
        // here.
        story->disabled = false;
        story->unread_messages.clear();
        mailbox = place<MailBoxController>(MailBoxController::kSceneName, {24.0, 8.0});
        grid = mailbox->get_inventory();
    }
    // The tree goes first, while the registry, the Gui and the theme its nodes may use still
    // exist. Those three are global, so what is left in them would reach the tests that run next.
    // The base is torn down last.
    void TearDown() override {
        tree.reset();
        DialogueRegistry::global().clear();
        Gui::get().reset();
        Theme::set_default(nullptr);
        ProductionFixture::TearDown();
    }
    bool linked() const { return player->get_interaction()->get_connected_inventory() == grid; }
    std::string look() const { return mailbox->get_animation()->get_assigned_animation(); }
    // Stops as soon as another dialog, or none, is current, so a follow-up is not advanced by
    // mistake and the old box is not touched after it is replaced. A stuck dialog ends the loop
    // after 30 rounds, about 3 seconds. With no dialog at all the loop is skipped.
    void finish_dialog() {
        DialogueBox* box = story->current_dialog();
        for (int i = 0; i < 30 && box && story->current_dialog() == box; ++i) {
            seconds(0.1);
            if (story->current_dialog() == box && box->is_inside_tree()) box->advance();
        }
        seconds(0.05);
    }
    // Presses the mailbox and waits until the flag has dropped. Whether a letter or the grid comes
    // next depends on the unread letters.
    void open_it() {
        root_of(mailbox)->interact.emit();
        seconds(MailBoxController::kMessageSeconds + 0.05);
    }
    // Goes before a press, so that the press does not fall within the cooldown of the one before.
    void wait_cooldown() { seconds(ContainerLinkController::kInteractCooldownSeconds + 0.05); }

    MailBoxController* mailbox = nullptr;
    Inventory* grid = nullptr;
};

TEST_F(MailBoxControllerTest, TheMorningSale) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> goods;
        int days;
        int shippings_before;
        bool disabled;
        // A negative value means 5 below the cap, which the table cannot name because it is read
        // from the player's stats.
        double coins_before;
        double proceeds;
        std::vector<std::string> letters;
    };
    // The proceeds follow from prices of 2 for a stone, 22 for a sardine and 3 for a clay, so the
    // first sale makes 5 * 2 + 2 * 22 = 54. Days count from 0, which makes 2 the third morning.
    // With the story off a sale still pays and counts as a shipping, but no letter comes.
    const std::vector<Case> cases{
        {"a first sale", {{kStone, 5}, {kSardine, 2}}, 1, 0, false, 0.0, 5 * 2 + 2 * 22, {"shipping_done"}},
        {"nothing on the third morning", {}, 2, 0, false, 0.0, 0.0, {"shipping_reminder"}},
        {"nothing on the fourth morning", {}, 3, 0, false, 0.0, 0.0, {"shipping_insist"}},
        {"nothing on the fifth morning", {}, 4, 0, false, 0.0, 0.0, {}},
        {"a second sale", {{kClay, 4}}, 2, 1, false, 10.0, 12.0, {}},
        {"the story off", {{kClay, 1}}, 2, 0, true, 0.0, 3.0, {}},
        {"the story off, nothing sold", {}, 2, 0, true, 0.0, 0.0, {}},
        {"coins at their cap", {{kClay, 10}}, 5, 3, false, -1.0, 30.0, {}},
    };
    Stats* stats = player->get_stats();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        story->unread_messages.clear();
        // Called for its side effect: it hands over the events gathered so far and empties the
        // list, so the check further down sees this sale alone.
        story->release_day_progress();
        story->disabled = c.disabled;
        story->set_shippings_done(c.shippings_before);
        story->set_money_earned(100);
        day->days_passed = c.days;
        stats->set_coins(c.coins_before < 0.0 ? stats->max_coins - 5.0 : c.coins_before);
        const double coins = stats->get_coins();
        for (const auto& [id, count] : c.goods) grid->add_item(id, count);
        // Taken before the sale, which empties the grid, to know how many item rows the event
        // should list.
        const std::vector<Value> rows = grid->get_used_items();
        mailbox->sell_contents();
        EXPECT_EQ(grid->get_contents_size(), 0);
        EXPECT_EQ(story->unread_messages, c.letters);
        EXPECT_DOUBLE_EQ(stats->get_coins(), std::min(coins + c.proceeds, stats->max_coins));
        const bool sold = c.proceeds > 0.0;
        EXPECT_EQ(story->shippings_done(), c.shippings_before + (sold ? 1 : 0));
        // The total earned is not held back by the cap on coins: in the last case the purse takes
        // 5 of the 30, yet this rises from 100 to 130.
        EXPECT_EQ(story->money_earned(), 100 + static_cast<int>(c.proceeds));
        const Value events = story->release_day_progress();
        ASSERT_EQ(events.size(), sold ? 1u : 0u);
        if (sold) {
            EXPECT_EQ(events[0]["type"], StoryDayProgress::SHIPPING_DONE);
            EXPECT_DOUBLE_EQ(events[0]["total"].get<double>(), c.proceeds);
            ASSERT_EQ(events[0]["items"].size(), rows.size());
            EXPECT_EQ(events[0]["items"][0]["id"], c.goods.front().first);
            EXPECT_EQ(events[0]["items"][0]["count"], c.goods.front().second);
        }
    }
}

TEST_F(MailBoxControllerTest, ItemsThatSellForNothingGoToo) {
    // A house style sells for nothing; an id without a record is worth nothing either.
    grid->add_item(kHouse, 1);
    grid->add_item("zzzzz", 3);
    mailbox->sell_contents();
    EXPECT_EQ(grid->get_contents_size(), 0);
    // The grid was emptied, but proceeds of 0 do not count as a shipping.
    EXPECT_EQ(story->shippings_done(), 0);
}

TEST_F(MailBoxControllerTest, ThreeLettersAreReadInThreeOpeningsAndGoodsRaiseTheFlagOnceMore) {
    // The clay lies in the mailbox from the start. It must stay out of sight while letters are
    // unread, and afterwards it is the one reason left to raise the flag.
    grid->add_item(kClay, 2);
    for (const char* letter : {"letter_a", "letter_b", "letter_c"}) story->append_message(letter);
    story->check_for_new_message();
    EXPECT_TRUE(mailbox->message);
    // Three letters found in one check raise one flag, so there is one cue.
    EXPECT_EQ(cues.plays_of("ui/notify.wav"), 1);
    EXPECT_EQ(look(), "new_message");
    seconds(MailBoxController::kMessageSeconds + 0.05);
    EXPECT_EQ(look(), "idle_message");
    EXPECT_FALSE(mailbox->get_notification_timer()->is_stopped());
    for (int read = 1; read <= 3; ++read) {
        SCOPED_TRACE(read);
        wait_cooldown();
        ASSERT_TRUE(mailbox->message);
        open_it();
        EXPECT_EQ(cues.plays_of("ui/pop_message.wav"), read);
        EXPECT_FALSE(grid->active);
        EXPECT_TRUE(mailbox->reading_message);
        // Leaves 2, 1 and 0 unread in turn. The letter is off the list while its dialog still
        // runs, not only once it ends.
        EXPECT_EQ(story->unread_messages.size(), static_cast<size_t>(3 - read));
        finish_dialog();
        EXPECT_FALSE(mailbox->reading_message);
        // The flag comes back while letters remain, and once more for the goods.
        EXPECT_TRUE(mailbox->message);
        EXPECT_FALSE(mailbox->open);
    }
    wait_cooldown();
    open_it();
    EXPECT_FALSE(mailbox->reading_message);
    EXPECT_TRUE(mailbox->open);
    EXPECT_TRUE(grid->active);
    EXPECT_TRUE(linked());
    EXPECT_FALSE(mailbox->message);
}

// Without goods inside nothing is left to announce after the letter, so the flag stays down and
// the grid does not open in its place.
TEST_F(MailBoxControllerTest, TheLastLetterWithAnEmptyMailboxLeavesItClosed) {
    story->append_message("letter_a");
    story->check_for_new_message();
    wait_cooldown();
    open_it();
    finish_dialog();
    EXPECT_FALSE(mailbox->message);
    EXPECT_FALSE(mailbox->open);
    EXPECT_FALSE(grid->active);
}

TEST_F(MailBoxControllerTest, DeliveriesSkipHousesAndWhatTheGridRefusesFallsBeforeIt) {
    // The stone takes one cell and the clay gets the other. The two stones at the end of the order
    // still fit by joining the first for a count of 3, so a full grid does not end the delivery.
    grid->set_size(2);
    grid->add_item(kStone, 1);
    Value order = Value::object();
    Value lines = Value::array();
    // Builds one order line in the shape deliver_order() reads: the id sits in a nested item
    // object and the count is a double.
    const auto line = [](const std::string& id, double count) {
        Value l = Value::object();
        l["item"] = Value::object();
        l["item"]["id"] = id;
        l["count"] = count;
        return l;
    };
    lines.push_back(line(kHouse, 1.0));
    lines.push_back(line(kClay, 3.0));
    lines.push_back(line(kSardine, 4.0));  // no free cell left: falls
    lines.push_back(line(kStone, 2.0));
    order["items"] = lines;
    order["total"] = 500.0;
    mailbox->deliver_order(order);
    EXPECT_EQ(grid->get_item_count(kClay), 3);
    EXPECT_EQ(grid->get_item_count(kStone), 3);
    EXPECT_EQ(grid->get_item_count(kHouse), 0);
    EXPECT_EQ(drops(), (std::map<std::string, int>{{kSardine, 4}}));
    // The four sardines fall as one pickup with a count of 4.
    EXPECT_EQ(pickups().size(), 1u);
    // The flag does not rise with the delivery itself. It waits for this timer, so message stays
    // false until kDeliverSeconds have passed.
    EXPECT_FALSE(mailbox->get_deliver_timer()->is_stopped());
    EXPECT_FALSE(mailbox->message);
    seconds(MailBoxController::kDeliverSeconds + 0.05);
    EXPECT_TRUE(mailbox->message);
    // Flagged for goods only, an opening shows the grid.
    wait_cooldown();
    open_it();
    EXPECT_TRUE(grid->active);
    EXPECT_TRUE(linked());
}

// A house does not go into the grid, so no goods arrive and the timer has no reason to start. A
// string in place of an order ends the same way.
TEST_F(MailBoxControllerTest, AnOrderOfOnlyAHouseRaisesNoFlag) {
    Value order = Value::object();
    order["items"] = Value::array();
    Value l = Value::object();
    l["item"] = Value::object();
    l["item"]["id"] = kHouse;
    l["count"] = 1.0;
    order["items"].push_back(l);
    mailbox->deliver_order(order);
    EXPECT_TRUE(mailbox->get_deliver_timer()->is_stopped());
    mailbox->deliver_order(Value("not an order"));
    EXPECT_TRUE(mailbox->get_deliver_timer()->is_stopped());
}

// A raised flag and an open grid must not exist together. The check closes the mailbox and cuts
// the link at once, while the grid and the backpack are read as inactive one validation interval
// later.
TEST_F(MailBoxControllerTest, ALetterCheckWhileTheGridIsOpenClosesItBeforeTheFlagRises) {
    wait_cooldown();
    root_of(mailbox)->interact.emit();
    // Waits out the close cooldown of the grid before the letter check has to close it.
    seconds(Inventory::kCloseCooldownSeconds + 0.05);
    ASSERT_TRUE(linked());
    story->append_message("letter_a");
    story->check_for_new_message();
    EXPECT_TRUE(mailbox->message);
    EXPECT_FALSE(mailbox->open);
    EXPECT_FALSE(linked());
    seconds(ContainerLinkController::kValidateSeconds + 0.05);
    EXPECT_FALSE(grid->active);
    EXPECT_FALSE(backpack->active);
    // Nothing is left linked: the player's tools work again.
    EXPECT_EQ(player->get_interaction()->get_connected_inventory(), nullptr);
}

TEST_F(MailBoxControllerTest, WalkingOffWhileTheFlagDropsAnnouncesTheLettersAgain) {
    story->append_message("letter_a");
    story->check_for_new_message();
    wait_cooldown();
    root_of(mailbox)->interact.emit();
    EXPECT_EQ(look(), "open_message");
    // Sent with no time run since the press, so the player leaves in the middle of the opening.
    mailbox->get_area()->player_area_exited.emit();
    EXPECT_TRUE(mailbox->message);
    EXPECT_FALSE(mailbox->open);
    // Past the moment when the letter would have been shown. The broken-off opening must not use
    // it up: it is still unread and nothing is being read.
    seconds(MailBoxController::kMessageSeconds + 0.05);
    EXPECT_EQ(story->unread_messages.size(), 1u);
    EXPECT_FALSE(mailbox->reading_message);
}

TEST_F(MailBoxControllerTest, DragsReachItsGridOnlyWhileOpen) {
    grid->add_item(kStone, 4);
    backpack->add_item(kClay, 2);
    // Linked by hand without opening the mailbox, to show that a link is not enough: the transfer
    // moves nothing while open is false.
    player->get_interaction()->connect_inventory(grid);
    grid->transfer_items.emit(0, 0);
    EXPECT_EQ(grid->get_item_count(kStone), 4);
    // Undone, so the real opening below makes its own link.
    player->get_interaction()->disconnect_inventory();
    wait_cooldown();
    root_of(mailbox)->interact.emit();
    ASSERT_TRUE(mailbox->open);
    grid->transfer_items.emit(0, 0);
    EXPECT_EQ(backpack->get_item_count(kStone), 4);
}

TEST_F(MailBoxControllerTest, TheFlagRemindsThePlayerInItsAreaUnlessACutsceneRuns) {
    grid->add_item(kClay, 1);
    mailbox->show_message();
    // The flag is already up, so the second call must not sound the cue again.
    mailbox->show_message();
    EXPECT_EQ(cues.plays_of("ui/notify.wav"), 1);
    seconds(MailBoxController::kMessageSeconds + 0.05);
    mailbox->get_notification_area()->body_entered.emit(player);
    EXPECT_EQ(mailbox->player_to_notify.get(), player);
    PlayerEmotesController* emotes = player->get_emotes();
    // Hidden first, so an active emote later on can only come from the reminder.
    emotes->ui_hide();
    story->cutscene = true;
    // A whole reminder period passes in the cutscene without an emote. The timer keeps running, so
    // the first period after it brings one.
    seconds(MailBoxController::kNotificationSeconds + 0.05);
    EXPECT_FALSE(emotes->active);
    story->cutscene = false;
    seconds(MailBoxController::kNotificationSeconds + 0.05);
    EXPECT_TRUE(emotes->active);
    EXPECT_EQ(emotes->get_emote(), PlayerEmotesController::EXCLAMATION);
    // Away from the mailbox, nobody is reminded.
    emotes->ui_hide();
    mailbox->get_notification_area()->body_exited.emit(player);
    seconds(MailBoxController::kNotificationSeconds + 0.05);
    EXPECT_FALSE(emotes->active);
    // The timer goes on while the flag is up. The reminders stop because there is no player left
    // to notify.
    EXPECT_FALSE(mailbox->get_notification_timer()->is_stopped());
}

}  // namespace qm::test
