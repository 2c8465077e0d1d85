/*
 * Sets the leaf's status on start and passes debug text to the blackboard's label. Without a debug
 * build, a blackboard or a label, debug_label() does nothing.
 */
#include "Actor/BehaviorTree/Leaf.h"

#include "Actor/BehaviorTree/Blackboard.h"
#include "engine/core/ProjectSettings.h"
#include "engine/text/Label.h"

namespace qm::bt {

Leaf::Leaf(std::string name) : Task(std::move(name)) {}

void Leaf::start() { status = FRESH; }

void Leaf::debug_label(const std::string& text) const {
    if (!ProjectSettings::is_debug_build() || !blackboard) return;
    if (Label* label = blackboard->debug_label_group()) label->set_text(text);
}

}  // namespace qm::bt
