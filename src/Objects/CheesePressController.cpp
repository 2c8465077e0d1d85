/*
 * Sets up the cheese press as a timed machine: one Kind, shared by the constructor and the scene
 * registration, gives a 30-second timer and a recipe that turns milk into cheese.
 */
#include "Objects/CheesePressController.h"

#include "Utils/ItemIds.h"

namespace qm {

CheesePressController::CheesePressController() : TimedMachineController(make_kind()) {}

TimedMachineController::Kind CheesePressController::make_kind() {
    return {"CheesePress", ItemIds::cheese_press_id, kGroup, "making_id", "", "", "MakingTimer", kMakingSeconds, "making",
            [](const std::string& id) { return id == ItemIds::milk_id ? std::string(ItemIds::cheese_id) : std::string(); }};
}

void CheesePressController::register_scene() {
    register_kind(make_kind(), [] { return std::make_unique<CheesePressController>(); });
}

}  // namespace qm
