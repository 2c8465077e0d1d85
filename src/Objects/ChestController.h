#pragma once
#include "Objects/ContainerLinkController.h"

namespace qm {

// The chest: plain storage whose grid opens beside the backpack. Its root is a `GenericObject`
// in the group "Chest"; this controller holds the store "Inventory". A drag between the two
// grids always reaches it, open or not.
class ChestController : public ContainerLinkController {
public:
    static constexpr const char* kSceneName = "src/Objects/Chest";
    static constexpr const char* kGroup = "Chest";
    static constexpr int kCells = 32;
    static constexpr int kClosedFrame = 0;
    static constexpr int kOpenFrame = 1;

    ChestController() : ContainerLinkController("ChestController", kCells) {}
    static void register_scene();
};

}  // namespace qm
