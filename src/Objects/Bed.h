#pragma once
#include "engine/core/Node2D.h"
#include "engine/core/WeakRef.h"

namespace qm {

class Area;
class Timer;

// The house's bed: a player who stands in it for a moment falls asleep, and the clock runs
// fast to the next morning. The pet and the companion may lie down too; they start nothing.
class Bed : public Node2D {
public:
    static constexpr const char* kGroup = "Bed";
    static constexpr double kBedSeconds = 1.0;
    // The area covers the bed's lower cell, where the player stands.
    static constexpr double kAreaHalfSide = 6.0;
    static constexpr int kBedFrame = 4;

    Bed();

    void _ready() override;

    void _on_BedArea_body_entered(Node* body);
    void _on_BedArea_body_exited(Node* body);
    void _on_BedTimer_timeout();

    Node* get_player_in_bed() const { return player_in_bed_.get(); }
    Area* get_area() const { return area_; }
    Timer* get_timer() const { return timer_; }

private:
    Area* area_ = nullptr;
    Timer* timer_ = nullptr;
    WeakRef<Node> player_in_bed_;
};

}  // namespace qm
