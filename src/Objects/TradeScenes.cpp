/*
 * Gathers the registration of four controllers behind one call; each adds its own scene, so no
 * scene data is kept here.
 */
#include "Objects/TradeScenes.h"

#include "Objects/CraftingBenchController.h"
#include "Objects/DresserController.h"
#include "Objects/OrderDeskController.h"
#include "Objects/TravelerShopController.h"

namespace qm {

void TradeScenes::register_scenes() {
    DresserController::register_scene();
    CraftingBenchController::register_scene();
    OrderDeskController::register_scene();
    TravelerShopController::register_scene();
}

}  // namespace qm
