#pragma once
#include <string>

#include "Actor/BehaviorTree/Leaf.h"
#include "engine/core/Vector2.h"

namespace qm {

// Sends the character to a random point (in its walk area, else near where it stands) and
// succeeds while it walks there; fails on arrival.
class PickDestination : public bt::Leaf {
public:
    static constexpr int kDraws = 25;
    static constexpr double kMinDistance = 12.0;
    static constexpr double kNearReach = 32.0;
    static constexpr double kArrived = 1.0;

    PickDestination();

    void run() override;

    // A point more than 12 px away, from up to 25 draws (else the last draw).
    Vector2 pick_point(const Vector2& from) const;

protected:
    void clear_state() override;
};

}  // namespace qm
