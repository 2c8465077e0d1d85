/*
 * Drives the settings window through its controls, key events and yes/no boxes, and checks the
 * stored values, the saved file, the pause state and the order of announcements. start() creates
 * the Settings, takes its window and listens to the signals; a test then shows the window, lets
 * tree time pass with run(), and closes it or presses something. Timing matters: opening begins a
 * cooldown in which a close is refused, and hiding takes time to finish. The boxes appear as
 * children of the GameUtils node, where answer() finds them.
 */
#include "UI/SettingsWindow.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../Level/StoryFixture.h"
#include "../Utils/CueRecorder.h"
#include "UI/CodexBook.h"
#include "UI/ConfirmationPopupMenu.h"
#include "UI/PopupAnswers.h"
#include "UI/PopupControl.h"
#include "UI/Settings.h"
#include "Utils/Singleton.h"
#include "engine/core/FileAccess.h"
#include "engine/core/Json.h"
#include "engine/gui/BaseButton.h"
#include "engine/gui/Button.h"
#include "engine/gui/HSlider.h"
#include "engine/gui/LineEdit.h"
#include "engine/gui/TabContainer.h"
#include "engine/input/InputEventAction.h"

namespace qm::test {
namespace {

// The codex book as the pause key sees it.
class FakeCodex : public Node, public CodexBook {
public:
    FakeCodex() : Node(CodexBook::kName) {}
    bool is_book_open() const override { return open; }
    // Showing and hiding the book leave the pause state alone, so what the tests read from
    // is_paused() comes from the window and the key handling.
    void show_book() override {
        open = true;
        ++shown;
    }
    void hide_book() override { open = false; }
    bool open = false;
    int shown = 0;
};

class SettingsWindowTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        ConfirmationPopupMenu::register_scene();
        // A rescue starts one of these timelines by name, so they have to be registered first; a
        // single spoken line is enough for a dialogue that finish_dialog() can end.
        for (const char* name : SettingsWindow::kRescueTimelines) DialogueRegistry::global().add(name, "say - LINE\n");
        // The pause key opens nothing while this is set, so it is cleared for the tests that send
        // the key.
        utils->pause_disabled = false;
    }
    void start() {
        settings = add(std::make_unique<Settings>());
        window = settings->window();
        window->ui_hidden.connect([this] { ++hidden; });
        // The list records the order of exit_confirm and ui_hidden, which the hidden counter alone
        // cannot show.
        window->exit_confirm.connect([this] { events.push_back("exit_confirm"); });
        window->ui_hidden.connect([this] { events.push_back("ui_hidden"); });
        settings->rescue.connect([this] { ++rescues; });
    }
    // Puts the tree in the state of the title screens. The fixture's pointer is cleared too, since
    // the level it pointed to is gone.
    void leave_level() {
        level->free();
        level = nullptr;
    }
    void send(const std::string& action, bool pressed) {
        // Parsing only queues the event; the flush delivers it to the tree, so its effect can be
        // checked as soon as send() returns.
        Input::get().parse_input_event(InputEventAction(action, pressed));
        Input::get().flush_events(tree.get());
    }
    // The release matters as much as the press: without it a second call would look like a key
    // still held down.
    void pause_key() {
        send("ui_pause", true);
        send("ui_pause", false);
    }
    std::string file_text() const { return FileAccess::read(dir.file(Settings::kFileName)).value_or(""); }
    // The yes/no box now open, answered.
    void answer(bool yes) {
        PopupControl* box = nullptr;
        // Boxes already answered may still be children, so only an active one counts.
        for (Node* child : utils->get_children()) {
            if (auto* popup = dynamic_cast<PopupControl*>(child); popup && popup->is_active()) box = popup;
        }
        // A failed ASSERT leaves answer() only; the calling test goes on with its next line.
        ASSERT_NE(box, nullptr);
        auto* menu = dynamic_cast<PopupAnswers*>(box->get_content_node());
        ASSERT_NE(menu, nullptr);
        // Time passes before the answer so the box can finish opening, and again after it so the
        // consequences can play out.
        run(0.4);
        if (yes) menu->yes.emit();
        else menu->no.emit();
        run(0.4);
    }

    Settings* settings = nullptr;
    SettingsWindow* window = nullptr;
    int hidden = 0;
    int rescues = 0;
    std::vector<std::string> events;
};

