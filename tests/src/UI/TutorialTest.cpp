/*
 * Drives the tutorial panel through its life: a request is shown or dropped, an open panel pauses
 * the game, a close is refused or accepted, and the fade runs out before the game goes on. The
 * tests follow the state that must stay in step with the panel, namely the tree's pause, the menu
 * gate in utils and the story's passed list. Time moves through run(), so an unforced panel needs
 * its minimal show waited out before it can be closed, and the pause needs the fade waited out
 * before it lifts. Stick scrolling and the panels' contents are covered as well.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "CodexFixture.h"
#include "UI/AxeTutorial.h"
#include "UI/Controls.h"
#include "UI/StickScroll.h"
#include "UI/TutorialTopics.h"
#include "UI/WelcomeTutorial.h"
#include "engine/core/Timer.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/RichTextLabel.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/MarginContainer.h"
#include "engine/gui/ScrollContainer.h"
#include "engine/gui/VBoxContainer.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {
namespace {

class TutorialTest : public CodexFixture {
protected:
    bool passed(Tutorial::Types type) const {
        const auto& list = story->passed_tutorials;
        // The story keeps the passed types as plain integers, hence the cast before the search.
        return std::find(list.begin(), list.end(), static_cast<int>(type)) != list.end();
    }
    void set_tutorials(bool on) { settings->settings_data["tutorials"] = on; }
    // Waits out the minimal show time and closes the panel, fade included.
    void read_and_close() {
        // The extra 0.05 s carries both waits past the end of the timer or fade instead of
        // stopping right on it.
        run(Tutorial::kMinimalShowSeconds + 0.05);
        tutorial->ui_hide();
        run(Tutorial::kFadeSeconds + 0.05);
    }
};

TEST_F(TutorialTest, ShowFollowsTheSettingThePassedListAndTheForce) {
    struct Case {
        bool tutorials_on;
        bool already_passed;
        bool force;
        bool shown;
    };
    // All eight combinations of the three flags. The panel is shown when forced, or when tutorials
    // are on and the type has not been passed: on and passed gives nothing, while off, passed and
    // forced still shows it.
    const Case cases[] = {
        {true, false, false, true},  {true, true, false, false}, {false, false, false, false}, {false, true, false, false},
        {true, false, true, true},   {true, true, true, true},   {false, false, true, true},   {false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "on " << c.tutorials_on << " passed " << c.already_passed << " force " << c.force);
        // A shown case marks the type as passed, so the list is emptied or the next case would
        // start from the wrong state.
        story->passed_tutorials.clear();
        if (c.already_passed) story->pass_tutorial(Tutorial::HOE);
        set_tutorials(c.tutorials_on);
        // The sound's count keeps growing over the cases, so it is noted here and the difference
        // is compared below.
        const int popups = plays("popup");
        tutorial->ui_show(Tutorial::HOE, c.force);
        EXPECT_EQ(tutorial->active, c.shown);
        EXPECT_EQ(tree->is_paused(), c.shown);
        EXPECT_EQ(utils->get_menu_active(), c.shown ? "Tutorial" : "");
        run(0.02);
        EXPECT_EQ(plays("popup") - popups, c.shown ? 1 : 0);
        // Passed after a show (forced too); a dropped request marks nothing.
        EXPECT_EQ(passed(Tutorial::HOE), c.shown || c.already_passed);
        // A dropped request leaves no panel to inspect or close.
        if (!c.shown) continue;
        EXPECT_EQ(tutorial->tutorial_menu()->type, Tutorial::HOE);
        EXPECT_NE(tutorial->tutorial_menu()->get_node("Margin/Box/Hoe"), nullptr);
        EXPECT_EQ(tutorial->minimal_show_timer()->is_stopped(), c.force) << "the minimal show only unforced";
        run(Tutorial::kMinimalShowSeconds + 0.05);
        tutorial->ui_hide();
        run(Tutorial::kFadeSeconds + 0.05);
        // The pause must be gone here, or the next case that expects no panel would find the tree
        // still paused.
        EXPECT_FALSE(tree->is_paused());
    }
}

TEST_F(TutorialTest, ARequestWhileAPanelIsOpenIsDroppedForGood) {
    tutorial->ui_show(Tutorial::PLANTING);
    tutorial->ui_show(Tutorial::DRESSER);
    EXPECT_EQ(tutorial->tutorial_menu()->type, Tutorial::PLANTING);
    // Because the dropped request is not recorded as passed, the same type can still be shown
    // later without force.
    EXPECT_FALSE(passed(Tutorial::DRESSER));
    read_and_close();
    EXPECT_FALSE(tutorial->active) << "requests are not queued";
    tutorial->ui_show(Tutorial::DRESSER);
    EXPECT_TRUE(tutorial->active) << "a later request shows it";
}

TEST_F(TutorialTest, CancelWaitsForTheMinimalShowAndTheGameStaysPausedThroughTheFade) {
    tutorial->ui_show(Tutorial::AXE);
    run(0.1);
    send("ui_cancel", true);
    EXPECT_TRUE(tutorial->active) << "refused within the minimal show";
    // Together with the 0.1 s already run, this takes the panel past its minimal show, so the same
    // key press is now accepted.
    run(Tutorial::kMinimalShowSeconds);
    send("ui_cancel", true);
    EXPECT_FALSE(tutorial->active);
    // The menu gate opens at the moment of closing, while the pause is held until the fade is
    // over.
    EXPECT_EQ(utils->get_menu_active(), "");
    EXPECT_TRUE(tree->is_paused()) << "paused until the fade ends";
    run(Tutorial::kFadeSeconds / 2.0);
    EXPECT_TRUE(tree->is_paused());
    EXPECT_TRUE(tutorial->backdrop()->is_visible());
    // Half a fade has already passed, so this ends half a fade beyond its end, and the pause, the
    // backdrop and the closing window must all be gone.
    run(Tutorial::kFadeSeconds);
    EXPECT_FALSE(tree->is_paused());
    EXPECT_FALSE(tutorial->backdrop()->is_visible());
    EXPECT_EQ(tutorial->closing_count(), 0);

    // A forced panel closes at once.
    tutorial->ui_show(Tutorial::CONTROLS, true);
    send("ui_cancel", true);
    EXPECT_FALSE(tutorial->active);
}

TEST_F(TutorialTest, CancelIsIgnoredWhileAKeyIsAwaitedButTheStickStillScrolls) {
    TranslationServer::load_game_translations();
    TranslationServer::set_locale("en");
    tutorial->ui_show(Tutorial::WELCOME, true);
    run(0.4);
    // While this flag is set, cancel belongs to the key being remapped and must not close the
    // panel.
    utils->remapping = true;
    send("ui_cancel", true);
    EXPECT_TRUE(tutorial->active);
    ScrollContainer* area = tutorial->scroll_panel();
    ASSERT_NE(area, nullptr);
    send("ui_adown", true, 0.8);
    // Read after the stick is pushed, so the difference below holds just the one frame that
    // follows.
    const double before = area->get_v_scroll();
    // There must be room for the whole step: at strength 0.8 one frame moves 0.8 x 750 / 60 = 10
    // pixels, and a shorter scroll range would cut it.
    ASSERT_GT(area->get_max_scroll().y, 10.0) << "the welcome is taller than the panel";
    run(1.0 / 60.0);
    EXPECT_NEAR(area->get_v_scroll() - before, 0.8 * (1.0 / 60.0) * StickScroll::kSpeed, 0.01);
    // The same press closes the panel once the flag is cleared, which shows that the flag alone
    // held it back.
    utils->remapping = false;
    send("ui_cancel", true);
    EXPECT_FALSE(tutorial->active);
    TranslationServer::clear();
}

TEST_F(TutorialTest, TheStickScrollsOnlyPastHalfWayUpFirst) {
    struct Case {
        double up, down, move;
    };
    const double dt = 1.0 / 60.0;
    // At full strength a frame moves 750 / 60 = 12.5 pixels. A strength of exactly 0.5 counts as
    // nothing, 0.8 down gives 10, and with 0.6 up and 0.9 down the upward push wins and gives
    // -7.5, although it is the weaker one.
    const Case cases[] = {{0.0, 0.5, 0.0}, {0.0, 0.8, 0.8 * dt * 750.0}, {0.8, 0.0, -0.8 * dt * 750.0},
                          {0.6, 0.9, -0.6 * dt * 750.0}, {0.5, 0.5, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.up << " " << c.down);
        // Input is shared by the whole program, so the presses of the previous case are dropped
        // first and those of the last case after the loop.
        Input::get().reset();
        if (c.up > 0.0) Input::get().action_press("ui_aup", c.up);
        if (c.down > 0.0) Input::get().action_press("ui_adown", c.down);
        Input::get().flush_events(tree.get());
        EXPECT_NEAR(StickScroll::step(dt), c.move, 1e-9);
    }
    Input::get().reset();
}

TEST_F(TutorialTest, AShowDuringTheClosingFadeKeepsItsOwnWindowBackdropAndPause) {
    tutorial->ui_show(Tutorial::HOE, true);
    // Lets the first panel fade in fully, so that the half fade below starts from a full backdrop.
    run(Tutorial::kFadeSeconds + 0.05);
    TutorialMenu* first = tutorial->tutorial_menu();
    tutorial->ui_hide();
    run(Tutorial::kFadeSeconds / 2.0);
    const double backdrop = tutorial->backdrop()->get_modulate().a;
    EXPECT_GT(backdrop, 0.0);
    EXPECT_LT(backdrop, 1.0);
    tutorial->ui_show(Tutorial::AXE, true);
    TutorialMenu* second = tutorial->tutorial_menu();
    // The new show gets a window of its own while the old one is still fading, so two windows
    // exist for a moment.
    ASSERT_NE(second, first);
    run(1.0 / 60.0);
    // One frame later the backdrop must not be darker in value than where the closing fade left
    // it: a fade restarted from zero would flicker.
    EXPECT_GE(tutorial->backdrop()->get_modulate().a, backdrop - 1e-6) << "the new fade starts where the backdrop stands";
    // The first window had half a fade left, so its end falls within this wait. That end must not
    // hide the backdrop or lift the pause that now belong to the second panel.
    run(Tutorial::kFadeSeconds);
    EXPECT_EQ(tutorial->closing_count(), 0) << "the first window went at its fade's end";
    EXPECT_EQ(tutorial->tutorial_menu(), second);
    EXPECT_TRUE(tutorial->active);
    EXPECT_TRUE(tree->is_paused()) << "the first fade's end leaves the new panel's pause";
    EXPECT_TRUE(tutorial->backdrop()->is_visible());
    EXPECT_NEAR(tutorial->backdrop()->get_modulate().a, 1.0, 1e-6);
}

TEST_F(TutorialTest, ClosingGivesBackTheGateItReplaced) {
    utils->set_menu_active("Dialog");
    tutorial->ui_show(Tutorial::ENERGY);
    EXPECT_EQ(utils->get_menu_active(), "Tutorial");
    read_and_close();
    EXPECT_EQ(utils->get_menu_active(), "Dialog") << "the dialogue under the panel keeps the player still";

    // A gate changed meanwhile is left alone.
    tutorial->ui_show(Tutorial::SLEEPING);
    // The gate is restored only while it still reads "Tutorial". Here another menu has taken it,
    // and putting the older value back would take the gate from that menu.
    utils->set_menu_active("Popup");
    read_and_close();
    EXPECT_EQ(utils->get_menu_active(), "Popup");
}

TEST_F(TutorialTest, AStoryRestartShowsAPassedTypeAgain) {
    tutorial->ui_show(Tutorial::FISHING);
    read_and_close();
    tutorial->ui_show(Tutorial::FISHING);
    EXPECT_FALSE(tutorial->active);
    // Restarting the story empties the effect of the passed list, so the request that was dropped
    // just above now succeeds without force.
    story->restart();
    tutorial->ui_show(Tutorial::FISHING);
    EXPECT_TRUE(tutorial->active);
}

TEST_F(TutorialTest, CloseAllWindowsClosesAPanelAfterItsMinimalShow) {
    tutorial->ui_show(Tutorial::PICKAXE);
    // The general close follows the same rule as cancel: it is refused during the minimal show and
    // has to be asked again.
    utils->close_all_windows();
    EXPECT_TRUE(tutorial->active) << "not within the minimal show";
    run(Tutorial::kMinimalShowSeconds + 0.05);
    utils->close_all_windows();
    EXPECT_FALSE(tutorial->active);
}

TEST_F(TutorialTest, NavigationWithNothingFocusedReachesTheCloseButton) {
    tutorial->ui_show(Tutorial::WATERING_CAN, true);
    // Takes the focus away from the panel, so the next keys have no focused control to go to.
    Gui::get().release_focus();
    send("ui_down", true);
    EXPECT_FALSE(tutorial->tutorial_menu()->close_button()->has_focus()) << "on release";
    send("ui_down", false);
    EXPECT_TRUE(tutorial->tutorial_menu()->close_button()->has_focus());
    Gui::get().release_focus();
    // For accept the press is enough. It gives the focus to the close button, while a direction
    // key does so on its release.
    send("ui_accept", true);
    EXPECT_TRUE(tutorial->tutorial_menu()->close_button()->has_focus());
}

TEST_F(TutorialTest, EveryTypeHasItsPanelAndTheHelpTopicsTheirContent) {
    // The loop turns each number below kTypeCount into a type, so the types must stay numbered
    // from zero without gaps for the test to reach them all.
    for (int t = 0; t < Tutorial::kTypeCount; ++t) {
        const auto type = static_cast<Tutorial::Types>(t);
        SCOPED_TRACE(Tutorial::panel_name(type));
        story->passed_tutorials.clear();
        tutorial->ui_show(type, true);
        ASSERT_TRUE(tutorial->active);
        Control* content = tutorial->tutorial_menu()->content();
        ASSERT_NE(content, nullptr);
        // Controls has its own content class with remapping switched on, the welcome is left to
        // the next test, and the other types share one class that must list at least one row.
        if (type == Tutorial::CONTROLS) {
            auto* controls = dynamic_cast<Controls*>(content);
            ASSERT_NE(controls, nullptr);
            EXPECT_TRUE(controls->show_remap);
        } else if (type != Tutorial::WELCOME) {
            auto* topic = dynamic_cast<AxeTutorial*>(content);
            ASSERT_NE(topic, nullptr);
            EXPECT_GT(topic->row_count(), 0) << "the keys it teaches";
        }
        tutorial->ui_hide();
        run(Tutorial::kFadeSeconds + 0.05);
    }
    EXPECT_EQ(TutorialTopics::type_of_topic("WateringCan"), Tutorial::WATERING_CAN);
    EXPECT_EQ(TutorialTopics::type_of_topic("Welcome"), Tutorial::WELCOME);
    // Controls and Dresser have panels but no help topic, and -1 is the answer for a name without
    // one.
    EXPECT_EQ(TutorialTopics::type_of_topic("Controls"), -1);
    EXPECT_EQ(TutorialTopics::type_of_topic("Dresser"), -1);
    EXPECT_EQ(TutorialTopics::content_name(Tutorial::HOE, true), "HoeTutorial");
    // With the second argument true the welcome gets separate content, whereas the hoe keeps its
    // usual one.
    EXPECT_EQ(TutorialTopics::content_name(Tutorial::WELCOME, true), "WelcomeCodexTutorial");
}

TEST_F(TutorialTest, TheWelcomeTextsComeInOrderAndItsKeysHideOnPhones) {
    TranslationServer::load_game_translations();
    TranslationServer::set_locale("en");
    tutorial->ui_show(Tutorial::WELCOME, true);
    auto* welcome = dynamic_cast<WelcomeTutorial*>(tutorial->tutorial_menu()->content());
    ASSERT_NE(welcome, nullptr);
    // Walks the six texts and the key table by the same index, so a swapped pair fails as well as
    // a wrong text.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(welcome->text(i)->get_text(), tr(WelcomeTutorial::kTextKeys[static_cast<size_t>(i)]));
    EXPECT_TRUE(welcome->keys_block()->is_visible());
    tutorial->ui_hide();
    run(0.4);
    utils->is_mobile = true;
    tutorial->ui_show(Tutorial::WELCOME, true);
    // The content is fetched again because the second show has its own window and the first
    // pointer belongs to the one that was closed.
    welcome = dynamic_cast<WelcomeTutorial*>(tutorial->tutorial_menu()->content());
    EXPECT_FALSE(welcome->keys_block()->is_visible());
    TranslationServer::clear();
}

}  // namespace
}  // namespace qm::test
