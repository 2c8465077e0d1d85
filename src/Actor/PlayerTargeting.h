#pragma once
#include <memory>
#include <string>

#include "engine/core/Node2D.h"
#include "engine/core/Vector2.h"
#include "engine/core/WeakRef.h"

namespace qm {

class Player;
class Sprite;
class Timer;
class Tween;

// Chooses the target cell, the one cell every interaction and tool hit of the player
// addresses, and shows it with a marker and a pin. It follows the facing, the tool's range,
// the mouse near the player (not on a gamepad) and, with the rod, the right stick.
class PlayerTargeting : public Node2D {
public:
    static constexpr const char* kSheet = "assets/ui/target.png";
    static constexpr double kFrameSide = 16.0;
    static constexpr double kLoadSeconds = 0.5;
    static constexpr double kMoveSeconds = 0.2;
    static constexpr double kFadeSeconds = 0.3;
    static constexpr double kRodRange = 4.0;
    static constexpr double kToolRange = 2.0;
    // The facing cell lies this far behind the player's feet before the range reaches out.
    static constexpr double kFacingBack = 6.0;
    static constexpr double kStickTilt = 0.3;
    // The marker sits a half tile up, the pin just below the cell's centre.
    static constexpr Vector2 kMarkerShift{0.0, -8.0};
    static constexpr Vector2 kPinShift{0.0, 1.0};
    static constexpr int kMarkerDrawOrder = 1;
    // Where each picture is drawn from its node: the bracket square back over the cell, the pin's
    // arrow above the cell's centre.
    static constexpr Vector2 kMarkerDrawShift{0.0, 8.0};
    static constexpr Vector2 kPinDrawShift{0.0, -9.0};

    PlayerTargeting();
    ~PlayerTargeting() override;

    Vector2 target_cell;
    std::string menu_active;
    bool cutscene = false;
    bool in_fishing = false;
    bool inventory_opened = false;
    bool preview_active = false;
    int active_tool = -1;
    double target_opacity = 1.0;

    void _ready() override;
    void _process(double delta) override;

    // Recomputes the target cell now.
    void update_target_cell();
    void ui_show(bool force = false);
    void ui_hide();

    // The placement manager's construction preview hides the marker while it shows.
    void set_preview_active(bool on);
    void _on_Inventory_opened();
    void _on_Inventory_hidden();

    Sprite* get_visual() const { return visual_.get(); }
    Sprite* get_pin() const { return pin_.get(); }
    Timer* get_load_timer() const { return load_timer_; }
    bool is_set_up() const { return player_.get() != nullptr; }

private:
    void _on_LoadTimer_timeout();
    void apply_settings();
    void watch_state();
    Vector2 compute_cell() const;
    void fade(double alpha);

    WeakRef<Player> player_;
    WeakRef<Node2D> container_;
    WeakRef<Sprite> visual_;
    WeakRef<Sprite> pin_;
    Timer* load_timer_ = nullptr;
    std::shared_ptr<Tween> modulate_tween_;
    std::shared_ptr<Tween> move_tween_;
    bool marker_on_ = true;
    bool pin_on_ = false;
};

}  // namespace qm
