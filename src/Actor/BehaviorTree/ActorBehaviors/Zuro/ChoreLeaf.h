#pragma once
#include <string>

#include "Actor/BehaviorTree/Leaf.h"

namespace qm {

class ZuroController;
class ZuroBlackboard;

// A chore of the companion's day list: when its entry is first, it takes it off and starts
// her action on a crop, then waits quietly until the action is over. No chore starts in rain,
// before seven or while the story keeps her busy.
class ChoreLeaf : public bt::Leaf {
public:
    static constexpr double kChoresFromHour = 7.0;

    ChoreLeaf(std::string name, std::string entry, std::string label);

    void run() override;

    bool in_progress = false;

protected:
    // Whether her action of this kind is under way.
    virtual bool acting(const ZuroController& controller) const = 0;
    // Starts the action on the first crop that needs it; false when there is none.
    virtual bool start_action(ZuroController& controller) = 0;

private:
    bool may_start(const ZuroBlackboard& board) const;

    std::string entry_;
    std::string label_;
};

}  // namespace qm
