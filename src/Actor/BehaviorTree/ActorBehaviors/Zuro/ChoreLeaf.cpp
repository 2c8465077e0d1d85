/*
 * Works off one kind of chore from the front of the shared `daily_tasks`. A matching entry is
 * removed and start_action() begins the work; while the opening checks pass, `in_progress` then
 * keeps the leaf from reporting until acting() turns false. Another kind of entry at the front
 * stays there and the leaf succeeds.
 */
#include "Actor/BehaviorTree/ActorBehaviors/Zuro/ChoreLeaf.h"

#include "Actor/BehaviorTree/ActorBehaviors/Zuro/ZuroBlackboard.h"
#include "Actor/NPC.h"
#include "Actor/ZuroController.h"
#include "Level/DayCycle.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"

namespace qm {

ChoreLeaf::ChoreLeaf(std::string name, std::string entry, std::string label)
    : bt::Leaf(std::move(name)), entry_(std::move(entry)), label_(std::move(label)) {}

// A missing Weather or DayCycle blocks nothing, but a missing NPC does.
bool ChoreLeaf::may_start(const ZuroBlackboard& board) const {
    const Weather* weather = singleton<Weather>();
    const DayCycle* day = singleton<DayCycle>();
    const NPC* npc = NPC::of(&board);
    if (weather && weather->raining) return false;
    if (day && day->get_day_position() < kChoresFromHour) return false;
    return npc && !npc->is_busy();
}

void ChoreLeaf::run() {
    auto* board = dynamic_cast<ZuroBlackboard*>(blackboard);
    ZuroController* controller = board ? board->get_controller() : nullptr;
    if (!controller || board->daily_tasks.empty() || !may_start(*board)) {
        fail();
        return;
    }
    if (in_progress) {
        debug_label(label_);
        if (acting(*controller)) return;
        in_progress = false;
        success();
        return;
    }
    if (board->daily_tasks.front() != entry_) {
        success();
        return;
    }
    // Taken off before the start, so a chore that finds no crop is dropped instead of tried again.
    board->daily_tasks.erase(board->daily_tasks.begin());
    if (!acting(*controller) && start_action(*controller)) {
        in_progress = true;
        return;
    }
    success();
}

}  // namespace qm
