#include <gtest/gtest.h>

#include <string>

#include "Actor/Cutscenes/OpeningCutscene.h"
#include "UI/CutsceneSkipButton.h"
#include "Level/Storyline.h"
#include "Game.h"
#include "Level/LevelFixture.h"
#include "Level/WorldGenerator.h"
#include "UI/About.h"
#include "UI/ConfirmationPopupMenu.h"
#include "UI/LangSelect.h"
#include "UI/LanguagePicker.h"
#include "UI/LevelPicker.h"
#include "UI/MainMenu.h"
#include "Utils/GameActions.h"
#include "UI/PopupControl.h"
#include "UI/SavePicker.h"
#include "UI/SavePickerRow.h"
#include "UI/Splash.h"
#include "Utils/Dlcs.h"
#include "Utils/Expansions.h"
#include "engine/core/FileAccess.h"
#include "engine/core/Json.h"
#include "engine/gui/Button.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/ProgressBar.h"
#include "engine/gui/TextureRect.h"
#include "engine/render/CPUParticles2D.h"
#include "engine/render/TextureCache.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Theme.h"
#include "engine/input/Input.h"
#include "engine/input/InputEventAction.h"
#include "engine/input/InputMap.h"
#include "engine/input/InputRouter.h"
#include "engine/text/TranslationServer.h"

namespace qm::test {
namespace {

// The whole road from the program's start to a running island, driven as a player would, by
// input actions, over the real title screens, pickers and main scene.
class TitleFlow : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        SceneRegistry::add(Game::kSceneName, [] { return std::make_unique<Game>(); });
        Splash::register_scene();
        LanguagePicker::register_scene();
        MainMenu::register_scene();
        OpeningCutscene::register_scene();
        ConfirmationPopupMenu::register_scene();
        Expansions::register_scene();
        Dlcs::register_scene();
        TranslationServer::load_game_translations();
        Gui::get().reset();
        Input::get().reset();
        InputMap::get().clear();
        add_game_actions();
        Gui::install();
        // The title in its winter look.
        ProjectSettings::set("custom/expansions/christmas", true);
        expansions = add_scene<Expansions>(Expansions::kSceneName);
        dlcs = add_scene<Dlcs>(Dlcs::kSceneName);
        about = add(std::make_unique<About>());
        slots = add(std::make_unique<SavePicker>());
        worlds = add(std::make_unique<LevelPicker>());
        story = add(std::make_unique<Storyline>());
    }
    void TearDown() override {
        Gui::get().reset();
        InputRouter::reset();
        Input::get().reset();
        TranslationServer::set_locale("en");
        LevelFixture::TearDown();
    }

    Game* start() {
        // The test tree's own main scene goes; Game comes in its place.
        if (game) game->free();
        game = nullptr;
        Node* scene = tree->set_current_scene(SceneRegistry::instance(Game::kSceneName));
        tree->step(kFrame);
        return dynamic_cast<Game*>(scene);
    }
    Game* main_scene() const { return dynamic_cast<Game*>(tree->get_current_scene()); }
    template <typename T>
    T* screen() const {
        Game* g = main_scene();
        if (!g || !g->menus_layer()) return nullptr;
        for (Node* child : g->menus_layer()->get_children())
            if (auto* found = dynamic_cast<T*>(child); found && !found->is_queued_for_deletion()) return found;
        return nullptr;
    }
    OpeningCutscene* opening() const {
        Game* g = main_scene();
        return g ? g->get_node_as<OpeningCutscene>("OpeningCutscene") : nullptr;
    }
    void press(const std::string& action) {
        Input::get().parse_input_event(InputEventAction(action, true));
        Input::get().flush_events(tree.get());
    }
    void release(const std::string& action) {
        Input::get().parse_input_event(InputEventAction(action, false));
        Input::get().flush_events(tree.get());
    }
    void tap(const std::string& action) {
        press(action);
        release(action);
        tree->step(kFrame);
    }
    void store_language(const std::string& code) {
        settings->settings_data["language"] = code;
        settings->save_state();
        // As a later start reads it.
        settings->load_state();
    }
    // The splash over, the main menu up.
    MainMenu* to_menu() {
        run(Splash::kShowSeconds + 0.1, kFrame);
        return screen<MainMenu>();
    }
    // Play, then the save-slot picker's rows have held the focus long enough to be pressed.
    void play_from_menu() {
        tap("ui_accept");  // nothing has the focus: Play takes it
        tap("ui_accept");
        ASSERT_TRUE(slots->active);
        run(SavePickerRow::kFocusSeconds + 0.05, kFrame);
    }
    void run_until_generated() {
        for (double t = 0.0; t < kGenerationLimit; t += kFrame) {
            tree->step(kFrame);
            LevelGenerator* level = main_scene() ? main_scene()->current_level() : nullptr;
            if (level && level->is_inside_tree() && level->world_generator()->is_finished() && !level->is_loading()) return;
        }
    }
    // Confirmation boxes up.
    int questions() const {
        int count = 0;
        for (Node* child : utils->get_children())
            if (dynamic_cast<PopupControl*>(child)) ++count;
        return count;
    }
    std::string stored_language() const {
        const auto text = FileAccess::read(Paths::user_file(Settings::kFileName));
        if (!text) return "";
        const auto data = Json::parse(*text);
        return data && data->contains("language") ? (*data)["language"].get<std::string>() : "";
    }

