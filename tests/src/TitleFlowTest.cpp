/*
 * Walks from the program's start through splash, language choice, menu and pickers to a running
 * island and back again. Each test first stores a language or leaves it out, which decides whether
 * the picker or the menu follows the splash. After that it taps or holds actions, lets frames run
 * and checks both what is on screen and what was written to disk. The waits matter, since screens
 * close, scenes change and islands generate over many frames.
 */
#include "TitleFlowFixture.h"

#include "UI/Settings.h"
#include "UI/SettingsWindow.h"

#include <gtest/gtest.h>

namespace qm::test {
namespace {

TEST_F(TitleFlow, AFirstStartAsksForTheLanguageAndStoresIt) {
    start();
    ASSERT_NE(screen<Splash>(), nullptr);
    EXPECT_TRUE(utils->splash_active);
    run(Splash::kShowSeconds + 0.1, kFrame);
    EXPECT_FALSE(utils->splash_active);
    // With no language stored, the picker takes the menu's place after the splash.
    EXPECT_EQ(screen<MainMenu>(), nullptr);
    LanguagePicker* picker = screen<LanguagePicker>();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->lang_select()->right()->has_focus());
    tap("ui_pg_down");
    EXPECT_EQ(picker->lang_select()->get_value(), "ja");
    EXPECT_EQ(TranslationServer::get_locale(), "ja");
    // The language is written on the step itself, before anything has been confirmed.
    EXPECT_EQ(stored_language(), "ja");
    // The pause key confirms, even held a while, and opens nothing more.
    press("ui_pause");
    // The picker stays up while the key is down and closes on the release, so one long press
    // cannot run on into the menu behind it.
    run(0.5, kFrame);
    EXPECT_NE(screen<LanguagePicker>(), nullptr);
    release("ui_pause");
    tree->step(kFrame);
    EXPECT_EQ(screen<LanguagePicker>(), nullptr);
    EXPECT_NE(screen<MainMenu>(), nullptr);
    EXPECT_EQ(stored_language(), "ja");
    // Half a second more, in case the same key press opens the settings window or another menu
    // late.
    run(0.5, kFrame);
    EXPECT_FALSE(settings->window()->active);
    EXPECT_EQ(utils->get_menu_active(), "");
}

TEST_F(TitleFlow, ConfirmingWithoutAStepStoresEnglish) {
    start();
    run(Splash::kShowSeconds + 0.1, kFrame);
    ASSERT_NE(screen<LanguagePicker>(), nullptr);
    tap("ui_pause");
    // The picker was never stepped, yet its starting language is written, so the next start will
    // not ask again.
    EXPECT_EQ(stored_language(), "en");
}

TEST_F(TitleFlow, AStoredLanguageGoesStraightToTheMenu) {
    store_language("fr");
    start();
    MainMenu* menu = to_menu();
    ASSERT_NE(menu, nullptr);
    // The stored language skips the picker altogether.
    EXPECT_EQ(screen<LanguagePicker>(), nullptr);
    EXPECT_EQ(TranslationServer::get_locale(), "fr");
    // Christmas: the winter picture, logo and snow; Exit where the game can exit.
    EXPECT_TRUE(menu->snow()->is_emitting());
    EXPECT_EQ(menu->background()->get_texture().texture, TextureCache::instance().get(MainMenu::kWinterBackground));
    EXPECT_EQ(menu->logo()->get_texture().texture, TextureCache::instance().get(MainMenu::kWinterLogo));
    EXPECT_TRUE(menu->exit_button()->is_visible());
    EXPECT_FALSE(menu->logo_label()->is_visible());
    // Play pressed while nothing has the focus only gives Play the focus.
    tap("ui_accept");
    EXPECT_TRUE(menu->play_button()->has_focus());
    // This is why play_from_menu() taps twice: the first tap moves the focus and the second
    // presses Play.
    EXPECT_FALSE(slots->active);
}

TEST_F(TitleFlow, WhereTheGameCannotExitTheMenuHasNoExit) {
    store_language("en");
    // Set before start(), so that the menu is built with the flag already off.
    utils->can_exit_game = false;
    start();
    MainMenu* menu = to_menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->exit_button()->is_visible());
    EXPECT_TRUE(menu->play_button()->is_visible());
}

