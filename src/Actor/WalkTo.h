#pragma once
#include "Actor/BehaviorTree/Leaf.h"

namespace qm {

class FarmAnimal;

// Walks a farm animal to a point drawn inside its yard; fails once the walk has ended (there
// or at a fence), or at once when someone else has set the animal a destination.
class WalkTo : public bt::Leaf {
public:
    WalkTo() : bt::Leaf("WalkTo") {}

    void run() override;

    bool navigating = false;

protected:
    // Cancelled, the walk and its destination are forgotten.
    void clear_state() override;

private:
    FarmAnimal* animal() const;
};

}  // namespace qm
