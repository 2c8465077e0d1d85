#pragma once
#include "Actor/BehaviorTree/ActorBehaviors/Zuro/ChoreLeaf.h"

namespace qm {

// The "water" chore: she appears on the first dry crop and waters it.
class WaterCrop : public ChoreLeaf {
public:
    WaterCrop();

protected:
    bool acting(const ZuroController& controller) const override;
    bool start_action(ZuroController& controller) override;
};

}  // namespace qm
