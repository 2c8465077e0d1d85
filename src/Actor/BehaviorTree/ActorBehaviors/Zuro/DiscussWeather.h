#pragma once
#include "Actor/BehaviorTree/Leaf.h"

namespace qm {

// Once a day, her word on the weather (rain, fog or sun) after a chat; fails when it talks so
// the talk ends the after-chat run.
class DiscussWeather : public bt::Leaf {
public:
    DiscussWeather();

    void run() override;
};

}  // namespace qm
