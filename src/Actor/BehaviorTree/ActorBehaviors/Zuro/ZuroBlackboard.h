#pragma once
#include <string>
#include <vector>

#include "Actor/BehaviorTree/ActorBehaviors/Common/NPCBlackboard.h"

namespace qm {

class ZuroController;

// The companion's blackboard: today's talks and chores besides where she stands.
class ZuroBlackboard : public NPCBlackboard {
public:
    static constexpr const char* kWater = "water";
    static constexpr const char* kSing = "sing";

    ZuroBlackboard();

    void _enter_tree() override;
    Label* debug_label_group() const override { return debug_label_; }
    ZuroController* get_controller() const;

    std::string debug_label_path;
    bool weather_discussed = false;
    bool hint_discussed = false;
    // Today's chores, "water" and "sing", done from the front.
    std::vector<std::string> daily_tasks;

private:
    Label* debug_label_ = nullptr;
};

}  // namespace qm
