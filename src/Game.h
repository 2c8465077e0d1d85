#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Level/Biome.h"
#include "engine/core/Node.h"
#include "engine/core/Value.h"
#include "engine/core/WeakRef.h"

namespace qm {

class CanvasLayer;
class IslandTraveler;
class LevelGenerator;
class MainMenu;
class StartingSetup;

// The main scene: leads from the title screens to a running level and owns the one live
// level, which it either generates from a seed and a size or restores from save records.
class Game : public Node {
public:
    static constexpr const char* kSceneName = "src/Game";
    static constexpr const char* kGroup = "Game";
    // The world played when none was picked.
    static constexpr int64_t kDefaultSeed = 1039447118;
    static constexpr int kDefaultWidth = 20;
    static constexpr int kDefaultHeight = 20;
    static constexpr const char* kCursorImage = "assets/Mouse_Drag.png";
    static constexpr double kCursorHotspot = 8.0;
    // The name a replaced level leaves under.
    static constexpr const char* kLeavingLevelName = "LeavingLevel";

    Game();
    ~Game() override;

    void _ready() override;

    // A new island from a seed and a size (a temporary one for a trip). A new home island first
    // plays the opening; this returns as it begins, with `current_level` already the new level.
    void load_level(int64_t world_seed, const std::string& world_label, int width, int height,
                    bool is_temporary = false, const std::string& world_owner = "", Biome biome = Biome::GRASS);
    // A level rebuilt from the slot SaveState has read, or from in-memory records.
    void restore_level(const Value* snapshot = nullptr);
    // Back to the title screen: the screen covered, the per-game state of the singletons
    // cleared and the main scene made again. Nothing is saved.
    void back_to_title();

    LevelGenerator* current_level() const { return current_level_.get(); }
    void clear_current_level() { current_level_.reset(); }
    CanvasLayer* menus_layer() const { return menus_layer_; }
    StartingSetup* starting_setup() const { return starting_setup_; }
    IslandTraveler* traveler() const { return traveler_; }
    // Whether the opening plays now, the new level waiting for it.
    bool is_opening_playing() const { return pending_level_ != nullptr; }

    // --- the title flow ---
    void show_splash();
    void _on_Splash_ends();
    void show_language();
    void _on_Language_picked();
    void show_menu();
    void _on_Menu_play(MainMenu* menu);
    void _on_SavePicker_selected(MainMenu* menu);
    void _on_SaveState_loaded();
    void _on_SaveState_slot_damaged();
    // The developer console's new world (debug builds).
    void _on_DebugConsole_generate_world(int64_t world_seed, int width, int height);

private:
    std::unique_ptr<LevelGenerator> make_level(bool is_temporary, Biome biome);
    LevelGenerator* enter_level(std::unique_ptr<LevelGenerator> level, bool is_temporary);
    void start_level(int64_t world_seed, const std::string& world_label, int width, int height);

    CanvasLayer* menus_layer_ = nullptr;
    StartingSetup* starting_setup_ = nullptr;
    IslandTraveler* traveler_ = nullptr;
    WeakRef<LevelGenerator> current_level_;
    // A new home level held back while the opening plays.
    std::unique_ptr<LevelGenerator> pending_level_;
};

}  // namespace qm
