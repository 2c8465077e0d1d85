#pragma once
#include "Level/Biome.h"
#include "engine/core/Node2D.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"

namespace qm {

class Camera2D;
class Sprite;

// The player as the level sees it until the player character lands: where it stands, whether
// it may act, the ground under its feet, and the tool signals the level's maps answer.
class Player : public Node2D {
public:
    static constexpr const char* kSceneName = "src/Actor/Player";
    static constexpr const char* kGroup = "Player";
    static constexpr const char* kBodySheet = "assets/player/body.png";
    // The body sheet's frames (its rows follow the sheet's height) and the pixel between the
    // feet.
    static constexpr int kSheetColumns = 6;
    static constexpr int kFrameSide = 32;
    static constexpr Vector2 kAnchor{16.0, 28.0};

    Player();

    void _ready() override;

    // No action starts while set (loading, cutscenes, the rescue).
    bool in_action = false;
    void enter_action() { in_action = true; }
    void exit_action() { in_action = false; }
    // The island's ground kind (footsteps).
    void on_biome(Biome biome) { biome_ = biome; }
    Biome get_biome() const { return biome_; }

    // The tool hits, with the target cell.
    Signal<Vector2> hoe_ground;
    Signal<Vector2> swing_axe;
    Signal<Vector2> swing_pickaxe;
    Signal<Vector2> water_ground;
    Signal<> enter_sleep;
    Signal<> exit_sleep;

private:
    // The camera riding on the player: the current one among its children, else the first.
    Camera2D* own_camera() const;

    Sprite* body_ = nullptr;
    Biome biome_ = Biome::GRASS;
};

}  // namespace qm
