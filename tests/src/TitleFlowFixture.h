/*
 * Sets up the title screens, pickers and Game scene in the test tree and gives tests the helpers
 * to walk through them. SetUp registers the scenes by name and adds the long-lived nodes; start()
 * then swaps in Game, and to_menu() and play_from_menu() carry on from there in that order. Input
 * goes through the Input singleton and time passes through tree steps, so a test decides exactly
 * how long a key is held. The lookup helpers return null or an empty value when the thing sought
 * is absent, and the test has to check for that.
 */
#pragma once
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

// The whole road from the program's start to a running island, driven as a player would, by
// input actions, over the real title screens, pickers and main scene.
class TitleFlow : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Scenes are created by name through the registry, so each has to be registered before
        // start() asks for Game and before Game moves from screen to screen.
        SceneRegistry::add(Game::kSceneName, [] { return std::make_unique<Game>(); });
        Splash::register_scene();
        LanguagePicker::register_scene();
        MainMenu::register_scene();
        OpeningCutscene::register_scene();
        ConfirmationPopupMenu::register_scene();
        Expansions::register_scene();
        Dlcs::register_scene();
        TranslationServer::load_game_translations();
        // These singletons outlive a test, so focus, held actions or mappings from an earlier one
        // could leak in. The input map is emptied before the game's actions are added again.
        Gui::get().reset();
        Input::get().reset();
        InputMap::get().clear();
        add_game_actions();
        Gui::install();
        // The title in its winter look.
        ProjectSettings::set("custom/expansions/christmas", true);
        // These nodes live outside the main scene, so the pointers stay good when start() replaces
        // that scene or a test goes back to the title.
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
        TranslationServer::clear();  // English, and no catalogues left for the tests after
        LevelFixture::TearDown();
    }

    Game* start() {
        // The test tree's own main scene goes; Game comes in its place.
        if (game) game->free();
        // Cleared after the free, so a second start() does not free the same node twice.
        game = nullptr;
        Node* scene = tree->set_current_scene(SceneRegistry::instance(Game::kSceneName));
        // One frame for the new scene to take its first step before the caller looks for its
        // screens.
        tree->step(kFrame);
        return dynamic_cast<Game*>(scene);
    }
    // Looked up on each call instead of being kept, because a scene change would leave a stored
    // pointer dangling.
    Game* main_scene() const { return dynamic_cast<Game*>(tree->get_current_scene()); }
    template <typename T>
    T* screen() const {
        Game* g = main_scene();
        if (!g || !g->menus_layer()) return nullptr;
        // A screen already queued for deletion counts as gone, so a test can expect null in the
        // very frame in which the screen closes.
        for (Node* child : g->menus_layer()->get_children())
            if (auto* found = dynamic_cast<T*>(child); found && !found->is_queued_for_deletion()) return found;
        return nullptr;
    }
    OpeningCutscene* opening() const {
        Game* g = main_scene();
        return g ? g->get_node_as<OpeningCutscene>("OpeningCutscene") : nullptr;
    }
    // The flush delivers the event at once without a frame passing. The action stays held until
    // release(), so a hold is press(), run(), release().
    void press(const std::string& action) {
        Input::get().parse_input_event(InputEventAction(action, true));
        Input::get().flush_events(tree.get());
    }
    void release(const std::string& action) {
        Input::get().parse_input_event(InputEventAction(action, false));
        Input::get().flush_events(tree.get());
    }
    // Press and release both come before the single frame, so nothing that measures a hold sees
    // any time go by.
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
        // Returns null if another screen followed the splash, as the language picker does when no
        // language is stored.
        run(Splash::kShowSeconds + 0.1, kFrame);
        return screen<MainMenu>();
    }
    // Play, then the save-slot picker's rows have held the focus long enough to be pressed.
    void play_from_menu() {
        tap("ui_accept");  // nothing has the focus: Play takes it
        tap("ui_accept");
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(slots->active);
        run(SavePickerRow::kFocusSeconds + 0.05, kFrame);
    }
    void run_until_generated() {
        // Gives up quietly once the limit is reached, so callers check the level afterwards. The
        // level must also be inside the tree, because it exists outside it while the opening
        // storyboard plays.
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
        // Reads the file instead of the settings in memory, which proves that the choice was
        // written. A missing file, broken JSON or an absent key all give an empty string.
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

}  // namespace qm::test
