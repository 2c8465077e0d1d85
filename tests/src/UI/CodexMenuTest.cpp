/*
 * Exercises the codex book as a whole: the pause and popup gate it holds while open, its tabs and
 * page keys, and the way its buttons hand over to the settings, the tutorials and the yes/no box.
 * The tests begin with a closed book, and open_book() shows it and waits out the cool-down. Button
 * presses are emitted straight on the buttons, while keys pass through the input queue. Sounds are
 * mostly checked as a difference between two play counts, so a count has to be taken just before
 * the step it judges.
 */
#include <gtest/gtest.h>

#include "CodexFixture.h"
#include "UI/CodexButton.h"
#include "UI/CodexHelpImage.h"
#include "UI/CodexHelpStickers.h"
#include "UI/CodexRescueService.h"
#include "UI/CodexSettingsShortcuts.h"
#include "UI/ControlHintIcon.h"
#include "UI/WebLinks.h"
#include "UI/WelcomeTutorial.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/Timer.h"
#include "engine/gui/Button.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/gui/TextureButton.h"
#include "engine/gui/TextureRect.h"
#include "engine/gui/VBoxContainer.h"

namespace qm::test {
namespace {

class CodexMenuTest : public CodexFixture {
protected:
    void SetUp() override {
        CodexFixture::SetUp();
        make_book();
        run(0.02);
    }
    // Lets the page keys' debounce run out.
    void settle() { run(BookMenuTabs::kDebounceSeconds + 0.02); }
};

TEST_F(CodexMenuTest, ShowPausesHoldsThePopupGateAndCancelCloses) {
    // The book is registered in the tree under CodexBook's name, although its own type is
    // CodexMenu.
    EXPECT_EQ(tree->get_singleton(CodexBook::kName), codex);
    open_book();
    EXPECT_TRUE(codex->is_book_open());
    EXPECT_TRUE(tree->is_paused());
    EXPECT_EQ(utils->get_menu_active(), "Popup");
    EXPECT_TRUE(tabs()->tab_button(0)->has_focus()) << "the first tab takes the focus at the end of the frame";
    EXPECT_TRUE(tabs()->is_hint_playing());
    send("ui_cancel", true);
    EXPECT_FALSE(codex->is_book_open());
    EXPECT_FALSE(tree->is_paused());
}

TEST_F(CodexMenuTest, TabsIgnoreOutOfRangeAndTheCurrentAndFlipOtherwise) {
    std::vector<int> changed;
    tabs()->tab_changed.connect([&changed](int i) { changed.push_back(i); });
    // Waits past the silent spell of the tabs, so that the one real flip below is heard and
    // counted.
    run(BookMenuTabs::kSilentSeconds + 0.02);
    const int flips = plays("book_flip");
    // The tabs run from 0 to 4, so -1 and 5 are the first values outside on either side, and 0 is
    // already active. None of the three may emit tab_changed.
    tabs()->set_active_tab(-1);
    tabs()->set_active_tab(5);
    tabs()->set_active_tab(0);
    EXPECT_TRUE(changed.empty());
    tabs()->set_active_tab(3);
    run(0.02);
    EXPECT_EQ(changed, std::vector<int>{3});
    EXPECT_EQ(plays("book_flip") - flips, 1);
    EXPECT_EQ(tabs()->get_child(tabs()->get_child_count() - 1), static_cast<Node*>(tabs()->tab_texture(3))) << "drawn on top";
}

TEST_F(CodexMenuTest, PageKeysWrapRoundAndWaitForTheDebounce) {
    open_book();
    send("ui_pg_up", true);
    EXPECT_EQ(tabs()->active_tab, 4) << "from the first to the last";
    // Sent with no time in between, so this press falls inside the debounce and must not move on
    // from 4 to 3.
    send("ui_pg_up", true);
    EXPECT_EQ(tabs()->active_tab, 4) << "held within the debounce";
    settle();
    send("ui_pg_down", true);
    EXPECT_EQ(tabs()->active_tab, 0) << "from the last to the first";
    settle();
    send("ui_pg_down", true);
    EXPECT_EQ(tabs()->active_tab, 1);
    // A tab's button picks its tab at once, without the debounce.
    tabs()->tab_button(3)->pressed.emit();
    EXPECT_EQ(tabs()->active_tab, 3);
}

TEST_F(CodexMenuTest, PageKeysDoNothingWhileTheBookIsClosingOrClosed) {
    // Tried first on a book that was never shown, then right after hide() with no time run, when
    // the closing has only begun.
    send("ui_pg_down", true);
    EXPECT_EQ(tabs()->active_tab, 0);
    open_book();
    codex->hide();
    send("ui_pg_down", true);
    EXPECT_EQ(tabs()->active_tab, 0) << "not during the closing fade";
}

TEST_F(CodexMenuTest, EachTabShowsItsSlotsAndTheShortcutsFaceTheCalendar) {
    BookMenu* book = codex->book();
    for (int t = 0; t < 5; ++t) {
        SCOPED_TRACE(t);
        tabs()->set_active_tab(t);
        EXPECT_TRUE(book->slot(BookMenu::LEFT, t)->is_visible());
        // On the shortcuts tab the right page shows the NOTES slot, while right_scroll_panel still
        // names the shortcuts' own slot. The visible slot and the scrolling slot therefore differ
        // on this tab, and one cannot stand for the other.
        const int right = t == CodexMenu::SHORTCUTS ? CodexMenu::NOTES : t;
        for (int s = 0; s < 5; ++s) EXPECT_EQ(book->slot(BookMenu::RIGHT, s)->is_visible(), s == right) << s;
        EXPECT_EQ(book->left_scroll_panel, book->slot(BookMenu::LEFT, t));
        EXPECT_EQ(book->right_scroll_panel, book->slot(BookMenu::RIGHT, t)) << "the tab's own slot scrolls";
    }
}

TEST_F(CodexMenuTest, ReopeningAfterClosingOnAchievementsShowsTheFirstTabWithoutAFlip) {
    open_book();
    tabs()->set_active_tab(2);
    run(0.02);
    // Counted after the flip to tab 2 has sounded, so that a sound from the return to tab 0 on
    // closing would show up as a difference.
    const int flips = plays("book_flip");
    codex->hide();
    run(0.02);
    EXPECT_EQ(tabs()->active_tab, 0);
    EXPECT_EQ(plays("book_flip"), flips) << "no flip as it closes";
    EXPECT_TRUE(codex->book()->slot(BookMenu::LEFT, 0)->is_visible());
    run(PopupControl::kCooldownSeconds);
    open_book();
    EXPECT_EQ(tabs()->active_tab, 0);
}

TEST_F(CodexMenuTest, TheHelpTabFocusesWelcomeSilentlyInTheCodexLayout) {
    open_book();
    // Lets the opening finish before the count, so that a focus sound belonging to it is not
    // blamed on the Welcome sticker.
    run(0.5);
    const int focus = plays("focus");
    tabs()->set_active_tab(1);
    run(0.02);
    EXPECT_TRUE(codex->stickers()->sticker(CodexHelpStickers::kWelcome)->has_focus());
    EXPECT_EQ(plays("focus"), focus) << "no focus sound for the Welcome sticker";
    auto* welcome = dynamic_cast<WelcomeTutorial*>(codex->help_image()->content());
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->codex_layout);
    // The welcome panel goes by a name of its own in the codex layout, whereas the hoe panel below
    // keeps the plain pattern of topic plus "Tutorial".
    EXPECT_EQ(welcome->get_name(), "WelcomeCodexTutorial");
    EXPECT_EQ(codex->stickers()->get_h_separation(), CodexHelpStickers::kSpacing);

