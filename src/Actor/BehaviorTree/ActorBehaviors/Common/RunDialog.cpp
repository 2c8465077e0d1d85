/*
 * Hands the line to the NPC and then fails, even when there is no NPC to say it.
 */
#include "Actor/BehaviorTree/ActorBehaviors/Common/RunDialog.h"

#include "Actor/NPC.h"

namespace qm {

RunDialog::RunDialog(std::string line) : bt::Leaf("RunDialog"), timeline(std::move(line)) {}

void RunDialog::run() {
    if (timeline.empty()) {
        success();
        return;
    }
    if (NPC* npc = NPC::of(blackboard)) npc->say(timeline);
    fail();
}

}  // namespace qm
