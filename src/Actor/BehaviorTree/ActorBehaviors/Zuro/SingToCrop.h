#pragma once
#include "Actor/BehaviorTree/ActorBehaviors/Zuro/ChoreLeaf.h"

namespace qm {

// The "sing" chore: she appears by the first crop still growing and sings it ripe.
class SingToCrop : public ChoreLeaf {
public:
    SingToCrop();

protected:
    bool acting(const ZuroController& controller) const override;
    bool start_action(ZuroController& controller) override;
};

}  // namespace qm
