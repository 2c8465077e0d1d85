/*
 * Feeds the shared timed machine a juice maker's settings and its item-to-product lookup;
 * construction and scene registration both take them from make_kind, so the two agree.
 */
#include "Objects/JuiceMakerController.h"

#include "Data/ItemsDb.h"
#include "Utils/ItemIds.h"
#include "Utils/Singleton.h"

namespace qm {

JuiceMakerController::JuiceMakerController() : TimedMachineController(make_kind()) {}

TimedMachineController::Kind JuiceMakerController::make_kind() {
    return {"JuiceMaker", ItemIds::juice_maker_id, kGroup, "juicing_id", "", "", "JuicingTimer", kJuicingSeconds, "juicing",
            [](const std::string& id) {
                ItemsDb* db = singleton<ItemsDb>();
                const Value* juice = db ? db->get_juice(id) : nullptr;
                // A missing database, an unknown fruit or a record whose produce is not text
                // yields an empty string instead of a product id.
                if (!juice || !juice->is_object() || !juice->contains("produce") || !(*juice)["produce"].is_string()) {
                    return std::string();
                }
                return (*juice)["produce"].get<std::string>();
            }};
}

void JuiceMakerController::register_scene() {
    register_kind(make_kind(), [] { return std::make_unique<JuiceMakerController>(); });
}

}  // namespace qm
