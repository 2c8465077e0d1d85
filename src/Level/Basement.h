#pragma once
#include <array>

#include "Weather/LightningTarget.h"
#include "engine/core/Node2D.h"
#include "engine/core/Vector2i.h"

namespace qm {

class Area;
class CutsceneTrigger;
class MachineScaffolding;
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
    // The room: 20 x 11 cells of flagstones inside brick walls, the stairs up in the bottom row.
    static constexpr int kRoomWidth = 20;
    static constexpr int kRoomHeight = 11;
    static constexpr int kStairsColumn = 10;
    static constexpr const char* kTiles = "assets/houses/basement";
    // The companion's corner: her anchor on the rug and the open floor of her strolls.
    // The open floor below the machine, between the rooms' crates.
    static constexpr Vector2i kZuroAnchorCell{8, 6};
    static constexpr Vector2 kZuroWalkCentre{160.0, 112.0};
    static constexpr Vector2 kZuroWalkExtents{40.0, 20.0};

    // --- the restoration's furnishing ---
    // The machine stands in the middle of the back of the room; the view of the set-up rests
    // over the rooms' middle.
    static constexpr Vector2 kMachineAt{168.0, 72.0};
    static constexpr Vector2 kRoomsCentre{160.0, 88.0};
    // One supply crate of the four rooms, with its chalk board beside it on the same bundle.
    struct CratePlace {
        int room;
        int x;
        int y;
        const char* bundle;
        const char* part;
        const char* reward;
    };
    static constexpr std::array<CratePlace, 9> kCrates{{
        {1, 2, 3, "xZZuw", "e9TC3", "2ocAS"},
        {1, 5, 3, "03evL", "hIsWp", "tFoU0"},
        {1, 2, 5, "jy39s", "tm2MU", "085nz"},
        {2, 14, 3, "m_WR1", "CHf1u", "Oyk-I"},
        {2, 17, 3, "3x56w", "QWD_R", "IQQyJ"},
        {3, 14, 7, "hidww", "qQ4bl", "2aJgV"},
        {3, 17, 7, "1VF3i", "ZVOm9", "g4lAx"},
        {4, 2, 8, "v0sXr", "UrOV1", "7KDsO"},
        {4, 5, 8, "HTxwB", "Jx22f", "vsNt7"},
    }};
    // The meeting trigger: a band across the room the player crosses on the way in.
    static constexpr Vector2 kMeetingAt{160.0, 104.0};
    static constexpr Vector2 kMeetingExtents{144.0, 8.0};
    static constexpr const char* kSetupTriggerGroup = "BasementSetupCutsceneTrigger";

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
    // A player who left for a minigame from below comes back below: the rebuilt room takes the
    // indoor look again, as at an arrival.
    void arrive_inside();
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
    MachineScaffolding* get_scaffolding() const { return scaffolding_; }
    GenericObject* get_machine() const { return machine_; }
    CutsceneTrigger* get_meeting_trigger() const { return meeting_trigger_; }
    CutsceneTrigger* get_setup_trigger() const { return setup_trigger_; }
    // The debug island that is never saved starts with the room set up: everything shown.
    void show_furnishing();
    void restore_crate_triggers();

private:
    // Steps 1, 2 and 4 of a trip: pausing blocked, the hatch sound, the player held and the
    // screen faded; `arrive` runs behind the black screen.
    void start_trip(std::function<void()> arrive);
    void switch_outside();
    void switch_inside();
    void add_companion(Node2D* characters, Area* walk_area);
    void set_drawn(bool on);

    Node2D* spawn_ = nullptr;
    AudioStreamPlayer* open_sound_ = nullptr;
    AudioStreamPlayer* close_sound_ = nullptr;
    Timer* transition_timer_ = nullptr;
    GenericObject* exit_ = nullptr;
    Timer* exit_timer_ = nullptr;
    Area* exit_area_ = nullptr;
    void furnish();

    MachineScaffolding* scaffolding_ = nullptr;
    GenericObject* machine_ = nullptr;
    CutsceneTrigger* meeting_trigger_ = nullptr;
    CutsceneTrigger* setup_trigger_ = nullptr;
    VisibilityNotifier2D* notifier_ = nullptr;
};

}  // namespace qm
