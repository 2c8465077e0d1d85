#pragma once
#include "Actor/BehaviorTree/ActorBehaviors/Zuro/QuietLeaf.h"

namespace qm {

// She strolls to the point picked beside.
class Walk : public QuietLeaf {
public:
    Walk() : QuietLeaf("Walk", "Walk") {}
};

}  // namespace qm