    // Another topic: made anew, the old one released.
    WeakRef<Control> old = welcome;
    run(0.2);
    codex->stickers()->sticker(0)->grab_focus();
    // Null without a frame having run: the old panel is already freed when grab_focus() returns. A
    // raw pointer to the content, such as welcome above, must not be used after the focus moves to
    // another topic.
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_EQ(codex->help_image()->content()->get_name(), "HoeTutorial");
    EXPECT_EQ(codex->help_image()->topic(), "Hoe");
}

TEST_F(CodexMenuTest, ExtraScaleTightensTheHelpGridAndTheShortcuts) {
    settings->settings_data["extra_scale"] = true;
    open_book();
    tabs()->set_active_tab(1);
    EXPECT_EQ(codex->stickers()->get_h_separation(), CodexHelpStickers::kScaledSpacing);
    tabs()->set_active_tab(4);
    auto* list = dynamic_cast<VBoxContainer*>(codex->shortcuts()->get_node("Buttons"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->get_separation(), CodexSettingsShortcuts::kScaledSpacing);
    EXPECT_TRUE(codex->shortcuts()->button(CodexSettingsShortcuts::SETTINGS)->has_focus());
    // This writes the setting directly, with no signal sent, so the new spacing is picked up by
    // leaving the tab and coming back. Picking tab 4 again while it is active would be ignored.
    settings->settings_data["extra_scale"] = false;
    tabs()->set_active_tab(0);
    tabs()->set_active_tab(4);
    EXPECT_EQ(list->get_separation(), CodexSettingsShortcuts::kSpacing);
}

TEST_F(CodexMenuTest, SettingsAndControlsHandOverQuietly) {
    open_book();
    const int popdowns = plays("popdown");
    codex->shortcuts()->button(CodexSettingsShortcuts::SETTINGS)->pressed.emit();
    run(0.02);
    EXPECT_FALSE(codex->is_book_open());
    EXPECT_EQ(plays("popdown"), popdowns) << "the book closes without a sound";
    EXPECT_TRUE(settings->window()->active);
    settings->window()->ui_hide();
    run(0.5);

    // The controls panel opens forced, also with tutorials off.
    settings->settings_data["tutorials"] = false;
    open_book();
    codex->shortcuts()->button(CodexSettingsShortcuts::CONTROLS)->pressed.emit();
    EXPECT_FALSE(codex->is_book_open());
    ASSERT_TRUE(tutorial->active);
    EXPECT_EQ(tutorial->tutorial_menu()->type, Tutorial::CONTROLS);
    EXPECT_TRUE(tutorial->minimal_show_timer()->is_stopped());
}

TEST_F(CodexMenuTest, ExitAsksFirstAndIsHiddenWhereTheGameCannotQuit) {
    open_book();
    codex->shortcuts()->button(CodexSettingsShortcuts::EXIT)->pressed.emit();
    run(0.02);
    EXPECT_FALSE(codex->is_book_open());
    EXPECT_EQ(question_text(), "SETTINGS_EXIT_CONFIRM");
    // The box gets its cool-down before hide(), and the half second afterwards lets it go before
    // the book is opened again.
    run(PopupControl::kCooldownSeconds + 0.05);
    question()->hide();
    run(0.5);
    utils->can_exit_game = false;
    utils->is_mobile = true;
    open_book();
    tabs()->set_active_tab(4);
    EXPECT_FALSE(codex->shortcuts()->button(CodexSettingsShortcuts::EXIT)->is_visible());
    EXPECT_FALSE(codex->shortcuts()->button(CodexSettingsShortcuts::CONTROLS)->is_visible()) << "no keys on a phone";
}

TEST_F(CodexMenuTest, FeedbackOpensOnlyAWebAddressAndHidesWithoutOne) {
    open_book();
    tabs()->set_active_tab(4);
    EXPECT_FALSE(codex->shortcuts()->button(CodexSettingsShortcuts::FEEDBACK)->is_visible());
    // Of the three, the https address alone may show the button and reach the system's opener. The
    // other two count as no address, just like the unset one checked above.
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "https://example.org/feedback"}) {
        SCOPED_TRACE(address);
        ProjectSettings::set(WebLinks::kFeedback, std::string(address));
        // Going away and back makes the tab work out the button's visibility anew for the address
        // just set.
        tabs()->set_active_tab(0);
        tabs()->set_active_tab(4);
        const bool web = std::string(address).starts_with("https://");
        EXPECT_EQ(codex->shortcuts()->button(CodexSettingsShortcuts::FEEDBACK)->is_visible(), web);
        // The recorder gathers links over the whole test, so it is emptied for each address;
        // otherwise a link from an earlier round would count in this one.
        links.opened_links.clear();
        // Called directly and not through the button, which is hidden for two of the addresses.
        // The handler has to refuse those by itself.
        codex->shortcuts()->_on_Feedback_pressed();
        EXPECT_EQ(links.opened_links.size(), web ? 1u : 0u);
    }
}

