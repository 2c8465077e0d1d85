/*
 * Drives the way from the splash through language, menu and slot choice to a running level, and
 * swaps levels afterwards. Each title step opens the next from a signal, and the slot choice ends
 * in SaveState, whose loaded signal decides between restoring, generating and returning to the
 * picker. Both ways of getting a level share make_level and enter_level, which retire the old
 * level and put the new one in the tree. A new home level may first wait in pending_level_ until
 * its opening ends.
 */
#include "Game.h"

#include "Actor/Cutscenes/CutsceneDebugRoad.h"
#include "Actor/Cutscenes/OpeningCutscene.h"
#include "Level/IslandTraveler.h"
#include "Level/LevelsCollection.h"
#include "Level/Storyline.h"
#include "GlobalModifiers.h"
#include "Minigames/MinigameDebugRoad.h"
#include "Level/DayCycle.h"
#include "Level/LevelGenerator.h"
#include "StartingSetup.h"
#include "UI/LanguagePicker.h"
#include "UI/LevelPicker.h"
#include "UI/MainMenu.h"
#include "UI/SavePicker.h"
#include "UI/SavingMessage.h"
#include "UI/ScreenCover.h"
#include "UI/Settings.h"
#include "UI/Splash.h"
#include "Utils/DebugConsole.h"
#include "Utils/Dlcs.h"
#include "Utils/Expansions.h"
#include "Utils/GameUtils.h"
#include "Utils/SaveState.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/input/Input.h"
#include "engine/render/CanvasLayer.h"

