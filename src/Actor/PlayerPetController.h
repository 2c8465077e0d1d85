#pragma once
#include <memory>
#include <string>

#include "engine/core/Node2D.h"
#include "engine/core/WeakRef.h"

namespace qm {

class Pet;

// Which pet the player wears and the pet itself on the island: the id brings the pet's
// global modifier (whether or not the pet is in the level), and `spawn_pet` places the pet's
// scene beside the player, sending the old one away.
class PlayerPetController : public Node2D {
public:
    static constexpr double kSpawnLeft = 10.0;
    static constexpr const char* kContainerGroup = "LevelItemsContainer";

    PlayerPetController() : Node2D("PetController") {}

    const std::string& get_pet_id() const { return pet_id_; }
    // Takes the old pet's modifier away and gives the new one's (the same id again shows its
    // notice again).
    void set_pet_id(const std::string& id);
    void spawn_pet();
    // The pet in the level now (null when none, or when it has gone).
    Pet* get_current_pet() const { return current_pet_.get(); }

private:
    // Sends the current pet away: one still waiting to be added is dropped at once.
    void despawn_current();

    std::string pet_id_;
    WeakRef<Pet> current_pet_;
    // The pet made this frame, until the end of the frame adds it.
    std::shared_ptr<std::unique_ptr<Pet>> pending_;
};

}  // namespace qm
