/*
 * Registers the chest scene, whose controller builds the lid on the root's own sprite, with frame
 * 0 for closed and frame 1 for open.
 */
#include "Objects/ChestController.h"

#include "Objects/GenericObject.h"
#include "engine/core/SceneRegistry.h"

namespace qm {

void ChestController::register_scene() {
    SceneRegistry::add(
        kSceneName,
        [] {
            auto root = make_root("Chest", kGroup, kClosedFrame);
            auto* controller = root->add_child(std::make_unique<ChestController>());
            controller->build_lid(*root->get_sprite(), kClosedFrame, kOpenFrame);
            return root;
        },
        true);
}

}  // namespace qm
