/*
 * Builds the well scene and turns an interaction with it into a water refill. The registered
 * factory assembles a GenericObject with the sprite, the rim shape and the controller as children.
 * Once ready, the controller connects to its parent's interact signal, and an interaction hands
 * the well's global position to the player's interaction area.
 */
#include "Objects/WellController.h"

#include <memory>

#include "Actor/PlayerInteractionArea.h"
#include "Objects/GenericObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

void WellController::register_scene() {
    SceneRegistry::add(
        kSceneName,
        [] {
            auto root = std::make_unique<GenericObject>("Well");
            root->add_to_group(kGroup);
            root->interactable = true;
            // The cell and its left and right neighbours.
            root->extended = {{-1, 0}, {1, 0}};
            auto* sprite = root->add_child(std::make_unique<Sprite>("Sprite"));
            sprite->set_texture(TextureCache::instance().get(kSheet));
            sprite->set_centered(false);
            // With centring off, the texture's point (24, 36) falls on the object's origin.
            sprite->set_offset({-kAnchorX, -kAnchorY});
            auto* rim = root->add_child(
                std::make_unique<CollisionShape>("CollisionShape", Shape2D::rectangle({kRimHalfWidth, kRimHalfDepth})));
            // Half the depth is 5 and the offset 2, so the rim reaches from y -3 to 7.
            rim->set_position({0.0, kRimOffsetY});
            // Must be a direct child of the GenericObject: root() looks no further than the
            // parent.
            root->add_child(std::make_unique<WellController>());
            return root;
        },
        true);
}

GenericObject* WellController::root() const { return dynamic_cast<GenericObject*>(get_parent()); }

void WellController::_ready() {
    if (GenericObject* well = root()) well->interact.connect(this, [this] { _on_Well_interact(); });
}

void WellController::_on_Well_interact() { refill_water(); }

void WellController::refill_water() {
    const GenericObject* well = root();
    SceneTree* tree = get_tree();
    if (!well || !tree) return;
    if (auto* area = dynamic_cast<PlayerInteractionArea*>(tree->get_first_node_in_group(PlayerInteractionArea::kGroup))) {
        area->refill_water(well->get_global_position());
    }
}

}  // namespace qm
