#pragma once
#include "Actor/BehaviorTree/Leaf.h"

namespace qm {

class FarmAnimal;

// Keeps a farm animal asleep from evening to early morning: from 20:00 through 5:00 it rests
// and the leaf runs on; after 5:00 it wakes and the leaf fails, letting the actions run.
class EnsureSleep : public bt::Leaf {
public:
    static constexpr double kBedtime = 20.0;
    static constexpr double kWakeTime = 5.0;

    EnsureSleep() : bt::Leaf("EnsureSleep") {}

    // Whether an animal rests at this day position (hours 0 to 24).
    static bool is_rest_time(double day_position) { return day_position >= kBedtime || day_position <= kWakeTime; }

    void run() override;

protected:
    // Cancelled, the animal wakes.
    void clear_state() override;

private:
    FarmAnimal* animal() const;
};

}  // namespace qm
