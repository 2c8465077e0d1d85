/*
 * Describes the cactus fruit maker to the shared timed machine through one Kind, used by both the
 * constructor and the scene registration so that the two agree.
 */
#include "Objects/CactusFruitMakerController.h"

#include "Utils/ItemIds.h"

namespace qm {

CactusFruitMakerController::CactusFruitMakerController() : TimedMachineController(make_kind()) {}

TimedMachineController::Kind CactusFruitMakerController::make_kind() {
    // The recipe answers with an empty string for anything but a cactus.
    return {"CactusFruitMaker", ItemIds::cactus_fruit_maker_id, kGroup, "", "working", ItemIds::cactus_id, "MakingTimer",
            kMakingSeconds, "making",
            [](const std::string& id) { return id == ItemIds::cactus_id ? std::string(ItemIds::cactus_fruit_id) : std::string(); }};
}

void CactusFruitMakerController::register_scene() {
    register_kind(make_kind(), [] { return std::make_unique<CactusFruitMakerController>(); });
}

}  // namespace qm
