#pragma once
#include <string>

#include "Actor/BehaviorTree/Leaf.h"

namespace qm {

class FarmAnimal;
class Timer;

// One idle action of a farm animal ("wait", "peek", "look", "poke", "eat", "lay", "pet"),
// held for a drawn time after which the leaf fails. "pet" needs the player within reach
// (12 px) and ends early when the player walks off.
class DoAction : public bt::Leaf {
public:
    static constexpr double kPetReach = 12.0;

    DoAction(std::string action, double wait_time, double randomized);

    void run() override;

    // A hold time: uniform in wait_time ± randomized, exactly wait_time when not randomized.
    double draw_hold_time() const;

    std::string action;
    double wait_time = 1.0;
    double randomized = 0.0;

    Timer* get_timer() const { return timer_; }

protected:
    // Cancelled, the hold ends.
    void clear_state() override;

private:
    FarmAnimal* animal() const;

    Timer* timer_ = nullptr;
};

}  // namespace qm
