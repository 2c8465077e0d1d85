#pragma once
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Vector2i.h"

namespace qm {

class AudioStreamPlayer;
class PlayerHouse;
class Timer;

// Turns the live house into another style by copying the style's layout into it (the house
// node and its fixtures stay, with their saved state), and, for a new plan, clears the ground
// it now covers. The visible change runs behind a covered screen while the game is paused.
class PlayerHouseTransferer : public Node {
public:
    static constexpr const char* kName = "PlayerHouseTransferer";
    // The screen stays covered at least as long as the change sound.
    static constexpr double kMinimalTransitionSeconds = 2.4;
    static constexpr const char* kChangeSound = "assets/sounds/world/house_change.wav";

    PlayerHouseTransferer();

    // The visible change (day end after an order, the debug restyle); ignored during one.
    void transition_by_id(PlayerHouse* house, const std::string& house_id);
    // The style at once, the ground untouched (a level load).
    void transfer_by_id(PlayerHouse* house, const std::string& house_id);
    // The style and, at the end of the frame, the ground it covers cleared; then `transfer_finished`.
    void transfer_by_id_and_sweep(PlayerHouse* house, const std::string& house_id);

    bool transitioning = false;
    bool notify_transition_timer = false;

    Timer* get_minimal_timer() const { return minimal_timer_; }

    Signal<> transfer_finished;

private:
    void sweep(PlayerHouse* house, const std::vector<Vector2i>& occupied_before);
    void finish();
    void _on_transfer_finished();
    void _on_MinimalTransitionTimer_timeout();

    Timer* minimal_timer_ = nullptr;
    AudioStreamPlayer* sound_ = nullptr;
};

}  // namespace qm
