#pragma once
#include "UI/ClosableWindow.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2.h"

namespace qm {

class GenericInteractionArea;
class GenericObject;
class Node2D;
class Inventory;
class PlayerInteractionArea;
class Sprite;
class Timer;

// The chest: a world object whose own inventory opens beside the backpack when the player
// uses it, linked to the backpack so stacks move between the two grids. It closes with the
// backpack keys, when its grid closes and when the player walks away. The root is a
// `GenericObject` in the group "Chest"; this is its controller, holding the store "Inventory".
class ChestController : public Node, public ClosableWindow {
public:
    static constexpr const char* kSceneName = "src/Objects/Chest";
    static constexpr const char* kGroup = "Chest";
    static constexpr int kCells = 32;
    // Longer than the grid's own close cooldown, so a close is never refused by the grid.
    static constexpr double kInteractCooldownSeconds = 0.5;
    static constexpr double kValidationSeconds = 0.6;
    static constexpr double kAreaRadius = 22.0;
    static constexpr const char* kSheet = "assets/objects/fixtures.png";
    static constexpr int kSheetColumns = 6;
    static constexpr int kSheetRows = 2;
    static constexpr int kClosedFrame = 0;
    static constexpr int kOpenFrame = 1;
    // The fixtures' anchor sits 8 pixels below the frame's centre.
    static constexpr Vector2 kSpriteOffset{0.0, -8.0};
    // The chest's grid opens this far above the player, over the backpack's.
    static constexpr Vector2 kGridAbovePlayer{0.0, -56.0};

    ChestController();
    static void register_scene();

    void _ready() override;
    void _input(InputEvent& event) override;

    bool open = false;
    // Ignored while the cooldown runs, unless forced.
    void toggle_open(bool flag, bool force = false);

    bool is_window_open() const override { return open; }
    void close_window() override { toggle_open(false, true); }

    Inventory* get_inventory() const { return inventory_; }
    Timer* get_interact_cooldown() const { return interact_cooldown_; }
    Timer* get_validation_timer() const { return validation_timer_; }
    GenericInteractionArea* get_area() const { return area_; }

private:
    GenericObject* root() const;
    PlayerInteractionArea* player_area() const;
    Node2D* player_node() const;
    void set_lid(bool opened);

    Inventory* inventory_ = nullptr;
    Timer* interact_cooldown_ = nullptr;
    Timer* validation_timer_ = nullptr;
    GenericInteractionArea* area_ = nullptr;
};

}  // namespace qm