namespace qm {

namespace {
constexpr int kMenusLayer = 50;

bool skip_menus() {
    return ProjectSettings::is_debug_build() && ProjectSettings::get_bool("custom/debug/skip_menus");
}

// The scene registered under `name`, as its class, added to `parent`.
template <typename T>
T* add_scene(Node* parent, const char* name) {
    // Null when the registry yields no such scene, so callers test the result before connecting to
    // it.
    std::unique_ptr<T> made = SceneRegistry::instance_as<T>(name);
    return made ? parent->add_child(std::move(made)) : nullptr;
}
}  // namespace

Game::Game() : Node("Game") {
    add_to_group(kGroup);
    // These children exist from construction, while menus_layer_ is made only in _ready, so the
    // title steps must not run before that.
    starting_setup_ = add_child(std::make_unique<StartingSetup>());
    traveler_ = add_child(std::make_unique<IslandTraveler>());
    add_child(std::make_unique<LevelsCollection>());
}

Game::~Game() = default;

void Game::_ready() {
    menus_layer_ = add_child(std::make_unique<CanvasLayer>("MenusLayer"));
    menus_layer_->set_layer(kMenusLayer);
    const Vector2 hotspot{kCursorHotspot, kCursorHotspot};
    Input::get().set_custom_mouse_cursor(kCursorImage, CursorShape::CanDrop, hotspot);
    Input::get().set_custom_mouse_cursor(kCursorImage, CursorShape::Forbidden, hotspot);
    // A debug build builds the developer console's new worlds.
    if (DebugConsole* console = singleton<DebugConsole>(); console && ProjectSettings::is_debug_build()) {
        console->generate_world.connect(
            this, [this](int64_t seed, int width, int height) { _on_DebugConsole_generate_world(seed, width, height); });
    }
    if (SaveState* saves = singleton<SaveState>()) {
        // Connected before load_state is called further down, so a result announced during that
        // call already has its handler.
        saves->loaded.connect(this, [this] { _on_SaveState_loaded(); });
        saves->preload_states();
    }
    // When the debug road takes over, neither the splash nor the load with menus skipped may
    // follow.
    if (MinigameDebugRoad::take(this)) return;
    if (skip_menus()) {
        if (Settings* settings = singleton<Settings>()) settings->disable_all_sound_instant();
        if (SaveState* saves = singleton<SaveState>()) saves->load_state();
        return;
    }
    show_splash();
}

void Game::show_splash() {
    if (Splash* splash = add_scene<Splash>(menus_layer_, Splash::kSceneName))
        splash->ends.connect(this, [this] { _on_Splash_ends(); });
}

void Game::_on_Splash_ends() {
    if (GameUtils* utils = singleton<GameUtils>()) utils->pause_disabled = false;
    const Settings* settings = singleton<Settings>();
    // The order of the tests matters: the key is read only once it is known to exist, and taken as
    // a string only once its type is known. A missing, non-string or empty language leads to the
    // language picker.
    const bool stored = settings && settings->settings_data.contains("language") &&
                        settings->settings_data["language"].is_string() &&
                        !settings->settings_data["language"].get<std::string>().empty();
    if (stored) show_menu();
    else show_language();
}

void Game::show_language() {
    if (LanguagePicker* picker = add_scene<LanguagePicker>(menus_layer_, LanguagePicker::kSceneName))
        picker->picked.connect(this, [this] { _on_Language_picked(); });
}

void Game::_on_Language_picked() { show_menu(); }

void Game::show_menu() {
    if (MainMenu* menu = add_scene<MainMenu>(menus_layer_, MainMenu::kSceneName))
        menu->play.connect(this, [this](MainMenu* inst) { _on_Menu_play(inst); });
}

void Game::_on_Menu_play(MainMenu* menu) {
    if (GameUtils* utils = singleton<GameUtils>()) utils->pause_disabled = true;
    SavePicker* picker = singleton<SavePicker>();
    // With saving disabled or no picker there is no slot to choose, so play goes on as if one had
    // been selected.
    if (ProjectSettings::get_bool(SaveState::kSaveDisabledSetting) || !picker) {
        _on_SavePicker_selected(menu);
        return;
    }
    // One standing connection: a picker closed without a choice leaves it for the next Play.
    if (!picker->selected.is_connected_to(this)) {
        // The choice may come much later than this call, so the menu is held weakly and may be
        // null by then.
        WeakRef<MainMenu> inst(menu);
        picker->selected.connect(this, [this, inst] { _on_SavePicker_selected(inst.get()); }, CONNECT_ONE_SHOT);
    }
    picker->ui_show();
}

void Game::_on_SavePicker_selected(MainMenu* menu) {
    if (Settings* settings = singleton<Settings>()) settings->disable_all_sound();
    WeakRef<MainMenu> inst(menu);
    // The menu is removed and the slot loaded in the transition's callback, not here. The menu is
    // held weakly across that wait too, and a null one does not stop the load.
    ScreenCover::pick_transition_out(this, [inst] {
        if (MainMenu* covered = inst.get()) covered->queue_free();
        SaveState* saves = singleton<SaveState>();
        if (!saves) return;
        const SavePicker* picker = singleton<SavePicker>();
        // A missing picker or a negative slot falls back to slot 0.
        saves->slot = picker && picker->slot >= 0 ? picker->slot : 0;
        saves->load_state();
    });
}

void Game::_on_SaveState_loaded() {
    SaveState* saves = singleton<SaveState>();
    // Damage is tested before anything else, because falling through would generate a new island
    // for a slot that still holds an unreadable one. After that, saved data wins over a picked
    // world, and a picked world over the default.
    if (saves && saves->slot_damaged) {
        _on_SaveState_slot_damaged();
        return;
    }
    if (saves && saves->has_save_data) {
        restore_level();
        return;
    }
    LevelPicker* worlds = singleton<LevelPicker>();
    if (worlds && worlds->picked != 0) {
        load_level(worlds->picked, worlds->picked_label, worlds->picked_width, worlds->picked_height);
        // Zero means no world is picked; clearing it keeps a later load from making the same world
        // again.
        worlds->picked = 0;
        return;
    }
    load_level(kDefaultSeed, "", kDefaultWidth, kDefaultHeight);
}

void Game::_on_SaveState_slot_damaged() {
    SaveState* saves = singleton<SaveState>();
    if (!saves) return;
    Log::error("game: the island in slot " + std::to_string(saves->slot) +
               " cannot be read; no new island is made in its place");
    if (SavingMessage* notice = saves->notice()) notice->stay();
    if (skip_menus()) return;
    // Back to the slot picker over the title, where the slot shows damaged and can be removed.
    if (Settings* settings = singleton<Settings>()) settings->enable_all_sound();
    ScreenCover::fade_in();
    show_menu();
    // show_menu returns nothing, so the menu is fetched as the layer's last child; the cast gives
    // null if another node stands there.
    auto* menu = dynamic_cast<MainMenu*>(menus_layer_->get_child(menus_layer_->get_child_count() - 1));
    if (menu) _on_Menu_play(menu);
}

void Game::_on_DebugConsole_generate_world(int64_t world_seed, int width, int height) {
    if (DayCycle* clock = singleton<DayCycle>()) clock->reset();
    load_level(world_seed, "", width, height);
}

std::unique_ptr<LevelGenerator> Game::make_level(bool is_temporary, Biome biome) {
    // An open console closes before a level is built or restored under it.
    if (DebugConsole* console = singleton<DebugConsole>(); console && console->active) console->ui_hide();
    // The old level is only queued for deletion, so it can still be in the tree when the new one
    // enters. Clearing the reference at once keeps current_level() from returning it, even if no
    // new level can be made.
    if (LevelGenerator* old = current_level()) old->queue_free();
    current_level_.reset();
    std::unique_ptr<LevelGenerator> level = SceneRegistry::instance_as<LevelGenerator>(LevelGenerator::kSceneName);
    if (!level) return nullptr;
    level->set_temporary(is_temporary);
    level->biome = biome;
    // Set while the caller still owns the level, so current_level() also finds one that waits
    // outside the tree for its opening.
    current_level_ = level.get();
    return level;
}

LevelGenerator* Game::enter_level(std::unique_ptr<LevelGenerator> level, bool is_temporary) {
    // A home level's records address it by its name, so a home level takes it at once from a
    // level still leaving (a world from the developer console, the way back from a minigame),
    // which leaves under another. A temporary island added while the home level still holds
    // the name takes a generated one.
    Node* holder = get_node(LevelGenerator::kNodeName);
    if (!is_temporary && holder && holder->is_queued_for_deletion()) holder->set_name(kLeavingLevelName);
    return add_child(std::move(level));
}

void Game::start_level(int64_t world_seed, const std::string& world_label, int width, int height) {
    LevelGenerator* level = current_level();
    if (!level) return;
    level->init_world(world_seed, world_label, width, height);
    starting_setup_->setup_level(level);
}

void Game::load_level(int64_t world_seed, const std::string& world_label, int width, int height, bool is_temporary,
                      const std::string& /*world_owner*/, Biome biome) {
    // A waiting level belongs to this pointer and is also the current level. Destroying it first
    // keeps make_level from queueing a node for deletion that is still owned here.
    pending_level_.reset();
    std::unique_ptr<LevelGenerator> level = make_level(is_temporary, biome);
    if (!level) return;
    OpeningCutscene* opening = nullptr;
    // Temporary islands skip the opening, and so do home islands in a run with the menus skipped,
    // unless the debug road asks for it.
    if (!is_temporary && (!skip_menus() || CutsceneDebugRoad::wants_opening())) {
        opening = add_scene<OpeningCutscene>(this, OpeningCutscene::kSceneName);
    }
    // Also the way taken when the opening scene could not be made: the level starts at once.
    if (!opening) {
        traveler_->connect_level(enter_level(std::move(level), is_temporary));
        start_level(world_seed, world_label, width, height);
        return;
    }
    if (Settings* settings = singleton<Settings>()) settings->enable_all_sound();
    pending_level_ = std::move(level);
    // The seed, label and size are captured by value, since load_level has long returned when the
    // opening ends. The level may have been dropped meanwhile by another load or restore, hence
    // the test for null.
    opening->ends.connect(this, [this, world_seed, world_label, width, height] {
        if (Settings* settings = singleton<Settings>()) settings->disable_all_sound();
        if (!pending_level_) return;
        traveler_->connect_level(enter_level(std::move(pending_level_), false));
        start_level(world_seed, world_label, width, height);
    }, CONNECT_ONE_SHOT);
}

void Game::restore_level(const Value* snapshot) {
    pending_level_.reset();
    std::unique_ptr<LevelGenerator> made = make_level(false, Biome::GRASS);
    if (!made) return;
    LevelGenerator* level = enter_level(std::move(made), false);
    traveler_->connect_level(level);
    // Without a snapshot the setup steps go on either side of the slot's records; with one, only
    // the records are applied. In both cases the level is in the tree and known to the traveler
    // first.
    if (!snapshot) starting_setup_->restore_level(level);
    if (SaveState* saves = singleton<SaveState>()) saves->restore_level(level, snapshot);
    if (!snapshot) starting_setup_->restore_level_loaded(level);
}

void Game::back_to_title() {
    ScreenCover::transition_out(this, [this] {
        // These singletons live outside the main scene, so reloading it would leave the last
        // game's state in them; each is reset by hand before the reload.
        if (DayCycle* clock = singleton<DayCycle>()) clock->restart();
        if (Storyline* story = singleton<Storyline>()) story->restart();
        if (Weather* weather = singleton<Weather>()) weather->restart();
        if (GlobalModifiers* modifiers = singleton<GlobalModifiers>()) modifiers->restart();
        if (Expansions* seasons = singleton<Expansions>()) seasons->persist_reset();
        if (Dlcs* dlcs = singleton<Dlcs>()) dlcs->persist_reset();
        ScreenCover::fade_in();
        if (SceneTree* tree = get_tree()) tree->reload_current_scene();
    });
}

}  // namespace qm
