/*
 * Gives ChoreLeaf its singing part: the controller's `singing` flag tells whether the action still
 * runs, and the plants manager picks the plant to start on.
 */
#include "Actor/BehaviorTree/ActorBehaviors/Zuro/SingToCrop.h"

#include "Actor/BehaviorTree/ActorBehaviors/Zuro/ZuroBlackboard.h"
#include "Actor/ZuroController.h"
#include "Level/PlantsManager.h"

namespace qm {

SingToCrop::SingToCrop() : ChoreLeaf("SingToCrop", ZuroBlackboard::kSing, "Sing") {}

bool SingToCrop::acting(const ZuroController& controller) const { return controller.singing; }

bool SingToCrop::start_action(ZuroController& controller) {
    const PlantsManager* plants = controller.get_plants_manager();
    if (!plants) return false;
    const PlantsManager::UngrownPlant pick = plants->pick_ungrown_plant();
    // Returning false makes ChoreLeaf succeed, with the entry already off the list.
    if (!pick.plant) return false;
    controller.start_singing(pick.cell, pick.plant);
    return true;
}

}  // namespace qm
