/*
 * Looks up the debug label on entering the tree and narrows the base's `controller`.
 * get_controller() gives null for another type, which ChoreLeaf answers with failure.
 */
#include "Actor/BehaviorTree/ActorBehaviors/Zuro/ZuroBlackboard.h"

#include "Actor/ZuroController.h"
#include "engine/text/Label.h"

namespace qm {

ZuroBlackboard::ZuroBlackboard() : NPCBlackboard("Blackboard") {}

void ZuroBlackboard::_enter_tree() {
    NPCBlackboard::_enter_tree();
    debug_label_ = debug_label_path.empty() ? nullptr : get_node_as<Label>(debug_label_path);
}

ZuroController* ZuroBlackboard::get_controller() const { return dynamic_cast<ZuroController*>(controller); }

}  // namespace qm