TEST_F(CodexMenuTest, MenuWaitsForTheCooldownSoTheBookNeverStaysOverTheTitle) {
    // Uses show() and not open_book(), which would wait out the very cool-down this test needs to
    // be still running.
    codex->show();
    codex->shortcuts()->_on_Menu_pressed();
    EXPECT_TRUE(codex->is_book_open()) << "pressed while the book still opens: nothing happens";
    run(PopupControl::kCooldownSeconds + 0.05);
    codex->shortcuts()->_on_Menu_pressed();
    EXPECT_FALSE(codex->is_book_open());
}

TEST_F(CodexMenuTest, TheRescueAsksWithItsFeeAndDoesNothingWhileOneRuns) {
    // Gives each rescue timeline a one-line script, so that its name can be found in the registry.
    for (const char* name : SettingsWindow::kRescueTimelines) DialogueRegistry::global().add(name, "say - LINE\n");
    open_book();
    codex->rescue()->button()->pressed.emit();
    run(0.02);
    EXPECT_FALSE(codex->is_book_open());
    // The expected question is made by the same translation call, with the fee of 500 as its
    // argument.
    EXPECT_EQ(question_text(), TranslationServer::translate("SETTINGS_RESCUE_CONFIRM", {500}));
    run(PopupControl::kCooldownSeconds + 0.05);
    // The first box has to be gone before the second half, where question() must return null; a
    // box still active would be taken for a new question.
    question()->hide();
    run(0.5);
    story->rescuing = true;
    open_book();
    codex->rescue()->button()->pressed.emit();
    run(0.02);
    EXPECT_EQ(question(), nullptr);
}