TEST_F(SettingsWindowTest, OpenThenCloseAtOnceIsRefusedAndAClosedWindowWritesTheSettings) {
    start();
    const std::string before = file_text();
    window->ui_show();
    EXPECT_TRUE(tree->is_paused());
    window->ui_hide();
    EXPECT_TRUE(window->active) << "the close waits for the cooldown";
    run(SettingsWindow::kCooldownSeconds + 0.05);
    // Changes one value, so that the file written at the close must differ from the one read
    // before.
    window->check("always_show_ui")->set_pressed(true);
    window->ui_hide();
    // The hide needs tree time: visibility, the pause state and the saved file are checked only
    // once it has run out.
    run(0.35);
    EXPECT_FALSE(window->is_visible());
    EXPECT_FALSE(tree->is_paused());
    EXPECT_EQ(hidden, 1);
    EXPECT_NE(file_text(), before);
    EXPECT_EQ(Json::parse(file_text())->at("always_show_ui"), true);
}

TEST_F(SettingsWindowTest, RestartPressedInTheCooldownGoesBackToTheTitleAtTheNextClose) {
    start();
    window->ui_show();
    // The close that Restart asks for falls into the cooldown and is refused, but the restarted
    // flag stays set, so the next accepted close carries out the return to the title.
    window->restart_button()->pressed.emit();
    EXPECT_TRUE(window->active);
    EXPECT_TRUE(window->restarted);
    run(SettingsWindow::kCooldownSeconds + 0.05);
    window->ui_hide();
    run(0.35);
    EXPECT_FALSE(window->restarted) << "cleared once the return has begun";
    EXPECT_EQ(hidden, 1) << "the settings are written and the close announced first";
}

TEST_F(SettingsWindowTest, ExitAsksWritesNothingAndAnswersAsTheCallerWants) {
    start();
    window->ui_show();
    run(0.35);
    window->check("targeting_pin")->set_pressed(true);
    const std::string before = file_text();
    // Exit hides the window without ui_hidden. That signal comes only with the answer, which is
    // why the events list is compared after answer(false).
    window->exit_button()->pressed.emit();
    EXPECT_FALSE(window->is_visible());
    EXPECT_TRUE(tree->is_paused()) << "the silent hide keeps the game paused";
    answer(false);
    EXPECT_EQ(events, (std::vector<std::string>{"ui_hidden"})) << "No announces the close";
    EXPECT_EQ(file_text(), before) << "Exit writes nothing";
    EXPECT_EQ(settings->settings_data["targeting_pin"], true) << "the change was applied all the same";

    events.clear();
    // With this flag set, Yes emits exit_confirm and then ui_hidden instead of asking the tree to
    // quit. Once it is cleared, the same answer requests the quit.
    window->is_custom_exit_connected = true;
    window->_on_ExitButton_pressed();
    answer(true);
    EXPECT_EQ(events, (std::vector<std::string>{"exit_confirm", "ui_hidden"}));
    EXPECT_FALSE(tree->is_quit_requested()) << "a minigame leaves instead";
    window->is_custom_exit_connected = false;
    window->_on_ExitButton_pressed();
    answer(true);
    EXPECT_TRUE(tree->is_quit_requested());
}

TEST_F(SettingsWindowTest, RescueCallsTheServiceByTheCallsDoneAndIgnoresASecondOne) {
    start();
    // The number of rescues already done picks the timeline: 0 gives the first, 4 still gives the
    // second and 5 gives the third.
    for (const auto& [done, timeline] : std::vector<std::pair<int, std::string>>{
             {0, "rescue_service_1"}, {4, "rescue_service_2"}, {5, "rescue_service_3"}}) {
        story->set_rescues_done(done);
        window->_on_RescueButton_pressed();
        answer(true);
        ASSERT_NE(story->current_dialog(), nullptr);
        EXPECT_EQ(story->current_dialog()->get_timeline_name(), timeline);
        EXPECT_TRUE(story->rescuing);
        // The count rises when the call begins, not when the dialogue ends; the rescue signal,
        // checked below, waits for the end.
        EXPECT_EQ(story->rescues_done(), done + 1);
        window->_on_RescueButton_pressed();
        EXPECT_EQ(story->rescues_done(), done + 1) << "a second rescue while the first runs does nothing";
        const int before = rescues;
        finish_dialog();
        EXPECT_EQ(rescues, before + 1);
        EXPECT_FALSE(story->rescuing);
    }
    window->_on_RescueButton_pressed();
    answer(false);
    EXPECT_EQ(story->current_dialog(), nullptr) << "No calls nobody";
    EXPECT_EQ(events, std::vector<std::string>{}) << "the rescue's No announces nothing";
}

