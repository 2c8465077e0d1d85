/*
 * Checks the menus for choosing a save slot, a world, a custom island and a language, together
 * with the preview of an island. The tests open a picker with ui_show, move the focus or call the
 * button handlers, and read back what was picked, the menu gate and the pause state. Picks are
 * recorded when the button is pressed, but the selected signal comes after the pop-out animation,
 * so the tests let that run before they count signals. Gui, the locale and the loaded settings are
 * state shared beyond one widget, which is why the fixture resets the first two around the tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Level/Storyline.h"
#include "../Level/LevelFixture.h"
#include "UI/ConfirmationPopupMenu.h"
#include "UI/CustomLevelPicker.h"
#include "UI/IslandPreview.h"
#include "UI/LangSelect.h"
#include "UI/LevelPicker.h"
#include "UI/PopPanel.h"
#include "UI/PopupControl.h"
#include "UI/SavePicker.h"
#include "UI/SavePickerRow.h"
#include "UI/UiCheckButton.h"
#include "UI/UiSelect.h"
#include "UI/WorldButton.h"
#include "engine/core/FileAccess.h"
#include "engine/gui/Button.h"
#include "engine/gui/Gui.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/LineEdit.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/ProgressBar.h"
#include "Utils/GameActions.h"
#include "engine/input/Input.h"
#include "engine/input/InputEventKey.h"
#include "engine/input/InputMap.h"
#include "engine/text/TranslationServer.h"

#include <SDL.h>

namespace qm::test {
namespace {

// Puts both pickers and the storyline into a level fixture and counts how often each picker
// reports a selection.
class Pickers : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        ConfirmationPopupMenu::register_scene();
        TranslationServer::load_game_translations();
        // The Gui object is reached through a static accessor and so outlives a test. It is reset
        // and installed before the pickers are added, so they start without an earlier test's
        // focus.
        Gui::get().reset();
        Gui::install();
        slots = add(std::make_unique<SavePicker>());
        worlds = add(std::make_unique<LevelPicker>());
        story = add(std::make_unique<Storyline>());
        worlds->selected.connect([this] { ++world_picks; });
        slots->selected.connect([this] { ++slot_picks; });
    }
    void TearDown() override {
        // The reset comes before the base tear-down so that Gui lets go of the controls first. The
        // locale goes back to "en" because the language test leaves it on another one.
        Gui::get().reset();
        TranslationServer::set_locale("en");
        LevelFixture::TearDown();
    }
    // Runs past the pop-out.
    void pop_out() { run(PopPanel::kSeconds + 0.05, kFrame); }

    SavePicker* slots = nullptr;
    LevelPicker* worlds = nullptr;
    Storyline* story = nullptr;
    // Both counters rise on the selected signal, not on the press, so they stay at 0 until pop_out
    // has run.
    int world_picks = 0;
    int slot_picks = 0;
};

TEST_F(Pickers, ASeedIsTheDigitsOfItsTextReadExactly) {
    struct Case {
        std::string text;
        int64_t seed;
    };
    const std::vector<Case> cases = {
        {"1a2b3", 123},
        {"", 0},
        {"no digits", 0},
        {"4294967295", 4294967295LL},             // random seeds are unsigned 32-bit
        {"999999999999999999", 999999999999999999LL},  // the longest the field takes
        {"99999999999999999999999", 0},           // more than a seed holds: none, never an overflow
    };
    // Digits are joined in order and all other characters skipped, so "1a2b3" reads as 123. Text
    // without digits and text with too many digits both give 0, so a 0 does not tell the two
    // apart.
    for (const Case& c : cases) EXPECT_EQ(CustomLevelPicker::seed_from_text(c.text), c.seed) << c.text;
    CustomLevelPicker* custom = worlds->custom_picker();
    // The field cuts 23 typed digits to the first 18. Any 18-digit number fits a signed 64-bit
    // integer, whose largest value has 19 digits, so what the field accepts can be read exactly.
    custom->seed_field()->set_text("12345678901234567890123");
    EXPECT_EQ(custom->seed_field()->get_text().size(), CustomLevelPicker::kMaxSeedCharacters);
    EXPECT_EQ(custom->get_seed(), 123456789012345678LL);
}

TEST_F(Pickers, ThePreviewCentresTheIslandOnItsBoard) {
    struct Case {
        int width, height;
        int left, top, right, bottom;  // water columns and rows around the island's rectangle
    };
    // The board is 30 cells a side, so 20 leaves 10 spare cells, 5 on each side. With 25 the spare
    // 5 split into 2 and 3, the odd one going to the right and bottom. At 30 by 20 the island
    // fills the width and is centred in height alone.
    for (const Case& c : {Case{20, 20, 5, 5, 5, 5}, Case{25, 25, 2, 2, 3, 3}, Case{30, 20, 0, 5, 0, 5}}) {
        IslandPreview preview;
        preview.update_preview(123, c.width, c.height);
        int land = 0;
        for (int y = 0; y < IslandPreview::kBoardCells; ++y)
            for (int x = 0; x < IslandPreview::kBoardCells; ++x) {
                // The right and bottom margins are counted from the far edge: with a margin of 3,
                // columns 27 to 29 lie outside.
                const bool outside = x < c.left || y < c.top || x >= IslandPreview::kBoardCells - c.right ||
                                     y >= IslandPreview::kBoardCells - c.bottom;
                if (outside) {
                    EXPECT_EQ(preview.get_cell(x, y), IslandPreview::kWater) << x << "," << y;
                }
                if (preview.get_cell(x, y) == IslandPreview::kLand) ++land;
            }
        // Without some land, an all-water board would satisfy the margin checks.
        EXPECT_GT(land, 0) << c.width;
        // The same noise as the level's: the cell is land exactly where the level's noise is below 0.
        IslandNoise noise;
        noise.set_seed(123);
        noise.set_size(c.width, c.height);
        // Compares the middle cell, taking the margin off for the noise: on the 20 by 20 island,
        // board cell (15, 15) is noise point (10, 10).
        EXPECT_EQ(preview.get_cell(c.left + c.width / 2, c.top + c.height / 2) == IslandPreview::kLand,
                  noise.get_noise_2d(c.width / 2, c.height / 2) < 0.0);
    }
    EXPECT_DOUBLE_EQ(IslandPreview().get_size().x, 384.0);
}

TEST_F(Pickers, TheLanguageSwitchStepsThroughElevenCodesAndStoresEachStep) {
    struct Case {
        std::string from;
        int direction;
        std::string to;
    };
    // The list is a ring with "en" first and "bg" last, so stepping back from "en" gives "bg" and
    // forward from "bg" gives "en". A code not in the list lands on an end: the last when going
    // back, the first when going forward.
    for (const Case& c : {Case{"en", -1, "bg"}, Case{"bg", 1, "en"}, Case{"en", 1, "ja"}, Case{"xx", -1, "bg"},
                          Case{"xx", 1, "en"}, Case{"pl", 1, "ru"}}) {
        EXPECT_EQ(LangSelect::step_from(c.from, c.direction), c.to) << c.from;
    }
    auto* select = tree->get_root()->add_child(std::make_unique<LangSelect>());
    EXPECT_EQ(select->get_value(), "en");  // nothing stored yet
    select->_on_Left_pressed();
    EXPECT_EQ(select->get_value(), "bg");
    EXPECT_EQ(TranslationServer::get_locale(), "bg");
    EXPECT_EQ(settings->settings_data["language"], "bg");
    // The step must also reach the settings file, not just memory. An unreadable file turns into
    // empty text, in which the search fails.
    EXPECT_NE(FileAccess::read(Paths::user_file(Settings::kFileName)).value_or("").find("\"bg\""), std::string::npos);
    EXPECT_EQ(select->name_label()->get_shown_text(), "Български");
    // An unknown code is refused and the present value kept.
    select->set_value("xx");
    EXPECT_EQ(select->get_value(), "bg");
    // The settings loaded again: only recorded, nothing switched.
    settings->settings_data["language"] = "de";
    settings->loaded.emit();
    EXPECT_EQ(select->get_value(), "de");
    EXPECT_EQ(TranslationServer::get_locale(), "bg");
}

TEST_F(Pickers, TheSlotRowsShowTheSummariesAndAPressCountsOnlyAfterTheFocusTimer) {
    // The summaries must be in place before ui_show, which fills the rows from them. Slot 0 stays
    // without one and stands for an empty slot.
    saves->preloaded_slots[1] = Value::object({{"label", "Brynmoss"}, {"days", 12}, {"coins", 1234567.0}, {"hat_id", ""}});
    saves->preloaded_slots[2] = Value::object({{"damaged", true}});
    slots->ui_show();
    EXPECT_EQ(utils->get_menu_active(), SavePicker::kMenuGate);
    EXPECT_TRUE(tree->is_paused());
    EXPECT_EQ(slots->slot, -1);
    SavePickerRow* empty = slots->row(0);
    EXPECT_FALSE(empty->is_filled());
    EXPECT_EQ(empty->title_label()->get_text(), "Empty slot 1");
    // Rows are indexed from 0 but titled from 1, so row 9 reads "Empty slot 10".
    EXPECT_EQ(slots->row(9)->title_label()->get_text(), "Empty slot 10");
    EXPECT_TRUE(empty->empty_button()->has_focus());
    // Keyboard and gamepad users must be able to get from the close button down into the rows.
    EXPECT_EQ(slots->close_button()->get_focus_neighbor(Side::Bottom), empty->empty_button());
    SavePickerRow* filled = slots->row(1);
    EXPECT_TRUE(filled->is_filled());
    EXPECT_EQ(filled->label_label()->get_text(), "Brynmoss");
    EXPECT_EQ(filled->days_label()->get_text(), "12 days");
    EXPECT_EQ(filled->coins_label()->get_text(), "\u25CE 1,234,567");
    // A press before the row has held the focus long enough is ignored.
    filled->focus_button();
    filled->pressed.emit();
    EXPECT_TRUE(slots->active);
    run(SavePickerRow::kFocusSeconds + 0.05, kFrame);
    // A damaged row is refused.
    slots->row(2)->focus_button();
    // The wait rules out the focus timer as the reason for ignoring the next press, which leaves
    // the damage as the cause.
    run(SavePickerRow::kFocusSeconds + 0.05, kFrame);
    EXPECT_TRUE(slots->row(2)->is_damaged());
    // A damaged summary has no label to show, so the row falls back to its one-based number.
    EXPECT_EQ(slots->row(2)->label_label()->get_text(), "Slot 3");
    EXPECT_EQ(slots->row(2)->days_label()->get_text(), tr(SavePickerRow::kDamagedKey));
    slots->row(2)->pressed.emit();
    EXPECT_TRUE(slots->active);
    EXPECT_EQ(slots->slot, -1);
    filled->focus_button();
    // The focus has been on another row meanwhile, so this row has to hold it for the full time
    // again.
    run(SavePickerRow::kFocusSeconds + 0.05, kFrame);
    filled->pressed.emit();
    // The slot is recorded at the press itself, while listeners are told later.
    EXPECT_EQ(slots->slot, 1);
    EXPECT_EQ(slot_picks, 0);  // only after the pop-out
    pop_out();
    EXPECT_EQ(slot_picks, 1);
    EXPECT_FALSE(tree->is_paused());
    EXPECT_EQ(utils->get_menu_active(), "");
}

TEST_F(Pickers, AnEarlyReleaseOfRemoveAsksFirst) {
    saves->preloaded_slots[0] = Value::object({{"label", "Osskar"}, {"days", 3}, {"coins", 10.0}, {"hat_id", ""}});
    slots->ui_show();
    SavePickerRow* row = slots->row(0);
    row->_on_RemoveButton_button_down();
    // Holding for 0.2 seconds is too short to remove the slot outright. The release then has to
    // empty the progress bar and ask instead.
    run(0.2, kFrame);
    row->_on_RemoveButton_button_up();
    EXPECT_TRUE(row->is_filled());
    EXPECT_DOUBLE_EQ(row->progress()->get_value(), 0.0);
    PopupControl* question = nullptr;
    // The question is added as a child of utils, so it is looked up there by type. If there were
    // several, the last would be taken.
    for (Node* child : utils->get_children())
        if (auto* p = dynamic_cast<PopupControl*>(child)) question = p;
    ASSERT_NE(question, nullptr);
    // Emitting the signal stands in for the player's yes. Until then the row must stay filled, as
    // checked above.
    question->confirmed.emit();
    EXPECT_FALSE(row->is_filled());
    EXPECT_TRUE(saves->preloaded_slots[0].is_null());
}

TEST_F(Pickers, TheDefaultWorldPlaysItsOwnIslandAndTheOthersTwentyByTwenty) {
    worlds->ui_show();
    EXPECT_EQ(utils->get_menu_active(), LevelPicker::kMenuGate);
    EXPECT_EQ(worlds->mode, LevelPicker::MODE_LEVEL_PICK);
    // A release build of an unfinished game: no extras, and the custom key does nothing.
    EXPECT_FALSE(worlds->extras_shown());
    WorldButton* first = worlds->world_buttons().front();
    ASSERT_TRUE(first->is_default);
    // The default world gets the focus on opening, and focus alone picks a world, so the values
    // below are set without any press.
    EXPECT_TRUE(first->has_focus());
    EXPECT_EQ(worlds->picked, LevelPicker::kDefaultWorldSeed);
    EXPECT_EQ(worlds->picked_width, 30);
    EXPECT_EQ(worlds->title_label()->get_text(), "Vorelle");
    WorldButton* other = worlds->world_buttons()[1];
    other->grab_focus();
    // Moving the focus replaces seed, size and label together. A width still at 30 would mean that
    // the default world's size had leaked into this one.
    EXPECT_EQ(worlds->picked, other->world_seed);
    EXPECT_EQ(worlds->picked_width, 20);
    EXPECT_EQ(worlds->picked_height, 20);
    EXPECT_EQ(worlds->picked_label, tr(other->world_name));
    worlds->_on_PlayButton_pressed();
    EXPECT_EQ(world_picks, 0);
    pop_out();
    EXPECT_EQ(world_picks, 1);
    // The pick must survive the closing, since listeners read it once selected has been emitted.
    EXPECT_EQ(worlds->picked, other->world_seed);
}

TEST_F(Pickers, TheCustomIslandTakesTheTypedSeedAndTheChosenSize) {
    // A finished game is one way to unlock the extras, a debug build the other, as the next test
    // uses.
    saves->game_finished = true;
    worlds->ui_show();
    ASSERT_TRUE(worlds->extras_shown());
    worlds->_on_RandomButton_pressed();
    EXPECT_EQ(worlds->mode, LevelPicker::MODE_SEED);
    CustomLevelPicker* custom = worlds->custom_picker();
    // The field is filled in on opening, so playing without typing also gives an island.
    EXPECT_FALSE(custom->seed_field()->get_text().empty());
    // One step to the right takes the width from 20 to 25.
    custom->width_select()->_on_Right_pressed();
    // This choice must be forgotten on the way back, so a value other than the starting 20 is
    // needed to notice it.
    EXPECT_EQ(custom->width, 25);
    // Back and forth: the custom island starts again at 20 by 20, in a window of the same size.
    const Vector2 panel = worlds->panel()->get_size();
    worlds->_on_RandomButton_pressed();
    EXPECT_EQ(worlds->picked_width, 30);  // the focused default world's size again
    EXPECT_EQ(worlds->panel()->get_size(), panel);
    worlds->_on_RandomButton_pressed();
    EXPECT_EQ(custom->width, 20);
    custom->seed_field()->set_text("1a2b3");
    // The ticked box means playing without the story. It takes effect at the press, so
    // story->disabled is checked before the pop-out.
    worlds->story_checkbox()->set_pressed(true);
    worlds->_on_PlayButton_pressed();
    EXPECT_EQ(worlds->picked, 123);
    EXPECT_EQ(worlds->picked_label, "Island 123");
    EXPECT_EQ(worlds->picked_width, 20);
    EXPECT_TRUE(story->disabled);
    pop_out();
    EXPECT_EQ(world_picks, 1);
}

TEST_F(Pickers, ASeedWithoutDigitsClosesWithoutAPickButStillAppliesTheStorySwitch) {
    ProjectSettings::set_debug_build(true);
    worlds->ui_show();
    ASSERT_TRUE(worlds->extras_shown());
    worlds->_on_RandomButton_pressed();
    worlds->custom_picker()->seed_field()->set_text("abc");
    // Both values start opposite to what is expected. With the box left unticked, Play must enable
    // the story again and bring its farming experience back from 50 to 0.
    story->disabled = true;
    story->farming_exp = 50.0;
    worlds->_on_PlayButton_pressed();
    pop_out();
    // The menu closes and the game resumes, yet selected is not emitted because there is no seed
    // to play.
    EXPECT_EQ(world_picks, 0);
    EXPECT_FALSE(story->disabled);
    EXPECT_DOUBLE_EQ(story->farming_exp, 0.0);
    EXPECT_FALSE(tree->is_paused());
}

TEST_F(Pickers, AHeldKeySwitchesOncePerPress) {
    ProjectSettings::set_debug_build(true);
    add_game_actions();
    worlds->ui_show();
    auto key = [this](SDL_Keycode code, bool pressed, bool echo) {
        InputEventKey event(code, pressed);
        event.set_echo(echo);
        // Parsing queues the event and flushing delivers it to the tree at once, so no frame has
        // to run between key events.
        Input::get().parse_input_event(event);
        Input::get().flush_events(tree.get());
    };
    key(SDLK_c, true, false);
    // If the five repeats counted too, there would be six switches, an even number, and the picker
    // would end in the mode it started from. The same holds for the story box below.
    for (int i = 0; i < 5; ++i) key(SDLK_c, true, true);
    key(SDLK_c, false, false);
    EXPECT_EQ(worlds->mode, LevelPicker::MODE_SEED);
    key(SDLK_PAGEUP, true, false);
    for (int i = 0; i < 5; ++i) key(SDLK_PAGEUP, true, true);
    key(SDLK_PAGEUP, false, false);
    EXPECT_TRUE(worlds->story_checkbox()->is_pressed());
}

}  // namespace
}  // namespace qm::test