TEST_F(CodexMenuTest, TheHudButtonOpensTheBookOnlyWithTheGateEmptyAndPausingAllowed) {
    auto* button = add(std::make_unique<CodexButton>());
    // Each refusal is tried alone: first a taken gate with pausing allowed, then an empty gate
    // with pausing disabled. The last press has both conditions met.
    utils->set_menu_active("Dialog");
    button->_on_CodexButton_pressed();
    EXPECT_FALSE(codex->is_book_open());
    utils->set_menu_active("");
    utils->pause_disabled = true;
    button->_on_CodexButton_pressed();
    EXPECT_FALSE(codex->is_book_open());
    utils->pause_disabled = false;
    button->_on_CodexButton_pressed();
    EXPECT_TRUE(codex->is_book_open());
}

TEST_F(CodexMenuTest, TheMenuTapHintLeavesADialogueAlone) {
    level->add_child(std::make_unique<Node>("Player"))->add_to_group("Player");
    auto* hint = add(std::make_unique<ControlHintIcon>("Menu", ControlHintIcon::MENU));
    // Waits out the hint's own debounce, so that it is the dialogue's gate that stops the press
    // below.
    run(ControlHintIcon::kDebounceSeconds + 0.05);
    utils->set_menu_active("Dialog");
    hint->_on_Button_pressed();
    EXPECT_FALSE(codex->is_book_open()) << "the book's close would clear the dialogue's gate";
    EXPECT_EQ(utils->get_menu_active(), "Dialog");
}

TEST_F(CodexMenuTest, AFocusedTabBobsAndTheRelayHandsFocusToTheActiveTab) {
    open_book();
    tabs()->set_active_tab(3);
    BaseButton* relay = codex->book()->relay_button();
    tabs()->tab_button(1)->grab_focus();
    // The active button follows the focus while the active tab stays where it was: the button is
    // now that of tab 1, but tab 3 is still the page shown.
    EXPECT_EQ(tabs()->active_button, tabs()->tab_button(1));
    EXPECT_FALSE(tabs()->bounce_timer()->is_stopped());
    EXPECT_EQ(relay->get_focus_mode(), FocusMode::None) << "not focusable while a tab has the focus";
    Gui::get().release_focus();
    EXPECT_TRUE(tabs()->bounce_timer()->is_stopped());
    // With the focus gone from the tabs the relay can take it again. It passes the focus to tab 3,
    // the active one, and not to tab 1, which had it last.
    EXPECT_EQ(relay->get_focus_mode(), FocusMode::All);
    relay->grab_focus();
    EXPECT_TRUE(tabs()->tab_button(3)->has_focus()) << "on to the active tab";
}

TEST_F(CodexMenuTest, UpOrDownWithNothingFocusedReachesTheCloseButton) {
    open_book();
    Gui::get().release_focus();
    send("ui_up", true);
    // Released as well, so that the up key is not still held when accept is tried.
    send("ui_up", false);
    EXPECT_TRUE(codex->book()->close_button()->has_focus());
    Gui::get().release_focus();
    send("ui_accept", true);
    EXPECT_FALSE(codex->book()->close_button()->has_focus()) << "accept does not";
}

}  // namespace
}  // namespace qm::test
