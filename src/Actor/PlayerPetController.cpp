/*
 * Swaps the pet's global modifier when the id changes and, separately, puts the matching pet scene
 * into the level. spawn_pet reads the stored id, so set_pet_id has to come first. A new pet waits
 * in pending_ until a deferred call adds it to the container.
 */
#include "Actor/PlayerPetController.h"

#include "Actor/Pet.h"
#include "Actor/PetScenes.h"
#include "GlobalModifiers.h"
#include "Utils/Singleton.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"

namespace qm {

void PlayerPetController::set_pet_id(const std::string& id) {
    GlobalModifiers* modifiers = singleton<GlobalModifiers>();
    if (modifiers && !pet_id_.empty()) modifiers->remove_modifier(pet_id_);
    pet_id_ = id;
    if (modifiers && !pet_id_.empty()) modifiers->add_modifier(pet_id_);
}

void PlayerPetController::despawn_current() {
    // The deferred call shares this outer pointer, so emptying the inner one is enough to make it
    // find nothing to add.
    if (pending_ && *pending_) {
        // Not added yet: it goes at once and the end of the frame adds nothing.
        pending_->reset();
    } else if (Pet* pet = current_pet_.get()) {
        pet->despawn();
    }
    pending_.reset();
    current_pet_.reset();
}

void PlayerPetController::spawn_pet() {
    if (pet_id_.empty()) {
        despawn_current();
        return;
    }
    SceneTree* tree = get_tree();
    Node* container = tree ? tree->get_first_node_in_group(kContainerGroup) : nullptr;
    if (!container) {
        // Nowhere to walk: no pet, and none is current.
        despawn_current();
        return;
    }
    auto pet = SceneRegistry::instance_as<Pet>(pet_scenes::scene_for(pet_id_));
    // A scene that cannot be made leaves the present pet where it is, since despawn_current comes
    // later.
    if (!pet) return;
    const Vector2 at = get_global_position() - Vector2{kSpawnLeft, 0.0};
    const auto* container_2d = dynamic_cast<const Node2D*>(container);
    // The position is set before the pet has a parent, so it is converted to the container's own
    // coordinates here.
    pet->set_position(container_2d ? container_2d->to_local(at) : at);
    despawn_current();
    current_pet_ = WeakRef<Pet>(pet.get());
    pending_ = std::make_shared<std::unique_ptr<Pet>>(std::move(pet));
    WeakRef<Node> into(container);
    tree->call_deferred(this, [this, pending = pending_, into] {
        if (!*pending) return;
        if (Node* target = into.get()) target->add_child_node(std::unique_ptr<Node>(pending->release()));
        // A second spawn in the same frame has already replaced pending_; the comparison keeps the
        // first call from clearing the second pet's entry.
        if (pending_ == pending) pending_.reset();
    });
}

}  // namespace qm
