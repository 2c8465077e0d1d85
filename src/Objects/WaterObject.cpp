/*
 * Builds an ocean object that sits on no collision layer and leaves its look and motion to a child
 * presentation controller, which it owns as a node and keeps a plain pointer to.
 */
#include "Objects/WaterObject.h"

#include "Objects/WaterObjectPresentationController.h"
#include "engine/core/SceneRegistry.h"

namespace qm {

WaterObject::WaterObject() : GenericObject("WaterObject") {
    add_to_group(kGroup);
    set_scene_file(kSceneName);
    // Floating things block nothing.
    set_collision_layer(0);
    controller_ = add_child(std::make_unique<WaterObjectPresentationController>());
}

void WaterObject::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<WaterObject>(); }, true);
}

}  // namespace qm