    Expansions* expansions = nullptr;
    Dlcs* dlcs = nullptr;
    About* about = nullptr;
    SavePicker* slots = nullptr;
    LevelPicker* worlds = nullptr;
    Storyline* story = nullptr;
};

TEST_F(TitleFlow, AFirstStartAsksForTheLanguageAndStoresIt) {
    start();
    ASSERT_NE(screen<Splash>(), nullptr);
    EXPECT_TRUE(utils->splash_active);
    run(Splash::kShowSeconds + 0.1, kFrame);
    EXPECT_FALSE(utils->splash_active);
    EXPECT_EQ(screen<MainMenu>(), nullptr);
    LanguagePicker* picker = screen<LanguagePicker>();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->lang_select()->right()->has_focus());
    tap("ui_pg_down");
    EXPECT_EQ(picker->lang_select()->get_value(), "ja");
    EXPECT_EQ(TranslationServer::get_locale(), "ja");
    EXPECT_EQ(stored_language(), "ja");
    tap("ui_pause");
    EXPECT_EQ(screen<LanguagePicker>(), nullptr);
    EXPECT_NE(screen<MainMenu>(), nullptr);
    EXPECT_EQ(stored_language(), "ja");
}

TEST_F(TitleFlow, ConfirmingWithoutAStepStoresEnglish) {
    start();
    run(Splash::kShowSeconds + 0.1, kFrame);
    ASSERT_NE(screen<LanguagePicker>(), nullptr);
    tap("ui_pause");
    EXPECT_EQ(stored_language(), "en");
}

TEST_F(TitleFlow, AStoredLanguageGoesStraightToTheMenu) {
    store_language("fr");
    start();
    MainMenu* menu = to_menu();
    ASSERT_NE(menu, nullptr);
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
    EXPECT_FALSE(slots->active);
}

TEST_F(TitleFlow, WhereTheGameCannotExitTheMenuHasNoExit) {
    store_language("en");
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
    run(0.2, kFrame);
    EXPECT_TRUE(tree->is_paused());  // the pop-out still runs
    run(0.3, kFrame);
    EXPECT_FALSE(tree->is_paused());
    // The opening storyboard first, the new island held back behind it; the pick used up.
    run(0.1, kFrame);
    ASSERT_NE(opening(), nullptr);
    EXPECT_EQ(worlds->picked, 0);
    EXPECT_EQ(screen<MainMenu>(), nullptr);
    ASSERT_NE(main_scene()->current_level(), nullptr);
    EXPECT_FALSE(main_scene()->current_level()->is_inside_tree());
    // Holding the skip key ends the storyboard under the scene-change cover.
    press("ui_skip_cutscene");
    run(CutsceneSkipButton::kHoldSeconds + 0.1, kFrame);
    release("ui_skip_cutscene");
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
    EXPECT_FALSE(slots->active);
    EXPECT_EQ(slots->slot, 0);
    run(0.5, kFrame);
    EXPECT_EQ(opening(), nullptr);
    level = main_scene()->current_level();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->world_seed, LevelPicker::kDefaultWorldSeed);
    run(SaveState::kLoadingMinimumSeconds, kFrame);
    EXPECT_FALSE(level->is_loading());
    EXPECT_EQ(save_count, 1);
}

TEST_F(TitleFlow, HoldingRemoveDeletesTheSaveAndEmptiesTheRow) {
    store_language("en");
    {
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
    run(SavePickerRow::kRemoveHoldSeconds / 2, kFrame);
    EXPECT_TRUE(row->is_filled());
    EXPECT_GT(row->progress()->get_value(), 0.0);
    run(SavePickerRow::kRemoveHoldSeconds / 2 + 0.1, kFrame);
    release("ui_accept");
    tree->step(kFrame);
    EXPECT_FALSE(row->is_filled());
    EXPECT_FALSE(FileAccess::file_exists(SaveState::slot_path(0)));
    EXPECT_TRUE(saves->preloaded_slots[0].is_null());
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
