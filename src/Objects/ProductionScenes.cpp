/*
 * Registers the scenes of the production and storage objects by calling register_scene on each of
 * their classes in turn. It passes nothing between the calls and keeps no state, so a further
 * object of this kind joins the group through one more include and one more call here.
 */
#include "Objects/ProductionScenes.h"

#include "Objects/BeeHouseController.h"
#include "Objects/BrickOvenController.h"
#include "Objects/CactusFruitMakerController.h"
#include "Objects/CheesePressController.h"
#include "Objects/ChestController.h"
#include "Objects/DisplayCaseController.h"
#include "Objects/FishDryingRackController.h"
#include "Objects/FishTrapController.h"
#include "Objects/ItemsContainerBox.h"
#include "Objects/JuiceMakerController.h"
#include "Objects/MailBoxController.h"

namespace qm {

void ProductionScenes::register_scenes() {
    BrickOvenController::register_scene();
    CheesePressController::register_scene();
    JuiceMakerController::register_scene();
    CactusFruitMakerController::register_scene();
    FishDryingRackController::register_scene();
    BeeHouseController::register_scene();
    FishTrapController::register_scene();
    DisplayCaseController::register_scene();
    ChestController::register_scene();
    MailBoxController::register_scene();
    ItemsContainerBox::register_scene();
}

}  // namespace qm
