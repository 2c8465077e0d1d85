#pragma once
#include "Actor/BehaviorTree/ActorBehaviors/Zuro/QuietLeaf.h"

namespace qm {

// She stands about.
class Idle : public QuietLeaf {
public:
    Idle() : QuietLeaf("Idle", "Idle") {}
};

}  // namespace qm
