#include "Actor/PlayerPetController.h"

#include "GlobalModifiers.h"
#include "Utils/Singleton.h"

namespace qm {

void PlayerPetController::set_pet_id(const std::string& id) {
    GlobalModifiers* modifiers = singleton<GlobalModifiers>();
    if (modifiers && !pet_id_.empty()) modifiers->remove_modifier(pet_id_);
    pet_id_ = id;
    if (modifiers && !pet_id_.empty()) modifiers->add_modifier(pet_id_);
}

void PlayerPetController::spawn_pet() {
    // The pet itself walks the island once the pets are here.
}

}  // namespace qm
