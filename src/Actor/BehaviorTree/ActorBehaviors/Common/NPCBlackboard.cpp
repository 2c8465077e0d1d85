/*
 * Copies the NPC's destination, walk area and player presence for the leaves, after the base has
 * taken the position. Without an NPC the old values stay.
 */
#include "Actor/BehaviorTree/ActorBehaviors/Common/NPCBlackboard.h"

#include "Actor/NPC.h"

namespace qm {

NPCBlackboard::NPCBlackboard(std::string name) : bt::Blackboard(std::move(name)) {}

void NPCBlackboard::refresh_from_actor() {
    bt::Blackboard::refresh_from_actor();
    const NPC* npc = NPC::of(this);
    if (!npc) return;
    actor_destination = npc->destination;
    walk_area = npc->get_walk_area();
    player_near = npc->get_player_body() != nullptr;
}

}  // namespace qm