TEST_F(SettingsWindowTest, ThePauseKeyOnTheTitleScreensAndInALevel) {
    start();
    leave_level();
    pause_key();
    EXPECT_TRUE(window->active) << "outside a level the key opens the window";
    run(0.35);
    pause_key();
    run(0.35);
    EXPECT_FALSE(window->active);
    // Each pass turns on one reason for the key to be ignored. The flags are all derived from the
    // name, so the reason from the previous pass is switched off again.
    for (const char* what : {"splash", "transition", "pause_disabled", "menu"}) {
        // Copied into a string so that the comparisons below look at the text and not at pointers.
        const std::string w = what;
        utils->set_menu_active(w == "menu" ? "Inventory" : "");
        run(0.25);
        utils->splash_active = w == "splash";
        utils->pause_disabled = w == "pause_disabled";
        if (w == "transition") singleton<ScreenFader>()->fade_out();
        pause_key();
        EXPECT_FALSE(window->active) << what;
        run(1.0);
        // Undoes the fade and lets it finish, so the screen is no longer in transition when the
        // next case begins.
        if (w == "transition") singleton<ScreenFader>()->fade_in();
        run(1.0);
    }
}

TEST_F(SettingsWindowTest, InALevelTheKeyHandsTheWindowOverToTheCodexStayingPaused) {
    auto* codex = add(std::make_unique<FakeCodex>());
    start();
    // With a codex in the tree and a level running, the key opens the book and leaves the window
    // closed.
    pause_key();
    EXPECT_EQ(codex->shown, 1);
    EXPECT_FALSE(window->active);
    pause_key();
    EXPECT_FALSE(codex->open) << "the key closes the open book";
    window->ui_show();
    run(0.35);
    // One press does two things here: it starts closing the window and opens the book at once. The
    // close ends later, during the run() below, and must not lift the pause by then.
    pause_key();
    EXPECT_TRUE(codex->open);
    run(0.5);
    EXPECT_FALSE(window->is_visible());
    EXPECT_TRUE(tree->is_paused()) << "the window's closing does not resume the game under the book";
    EXPECT_EQ(hidden, 1);
}

TEST_F(SettingsWindowTest, VisibilityRules) {
    struct Case {
        const char* platform;
        bool level;
        bool can_exit;
        bool debug;
        bool vjoy;
    };
    for (const Case& c : std::vector<Case>{{"Linux", true, true, false, false},
                                           {"Android", false, false, true, true},
                                           {"Web", true, false, false, false}}) {
        SCOPED_TRACE(c.platform);
        os.platform = c.platform;
        ProjectSettings::set_debug_build(c.debug);
        // Every case gets a new tree, because the platform is read while the nodes start. The
        // nodes of the old tree go with it, so utils, settings and window are assigned again
        // before they are used.
        tree = std::make_unique<SceneTree>();
        utils = add(std::make_unique<GameUtils>());
        utils->pause_disabled = false;
        utils->can_exit_game = c.can_exit;
        add(std::make_unique<SFXPlayerNode>());
        add(std::make_unique<ScreenFader>());
        tree->set_current_scene(std::make_unique<Node>("Game"));
        if (c.level) tree->get_current_scene()->add_child(std::make_unique<FakeLevel>());
        settings = add(std::make_unique<Settings>());
        window = settings->window();
        settings->set_vjoy(c.vjoy);
        // Brings the controls in line with the stored values after set_vjoy() has changed one of
        // them.
        window->restore_controls();
        window->ui_show();
        const bool desktop = std::string(c.platform) == "Linux";
        EXPECT_EQ(window->row("fullscreen")->is_visible(), desktop);
        EXPECT_EQ(window->row("vsync")->is_visible(), desktop);
        EXPECT_EQ(window->restart_button()->is_visible(), c.level);
        EXPECT_EQ(window->rescue_button()->is_visible(), c.level);
        EXPECT_EQ(window->exit_button()->is_visible(), c.can_exit);
        EXPECT_EQ(window->console_button()->is_visible(), c.debug);
        for (const char* key : {"vjoy_dpad", "vjoy_scale", "vjoy_opacity"}) EXPECT_EQ(window->row(key)->is_visible(), c.vjoy);
        window->enable_exit_button();
        EXPECT_TRUE(window->exit_button()->is_visible()) << "a minigame's Exit";
        // Restoring goes back to what can_exit_game allows and does not simply hide the button: it
        // stays visible on Linux and disappears in the other two cases.
        window->restore_exit_button();
        EXPECT_EQ(window->exit_button()->is_visible(), c.can_exit);
        window->enable_console_button();
        EXPECT_TRUE(window->console_button()->is_visible());
    }
}

