/*
 * Takes the nearest ancestor with a scene file as the actor. The search ends there even if that
 * node is no Node2D, which leaves `actor` null and the position unread.
 */
#include "Actor/BehaviorTree/Blackboard.h"

#include "engine/core/Node2D.h"

namespace qm::bt {

Blackboard::Blackboard(std::string name) : Node(std::move(name)) {}

void Blackboard::_enter_tree() {
    for (Node* n = get_parent(); n; n = n->get_parent()) {
        if (!n->get_scene_file().empty()) {
            actor = dynamic_cast<Node2D*>(n);
            break;
        }
    }
    refresh_from_actor();
}

void Blackboard::refresh_from_actor() {
    if (actor) actor_position = actor->get_global_position();
}

}  // namespace qm::bt
