#include "Objects/TradeScenes.h"

#include "Objects/CraftingBenchController.h"
#include "Objects/DresserController.h"

namespace qm {

void TradeScenes::register_scenes() {
    DresserController::register_scene();
    CraftingBenchController::register_scene();
}

}  // namespace qm
