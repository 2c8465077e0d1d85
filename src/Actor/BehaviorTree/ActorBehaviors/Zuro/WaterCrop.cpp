/*
 * Gives ChoreLeaf its watering part: the controller's `watering` flag tells whether the action
 * still runs, and the plants manager picks the cell.
 */
#include "Actor/BehaviorTree/ActorBehaviors/Zuro/WaterCrop.h"

#include "Actor/BehaviorTree/ActorBehaviors/Zuro/ZuroBlackboard.h"
#include "Actor/ZuroController.h"
#include "Level/PlantsManager.h"

namespace qm {

WaterCrop::WaterCrop() : ChoreLeaf("WaterCrop", ZuroBlackboard::kWater, "Water") {}

bool WaterCrop::acting(const ZuroController& controller) const { return controller.watering; }

bool WaterCrop::start_action(ZuroController& controller) {
    const PlantsManager* plants = controller.get_plants_manager();
    // A missing manager and no dry spot both end as nullopt, so one check covers the two.
    const std::optional<Vector2i> cell = plants ? plants->pick_unwatered_spot() : std::nullopt;
    if (!cell) return false;
    controller.start_watering(*cell);
    return true;
}

}  // namespace qm
