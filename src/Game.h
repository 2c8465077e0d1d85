#pragma once
#include <cstdint>
#include <string>

#include "Level/Biome.h"
#include "engine/core/Node.h"
#include "engine/core/Value.h"
#include "engine/core/WeakRef.h"

namespace qm {

class CanvasLayer;
class LevelGenerator;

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

    void _ready() override;

    // A new island from a seed and a size (a temporary one for a trip).
    void load_level(int64_t world_seed, const std::string& world_label, int width, int height,
                    bool is_temporary = false, const std::string& world_owner = "", Biome biome = Biome::GRASS);
    // A level rebuilt from the slot SaveState has read, or from in-memory records.
    void restore_level(const Value* snapshot = nullptr);

    LevelGenerator* current_level() const { return current_level_.get(); }
    void clear_current_level() { current_level_.reset(); }
    CanvasLayer* menus_layer() const { return menus_layer_; }

    // --- the title flow; its screens come with the front end, until then each passes on ---
    void show_splash();
    void _on_Splash_ends();
    void show_menu();
    void _on_Menu_play();
    void _on_SavePicker_selected();
    void _on_SaveState_loaded();
    // The chosen slot is damaged: nothing is made or saved in it, and the player is told.
    void _on_SaveState_slot_damaged();
    // The developer console's new world (debug builds).
    void _on_DebugConsole_generate_world(int64_t world_seed, int width, int height);

private:
    LevelGenerator* make_level(bool is_temporary, Biome biome);

    CanvasLayer* menus_layer_ = nullptr;
    WeakRef<LevelGenerator> current_level_;
};

}  // namespace qm
