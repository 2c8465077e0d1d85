#pragma once
#include "Actor/Cutscenes/Cutscene.h"
#include "engine/core/WeakRef.h"

namespace qm {

class Boat;

// A new island's first moment: the boat sails in from the sea carrying the player (it rides
// at the player's side every tick), bobs at the landing, and goes back to its own moorings
// when the scene ends.
class ArriveToIslandCutscene : public Cutscene {
public:
    static constexpr const char* kSceneName = "src/Actor/Cutscenes/ArriveToIslandCutscene";
    // Where the boat rides from the player.
    static constexpr Vector2 kBoatOffset{-20.0, -12.0};
    // The player's place on the boat at its moorings, and how far out at sea it starts.
    static constexpr Vector2 kAboard{20.0, 12.0};
    static constexpr double kSailDistance = 160.0;
    static constexpr double kSailSeconds = 3.0;
    static constexpr double kLength = 4.0;

    ArriveToIslandCutscene();
    static void register_scene();

    void _ready() override;
    void _physics_process(double delta) override;

    void arrive_boat();
    void reset_boat();

    Boat* get_boat() const { return boat_.get(); }
    const Vector2& get_boat_home() const { return boat_home_; }

private:
    WeakRef<Boat> boat_;
    Vector2 boat_home_{};
    bool riding_ = false;
};

}  // namespace qm
