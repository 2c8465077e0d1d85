#pragma once
#include "Objects/SlotGridController.h"
#include "engine/core/Value.h"

namespace qm {

class DresserInventory;
class GenericObject;

// The house's dresser: its menu is the four equipment slots over the backpack (head, body,
// weapon, pet). The slots live in the root's metadata.
class DresserController : public SlotGridController {
public:
    static constexpr const char* kSceneName = "src/Objects/Dresser";
    static constexpr const char* kGroup = "Dresser";
    static constexpr int kDresserFrame = 5;

    DresserController();
    static void register_scene();
    static std::unique_ptr<GenericObject> make_dresser();

    // Equips the row's "id" from the backpack; refused with the error cue on a temporary island.
    bool equip_item(const Value& item);

    DresserInventory* get_inventory() const { return inventory_; }

private:
    DresserInventory* inventory_ = nullptr;
};

}  // namespace qm
