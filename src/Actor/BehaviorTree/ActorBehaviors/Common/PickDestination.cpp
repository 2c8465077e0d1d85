/*
 * Keeps a character strolling: a tick without a destination draws a point and sets it on the NPC,
 * and later ticks succeed until the character arrives. The target is read from the blackboard but
 * written to the NPC, so a new one is seen here once refresh_from_actor() has copied it.
 */
#include "Actor/BehaviorTree/ActorBehaviors/Common/PickDestination.h"

#include "Actor/BehaviorTree/ActorBehaviors/Common/NPCBlackboard.h"
#include "Actor/NPC.h"
#include "Level/Storyline.h"
#include "Utils/Singleton.h"
#include "engine/core/Random.h"

namespace qm {

PickDestination::PickDestination() : bt::Leaf("PickDestination") {}

Vector2 PickDestination::pick_point(const Vector2& from) const {
    const auto* board = dynamic_cast<const NPCBlackboard*>(blackboard);
    Random& random = Random::global();
    Vector2 point = from;
    // From (0, 0) the point (6, 8) is 10 away and is drawn again, while (9, 12) is 15 away and
    // ends the loop. The cap on draws keeps a tiny walk area from looping forever.
    for (int i = 0; i < kDraws; ++i) {
        if (board && board->walk_area) {
            const Rect2& area = *board->walk_area;
            point = {random.randf_range(area.position.x, area.end().x), random.randf_range(area.position.y, area.end().y)};
        } else {
            point = from + Vector2{random.randf_range(-kNearReach, kNearReach), random.randf_range(-kNearReach, kNearReach)};
        }
        if (point.distance_to(from) > kMinDistance) break;
    }
    return point;
}

void PickDestination::run() {
    NPC* npc = NPC::of(blackboard);
    const Storyline* story = singleton<Storyline>();
    if (!npc) {
        fail();
        return;
    }
    if (npc->talking || (story && story->cutscene)) {
        npc->unset_destination();
        fail();
        return;
    }
    const Vector2 position = blackboard->actor_position;
    const Vector2 target = blackboard->actor_destination;
    if (!NPC::has_destination(target)) {
        npc->set_destination(pick_point(position));
        success();
    } else if (position.distance_to(target) <= kArrived) {
        npc->unset_destination();
        fail();
    } else {
        success();
    }
}

void PickDestination::clear_state() {
    if (NPC* npc = NPC::of(blackboard)) npc->unset_destination();
}

}  // namespace qm
