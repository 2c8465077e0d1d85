#include "Objects/BridgeBuildingArea.h"

#include "Utils/GameUtils.h"
#include "engine/physics/CollisionShape.h"

namespace qm {

namespace {
// A cell's worth, a little inside its edges.
constexpr double kHalfExtent = 6.0;
}  // namespace

BridgeBuildingArea::BridgeBuildingArea() : Area("BuildingArea") {
    add_to_group(kGroup);
    // Only the placement check looks for it; it looks for nothing itself.
    set_collision_layer(1u << GameUtils::CONSTRUCTIONS_BIT);
    set_collision_mask(0);
    set_monitoring(false);
    add_child(std::make_unique<CollisionShape>("CollisionShape", Shape2D::rectangle({kHalfExtent, kHalfExtent})));
}

void BridgeBuildingArea::set_open(bool on) {
    set_monitorable(on);
    if (auto* shape = dynamic_cast<CollisionShape*>(get_node("CollisionShape"))) shape->set_disabled(!on);
}

}  // namespace qm
