#include "Game.h"

#include "Level/DayCycle.h"
#include "Level/LevelGenerator.h"
#include "UI/SavingMessage.h"
#include "UI/Settings.h"
#include "Utils/GameUtils.h"
#include "Utils/SaveState.h"
#include "Utils/Singleton.h"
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
}  // namespace

Game::Game() : Node("Game") { add_to_group(kGroup); }

void Game::_ready() {
    menus_layer_ = add_child(std::make_unique<CanvasLayer>("MenusLayer"));
    menus_layer_->set_layer(kMenusLayer);
    const Vector2 hotspot{kCursorHotspot, kCursorHotspot};
    Input::get().set_custom_mouse_cursor(kCursorImage, CursorShape::CanDrop, hotspot);
    Input::get().set_custom_mouse_cursor(kCursorImage, CursorShape::Forbidden, hotspot);
    if (SaveState* saves = singleton<SaveState>()) {
        saves->loaded.connect(this, [this] { _on_SaveState_loaded(); });
        saves->preload_states();
    }
    if (skip_menus()) {
        if (Settings* settings = singleton<Settings>()) settings->disable_all_sound_instant();
        if (SaveState* saves = singleton<SaveState>()) saves->load_state();
        return;
    }
    show_splash();
}

void Game::show_splash() { _on_Splash_ends(); }

void Game::_on_Splash_ends() {
    if (GameUtils* utils = singleton<GameUtils>()) utils->pause_disabled = false;
    show_menu();
}

void Game::show_menu() { _on_Menu_play(); }

void Game::_on_Menu_play() {
    if (GameUtils* utils = singleton<GameUtils>()) utils->pause_disabled = true;
    _on_SavePicker_selected();
}

void Game::_on_SavePicker_selected() {
    if (Settings* settings = singleton<Settings>()) settings->disable_all_sound();
    if (SaveState* saves = singleton<SaveState>()) saves->load_state();
}

void Game::_on_SaveState_loaded() {
    SaveState* saves = singleton<SaveState>();
    if (saves && saves->slot_damaged) {
        _on_SaveState_slot_damaged();
        return;
    }
    if (saves && saves->has_save_data) {
        restore_level();
        return;
    }
    load_level(kDefaultSeed, "", kDefaultWidth, kDefaultHeight);
}

void Game::_on_SaveState_slot_damaged() {
    SaveState* saves = singleton<SaveState>();
    if (!saves) return;
    Log::error("game: the island in slot " + std::to_string(saves->slot) +
               " cannot be read; no new island is made in its place");
    // The player goes back to the slot picker, which shows the slot damaged and offers its
    // removal. Until the title screens exist the run stops on the notice, the slot untouched.
    if (SavingMessage* notice = saves->notice()) notice->stay();
}

void Game::_on_DebugConsole_generate_world(int64_t world_seed, int width, int height) {
    if (DayCycle* clock = singleton<DayCycle>()) clock->reset();
    load_level(world_seed, "", width, height);
}

LevelGenerator* Game::make_level(bool is_temporary, Biome biome) {
    if (LevelGenerator* old = current_level()) old->queue_free();
    current_level_.reset();
    // A home level's records address it by its name, so a home level takes it at once from a
    // level still leaving (a world from the developer console, the way back from a minigame),
    // which leaves under another.
    Node* holder = get_node(LevelGenerator::kNodeName);
    if (!is_temporary && holder && holder->is_queued_for_deletion()) holder->set_name(kLeavingLevelName);
    std::unique_ptr<LevelGenerator> level = SceneRegistry::instance_as<LevelGenerator>(LevelGenerator::kSceneName);
    if (!level) return nullptr;
    level->set_temporary(is_temporary);
    level->biome = biome;
    current_level_ = level.get();
    // A home level still leaving holds the name until the frame ends when a temporary island
    // replaces it: the island then takes a generated one.
    return add_child(std::move(level));
}

void Game::load_level(int64_t world_seed, const std::string& world_label, int width, int height, bool is_temporary,
                      const std::string& /*world_owner*/, Biome biome) {
    // The opening cutscene of a new home island comes with the story.
    if (LevelGenerator* level = make_level(is_temporary, biome)) level->init_world(world_seed, world_label, width, height);
}

void Game::restore_level(const Value* snapshot) {
    LevelGenerator* level = make_level(false, Biome::GRASS);
    if (!level) return;
    if (SaveState* saves = singleton<SaveState>()) saves->restore_level(level, snapshot);
}

}  // namespace qm
