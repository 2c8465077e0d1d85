#pragma once
#include "Weather/LightningTarget.h"
#include "engine/core/Node2D.h"
#include "engine/core/Vector2i.h"

namespace qm {

class Area;
class AudioStreamPlayer;
class GenericObject;
class Timer;
class TileMap;
class VisibilityNotifier2D;

// The room under the player's house. Going down or up is a fade to black and a move of the
// player; only at the arrival, behind the black screen, do the light, weather, clouds and
// sounds switch between outdoors and the room.
class Basement : public Node2D, public LightningTarget {
public:
    static constexpr const char* kGroup = "Basement";
    static constexpr double kFadeSeconds = 0.4;
    static constexpr double kTransitionSeconds = 0.3;
    static constexpr double kExitSeconds = 1.0;
    static constexpr double kPitchLow = 0.9;
    static constexpr double kPitchHigh = 1.1;
    // Thunder heard below strikes within this reach of the room's middle.
    static constexpr double kLightningReach = 1000.0;
    static constexpr Vector2 kLightningCentre{96.0, 80.0};
    // The room: 12 x 9 cells of flagstones inside brick walls, the stairs up in the bottom row.
    static constexpr int kRoomWidth = 12;
    static constexpr int kRoomHeight = 9;
    static constexpr int kStairsColumn = 6;
    static constexpr const char* kTiles = "assets/houses/basement";
    // The companion's corner: her anchor on the rug and the open floor of her strolls.
    static constexpr Vector2i kZuroAnchorCell{9, 2};
    static constexpr Vector2 kZuroWalkCentre{136.0, 72.0};
    static constexpr Vector2 kZuroWalkExtents{40.0, 24.0};

    Basement();

    void _ready() override;

    bool inside = false;
    bool exiting = false;
    bool zuro_gone_checked = false;

    void enter_basement();
    void exit_basement();
    // The rescue and the forced rest take a player who is below straight out, before they
    // move them: the outdoor look comes back at once, without a fade.
    void leave_at_once();
    Vector2 pick_lightning_position() override;
    void check_zuro_presence();
    void check_machine_state();

    void _on_TransitionTimer_timeout();
    void _on_Exit_interact();
    void _on_ExitArea_body_entered(Node* body);
    void _on_ExitArea_body_exited(Node* body);

    Node2D* get_spawn_position() const { return spawn_; }
    Area* get_exit_area() const { return exit_area_; }
    Timer* get_exit_timer() const { return exit_timer_; }
    Timer* get_transition_timer() const { return transition_timer_; }
    Node2D* get_scaffolding() const { return scaffolding_; }

private:
    // Steps 1, 2 and 4 of a trip: pausing blocked, the hatch sound, the player held and the
    // screen faded; `arrive` runs behind the black screen.
    void start_trip(std::function<void()> arrive);
    void switch_outside();
    void add_companion(Node2D* characters, Area* walk_area);
    void set_drawn(bool on);

    Node2D* spawn_ = nullptr;
    AudioStreamPlayer* open_sound_ = nullptr;
    AudioStreamPlayer* close_sound_ = nullptr;
    Timer* transition_timer_ = nullptr;
    GenericObject* exit_ = nullptr;
    Timer* exit_timer_ = nullptr;
    Area* exit_area_ = nullptr;
    Node2D* scaffolding_ = nullptr;
    VisibilityNotifier2D* notifier_ = nullptr;
};

}  // namespace qm