TEST_F(TitleFlow, FromAnEmptySlotToTheDefaultWorldThenBackToItsSave) {
    store_language("en");
    start();
    ASSERT_NE(to_menu(), nullptr);
    play_from_menu();
    // The open picker pauses the tree and blocks the pause key as well.
    EXPECT_TRUE(utils->pause_disabled);
    EXPECT_TRUE(tree->is_paused());
    // An empty slot hands over to the world picker, whose first world is the default one.
    tap("ui_accept");
    EXPECT_FALSE(slots->active);
    ASSERT_TRUE(worlds->active);
    EXPECT_EQ(worlds->picked, LevelPicker::kDefaultWorldSeed);
    EXPECT_EQ(worlds->picked_width, 30);
    EXPECT_EQ(worlds->picked_height, 30);
    tap("ui_map_accept");
    // Two waits bracket the closing animation: the tree is still paused after 0.2 seconds and runs
    // again after 0.5.
    run(0.2, kFrame);
    EXPECT_TRUE(tree->is_paused());  // the pop-out still runs
    run(0.3, kFrame);
    EXPECT_FALSE(tree->is_paused());
    // The opening storyboard first, the new island held back behind it; the pick used up.
    run(0.1, kFrame);
    ASSERT_NE(opening(), nullptr);
    // 0 means that no world is picked. The pick is cleared once the level has been made from it.
    EXPECT_EQ(worlds->picked, 0);
    EXPECT_EQ(screen<MainMenu>(), nullptr);
    ASSERT_NE(main_scene()->current_level(), nullptr);
    // The level is already built but kept out of the tree, so it does not run behind the
    // storyboard.
    EXPECT_FALSE(main_scene()->current_level()->is_inside_tree());
    // Holding the skip key ends the storyboard under the scene-change cover.
    press("ui_skip_cutscene");
    run(CutsceneSkipButton::kHoldSeconds + 0.1, kFrame);
    release("ui_skip_cutscene");
    // Time for the scene-change cover to finish and the storyboard to be removed.
    run(2.0, kFrame);
    EXPECT_EQ(opening(), nullptr);
    run_until_generated();
    LevelGenerator* level = main_scene()->current_level();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->get_path(), "/root/Game/LevelGenerator");
    EXPECT_EQ(level->world_seed, LevelPicker::kDefaultWorldSeed);
    EXPECT_EQ(level->width, 30);
    EXPECT_EQ(level->height, 30);
    EXPECT_EQ(level->world_label, "Vorelle");
    // Reaching the new island saves it exactly once, into the first slot.
    EXPECT_EQ(save_count, 1);
    EXPECT_TRUE(FileAccess::file_exists(SaveState::slot_path(0)));

    // Back to the title; the filled slot is restored, with no opening storyboard.
    main_scene()->back_to_title();
    run(0.1, kFrame);
    ASSERT_NE(screen<Splash>(), nullptr);
    ASSERT_NE(to_menu(), nullptr);
    play_from_menu();
    EXPECT_TRUE(slots->row(0)->is_filled());
    EXPECT_EQ(slots->row(0)->label_label()->get_text(), "Vorelle");
    tap("ui_accept");
    // A filled slot closes the picker at once and leads to the saved island, without the world
    // picker in between.
    EXPECT_FALSE(slots->active);
    EXPECT_EQ(slots->slot, 0);
    run(0.5, kFrame);
    EXPECT_EQ(opening(), nullptr);
    level = main_scene()->current_level();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->world_seed, LevelPicker::kDefaultWorldSeed);
    run(SaveState::kLoadingMinimumSeconds, kFrame);
    EXPECT_FALSE(level->is_loading());
    // Still 1: restoring a save does not write it again.
    EXPECT_EQ(save_count, 1);
}

