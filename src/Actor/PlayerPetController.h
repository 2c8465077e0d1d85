#pragma once
#include <string>

#include "engine/core/Node2D.h"

namespace qm {

// Which pet the player keeps: its id brings the pet's global modifier. Showing the pet on the
// island comes with the pets.
class PlayerPetController : public Node2D {
public:
    PlayerPetController() : Node2D("PetController") {}

    const std::string& get_pet_id() const { return pet_id_; }
    // Takes the old pet's modifier away and gives the new one's.
    void set_pet_id(const std::string& id);
    void spawn_pet();

private:
    std::string pet_id_;
};

}  // namespace qm
