#pragma once
#include <string>

#include "UI/ClosableWindow.h"
#include "engine/core/Node.h"
#include "engine/core/Vector2.h"

namespace qm {

class AnimationPlayer;
class AudioStreamPlayer2D;
class GenericInteractionArea;
class GenericObject;
class Inventory;
class Node2D;
class PlayerInteractionArea;
class Sprite;
class Timer;

// A world object with a grid of its own that opens beside the backpack, the two linked so
// stacks move between them (the chest and the mailbox). It closes with the backpack keys, when
// its grid hides, when the player walks away and when every window closes.
class ContainerLinkController : public Node, public ClosableWindow {
public:
    // Longer than the grid's own cool-downs: no opening meets a grid refusing to show, and the
    // validation after a forced close comes once the grid takes a close again.
    static constexpr double kInteractCooldownSeconds = 0.5;
    static constexpr double kValidateSeconds = 0.6;
    static constexpr double kAreaRadius = 22.0;
    static constexpr double kLidSeconds = 0.2;
    static constexpr Vector2 kLidSquash{1.08, 0.92};
    static constexpr const char* kFixturesSheet = "assets/objects/fixtures.png";
    static constexpr int kFixturesColumns = 6;
    static constexpr int kFixturesRows = 2;
    // The fixtures' anchor sits 8 pixels below the frame's centre.
    static constexpr Vector2 kSpriteOffset{0.0, -8.0};
    // The grid opens this far above the player, over the backpack.
    static constexpr Vector2 kGridAbovePlayer{0.0, -56.0};

    explicit ContainerLinkController(const std::string& name, int cells);

    void _ready() override;
    void _input(InputEvent& event) override;

    bool open = false;
    // Opens or closes the link; ignored while the cool-down runs, unless forced.
    virtual void toggle_open(bool flag, bool force = false);

    bool is_window_open() const override { return open; }
    void close_window() override { toggle_open(false, true); }

    Inventory* get_inventory() const { return inventory_; }
    Timer* get_interact_cooldown() const { return interact_cooldown_; }
    Timer* get_validate_timer() const { return validate_timer_; }
    GenericInteractionArea* get_area() const { return area_; }
    AnimationPlayer* get_animation() const { return animation_; }

protected:
    // The root every container scene starts from: its sprite on the fixtures sheet, the lid's
    // "open" clip between two frames of it.
    static std::unique_ptr<GenericObject> make_root(const std::string& name, const std::string& group, int closed_frame);
    void build_lid(Sprite& sprite, int closed_frame, int open_frame);

    GenericObject* root() const;
    PlayerInteractionArea* player_area() const;
    Node2D* player_node() const;
    // The grid shown and linked with the backpack.
    void open_link();
    void close_link(bool force);
    // A closing trigger: a forced close, only while open.
    void close_trigger();
    virtual bool passes_transfers() const { return true; }

    Inventory* inventory_ = nullptr;
    Timer* interact_cooldown_ = nullptr;
    Timer* validate_timer_ = nullptr;
    GenericInteractionArea* area_ = nullptr;
    AnimationPlayer* animation_ = nullptr;
    AudioStreamPlayer2D* lid_sound_ = nullptr;
};

}  // namespace qm