TEST_F(SettingsWindowTest, SilentAtStartThenEachControlSoundsOnlyWhileShown) {
    // Stored values unlike the defaults, such as music at 0.2 instead of 0.45, make the restore
    // really move the controls, which is when a sound could slip out.
    Value stored = Settings::default_settings(false);
    stored["targeting_pin"] = true;
    stored["music_vol"] = 0.2;
    stored["language"] = "en";
    std::ofstream(dir.file(Settings::kFileName)) << Json::stringify(stored);
    // Created before start(), so that cues played during the restore would be recorded.
    CueRecorder cues;
    start();
    EXPECT_TRUE(window->check("targeting_pin")->is_pressed());
    EXPECT_DOUBLE_EQ(window->slider("music_vol")->get_value(), 0.2);
    EXPECT_EQ(cues.plays.size(), 0u) << "restoring the values at start is silent";
    window->ui_show();
    run(0.35);
    // Drops whatever opening the window played, so the counts below belong to the controls alone.
    cues.plays.clear();
    window->check("targeting_pin")->set_pressed(false);
    EXPECT_EQ(cues.plays_of("ui/switch.wav"), 1);
    run(0.2);
    window->slider("sfx_vol")->set_value(0.3);
    EXPECT_EQ(cues.plays_of("ui/focus.wav"), 1);
    window->fps_field()->set_text("60");
    // Setting the text does not enter it; the signal does what pressing Enter in the field would
    // do.
    window->fps_field()->text_entered.emit("60");
    EXPECT_EQ(cues.plays.size(), 2u) << "the field plays nothing";
    EXPECT_EQ(settings->settings_data["target_fps"], 60);
    run(0.2);
    window->tabs()->set_current_tab(SettingsWindow::SOUND);
    EXPECT_EQ(cues.plays_of("ui/focus.wav"), 2);
    run(0.2);
    // Both buttons go down with no tree time between them, and together they are expected to give
    // one click cue.
    window->restart_button()->button_down.emit();
    window->close_button()->button_down.emit();
    EXPECT_EQ(cues.plays_of("ui/click.wav"), 1);
}

TEST_F(SettingsWindowTest, AStoredZoomShowsAsItIsAndStaysAsStored) {
    Value stored = Settings::default_settings(false);
    stored["camera_zoom"] = 0.16;
    stored["vjoy_scale"] = 1.37;
    std::ofstream(dir.file(Settings::kFileName)) << Json::stringify(stored);
    start();
    // Snapping to 78 would turn the zoom into 0.3 - 0.78 * 0.18 = 0.1596, and the next save would
    // write that over the stored 0.16.
    EXPECT_NEAR(window->slider("camera_zoom")->get_value(), 77.777, 0.01) << "not snapped to 78";
    EXPECT_DOUBLE_EQ(window->slider("vjoy_scale")->get_value(), 1.37);
    window->ui_show();
    run(SettingsWindow::kCooldownSeconds + 0.05);
    window->ui_hide();
    run(0.35);
    const Value written = *Json::parse(file_text());
    EXPECT_EQ(written["camera_zoom"], 0.16);
    EXPECT_EQ(written["vjoy_scale"], 1.37);
    window->slider("camera_zoom")->set_value(100.0);
    EXPECT_DOUBLE_EQ(settings->get_real("camera_zoom"), Settings::zoom_min);
}

TEST_F(SettingsWindowTest, TheFrameRateFieldTakesNoCapOrThirtyToAThousand) {
    // Entries from 1 to 29 go to the nearer of no cap and 30: 14 gives 0, 15 gives 30. Negative
    // numbers give 0 and large ones 1000, even with more digits than an integer can hold. Text
    // that is not a whole number keeps the current rate, passed here as 77 because no other rule
    // yields it.
    for (const auto& [entry, fps] : std::vector<std::pair<std::string, int>>{
             {"0", 0}, {"60", 60}, {"30", 30}, {"29", 30}, {"15", 30}, {"14", 0}, {"1", 0}, {"-5", 0},
             {"1000", 1000}, {"1001", 1000}, {"99999999999999999999", 1000}, {"fast", 77}, {"", 77}, {"60.5", 77}}) {
        EXPECT_EQ(SettingsWindow::fps_from_entry(entry, 77), fps) << entry;
    }
}

TEST_F(SettingsWindowTest, PageKeysWrapAndCancelCloses) {
    start();
    leave_level();
    window->ui_show();
    run(0.35);
    // The window opens on the graphics tab, so one page up wraps round to sound at the far end,
    // and one page down wraps back.
    send("ui_pg_up", true);
    EXPECT_EQ(window->tabs()->get_current_tab(), SettingsWindow::SOUND);
    send("ui_pg_down", true);
    EXPECT_EQ(window->tabs()->get_current_tab(), SettingsWindow::GRAPHICS);
    send("ui_down", true);
    send("ui_down", false);
    EXPECT_TRUE(window->close_button()->has_focus());
    send("ui_cancel", true);
    // The flag drops as soon as the close is accepted, so no run() is needed here, unlike checks
    // of visibility.
    EXPECT_FALSE(window->active);
}

}  // namespace
}  // namespace qm::test
