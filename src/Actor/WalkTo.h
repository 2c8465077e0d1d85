#pragma once
#include "Actor/AnimalLeaf.h"

namespace qm {

// Walks a farm animal to a point drawn inside its yard; fails once the walk has ended (there
// or at a fence), or at once when someone else has set the animal a destination.
class WalkTo : public AnimalLeaf {
public:
    WalkTo() : AnimalLeaf("WalkTo") {}

    void run() override;
    void cancel() override;

    bool navigating = false;
};

}  // namespace qm
