/*
 * Builds the dresser object and equips items into its slots. make_dresser assembles the root, its
 * sprite and the controller, while the controller owns the inventory that SlotGridController works
 * on as its grid. equip_item is the gate in front of that inventory.
 */
#include "Objects/DresserController.h"

#include "Level/Houses/HouseFixtures.h"
#include "Objects/GenericInteractionArea.h"
#include "Objects/GenericObject.h"
#include "UI/DresserInventory.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Sprite.h"

namespace qm {

DresserController::DresserController() : SlotGridController("DresserController") {
    inventory_ = add_child(std::make_unique<DresserInventory>());
    // The inventory must exist before the base is given it as its grid.
    set_grid(inventory_);
}

std::unique_ptr<GenericObject> DresserController::make_dresser() {
    auto root = std::make_unique<GenericObject>("Dresser");
    root->set_scene_file(kSceneName);
    root->add_to_group(kGroup);
    root->interactable = true;
    root->important = true;
    // The house places it; its record only carries the slots.
    root->restore_position = false;
    root->set_sprite(root->add_child(HouseFixtures::fixture_sprite(kDresserFrame)));
    auto* controller = root->add_child(std::make_unique<DresserController>());
    // The player's reach is measured around the dresser, not the controller (which has no place).
    root->add_child(controller->remove_child(controller->get_area()));
    return root;
}

void DresserController::register_scene() {
    SceneRegistry::add(kSceneName, [] { return make_dresser(); }, false);
}

bool DresserController::equip_item(const Value& item) {
    const GameUtils* utils = singleton<GameUtils>();
    // Checked before the slots are touched, so a refusal changes nothing. Without GameUtils there
    // is no refusal here.
    if (utils && utils->is_on_temporary_level()) {
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->error();
        return false;
    }
    // A row that is not an object, or has no id, becomes an empty id, and the result then rests on
    // add_slot_item: an empty optional is reported as false, without the error sound from here.
    const std::string id = item.is_object() ? item.value("id", std::string()) : std::string();
    return inventory_->add_slot_item(id).has_value();
}

}  // namespace qm