TEST_F(TitleFlow, HoldingRemoveDeletesTheSaveAndEmptiesTheRow) {
    store_language("en");
    {
        // Makes a small 20 by 20 island just to have a save in slot 0. The level is freed before
        // start(), and the inner scope keeps its pointer from being used afterwards.
        LevelGenerator* level = generate(LevelPicker::kDefaultWorldSeed, 20, 20);
        ASSERT_TRUE(saves->save_state());
        level->free();
    }
    ASSERT_TRUE(FileAccess::file_exists(SaveState::slot_path(0)));
    start();
    ASSERT_NE(to_menu(), nullptr);
    play_from_menu();
    SavePickerRow* row = slots->row(0);
    ASSERT_TRUE(row->is_filled());
    row->remove_button()->grab_focus();
    press("ui_accept");
    // Halfway through the hold the bar has moved but the save must still be there; the second half
    // plus 0.1 seconds completes it.
    run(SavePickerRow::kRemoveHoldSeconds / 2, kFrame);
    EXPECT_TRUE(row->is_filled());
    EXPECT_GT(row->progress()->get_value(), 0.0);
    run(SavePickerRow::kRemoveHoldSeconds / 2 + 0.1, kFrame);
    release("ui_accept");
    tree->step(kFrame);
    EXPECT_FALSE(row->is_filled());
    EXPECT_FALSE(FileAccess::file_exists(SaveState::slot_path(0)));
    // The copy preloaded in memory has to go along with the file, or the picker could still offer
    // the deleted save.
    EXPECT_TRUE(saves->preloaded_slots[0].is_null());
    // The remove button had the focus, so it must pass to the button of the emptied row for
    // keyboard and gamepad users to carry on.
    EXPECT_TRUE(row->empty_button()->has_focus());
    // No question was asked after the full hold.
    EXPECT_EQ(questions(), 0);
}

TEST_F(TitleFlow, ClosingThePickersLeavesTheMenuAndPlayOpensThemAgain) {
    store_language("en");
    start();
    MainMenu* menu = to_menu();
    ASSERT_NE(menu, nullptr);
    play_from_menu();
    tap("ui_cancel");
    run(0.4, kFrame);
    EXPECT_FALSE(slots->active);
    EXPECT_FALSE(tree->is_paused());
    // The same object as before, not a menu built anew.
    EXPECT_EQ(screen<MainMenu>(), menu);
    // The empty slot, then the world picker closed.
    menu->play_button()->grab_focus();
    tap("ui_accept");
    ASSERT_TRUE(slots->active);
    run(SavePickerRow::kFocusSeconds + 0.05, kFrame);
    tap("ui_accept");
    ASSERT_TRUE(worlds->active);
    tap("ui_cancel");
    run(0.4, kFrame);
    EXPECT_EQ(worlds->picked, 0);
    EXPECT_EQ(screen<MainMenu>(), menu);
    EXPECT_EQ(opening(), nullptr);
    // The one standing connection is reused, never doubled.
    EXPECT_EQ(slots->selected.connection_count(), 1u);
    menu->play_button()->grab_focus();
    tap("ui_accept");
    EXPECT_TRUE(slots->active);
    EXPECT_EQ(slots->selected.connection_count(), 1u);
}

TEST_F(TitleFlow, BackToTheTitleTwiceReadsTheSlotsAfreshAndClearsTheSeasons) {
    store_language("en");
    start();
    ASSERT_NE(to_menu(), nullptr);
    for (int round = 0; round < 2; ++round) {
        // Plants a made-up record in slot 3 and a claimed Christmas, so that the checks below fail
        // unless the return to the title really clears both. The second round shows that the
        // clearing works again after a first return.
        saves->preloaded_slots[3] = Value::object({{"label", "stale"}});
        expansions->persist_load(Value::object({{Expansions::claim_key(Expansions::CHRISTMAS), true}}));
        ASSERT_TRUE(expansions->is_claimed(Expansions::CHRISTMAS));
        main_scene()->back_to_title();
        run(0.1, kFrame);
        EXPECT_TRUE(saves->preloaded_slots[3].is_null()) << round;
        EXPECT_FALSE(expansions->is_claimed(Expansions::CHRISTMAS)) << round;
        ASSERT_NE(screen<Splash>(), nullptr) << round;
        ASSERT_NE(to_menu(), nullptr) << round;
    }
}

}  // namespace
}  // namespace qm::test
