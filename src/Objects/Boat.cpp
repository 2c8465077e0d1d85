#include "Objects/Boat.h"

#include "Objects/BoatController.h"
#include "Utils/GameUtils.h"
#include "engine/core/SceneRegistry.h"
#include "engine/physics/CollisionShape.h"
#include "engine/render/VisibilityNotifier2D.h"

namespace qm {

namespace {
// The hull reaches three cells right and two rows down from the landing cell's centre.
constexpr Rect2 kNotifierRect{-16.0, -24.0, 80.0, 64.0};
}  // namespace

Boat::Boat() : GenericObject("Boat") {
    add_to_group(kGroup);
    set_scene_file(kSceneName);
    get_notifier()->set_rect(kNotifierRect);
    // The rails hold only a body aboard (the bridges bit), never one walking on the island.
    set_collision_layer(1u << GameUtils::BRIDGES_BIT);
    using C = BoatController;
    const struct {
        const char* name;
        Vector2 a;
        Vector2 b;
    } rails[] = {
        {"RailLeft", {C::kRailLeft, C::kRailTop}, {C::kRailLeft, C::kRailStern}},
        {"RailRight", {C::kRailRight, C::kRailTop}, {C::kRailRight, C::kRailStern}},
        {"RailStern", {C::kRailLeft, C::kRailStern}, {C::kRailRight, C::kRailStern}},
    };
    for (const auto& rail : rails) add_child(std::make_unique<CollisionShape>(rail.name, Shape2D::segment(rail.a, rail.b)));
    controller_ = add_child(std::make_unique<BoatController>());
}

void Boat::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<Boat>(); }, true);
}

}  // namespace qm
