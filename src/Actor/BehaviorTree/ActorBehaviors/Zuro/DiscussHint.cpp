/*
 * Says one hint and fails, or succeeds silently when the hint does not apply. `hint_discussed`
 * sits on the shared blackboard, so one hint spoken silences the others while it is set.
 */
#include "Actor/BehaviorTree/ActorBehaviors/Zuro/DiscussHint.h"

#include "Actor/BehaviorTree/ActorBehaviors/Zuro/ZuroBlackboard.h"
#include "Actor/NPC.h"
#include "Level/DayCycle.h"
#include "Utils/Singleton.h"

namespace qm {

DiscussHint::DiscussHint(std::string line, std::string item, int from_day)
    : bt::Leaf("DiscussHint"), timeline(std::move(line)), item_id(std::move(item)), days_available(from_day) {}

void DiscussHint::run() {
    auto* board = dynamic_cast<ZuroBlackboard*>(blackboard);
    NPC* npc = NPC::of(blackboard);
    const DayCycle* day = singleton<DayCycle>();
    const int days = day ? day->days_passed : 0;
    // With `days_available` 3, days 0 to 2 are skipped; without a DayCycle the day counts as 0.
    if (!board || !npc || board->hint_discussed || timeline.empty() || days < days_available ||
        (!item_id.empty() && npc->had_gifted(item_id))) {
        success();
        return;
    }
    board->hint_discussed = true;
    npc->say(timeline);
    fail();
}

}  // namespace qm
