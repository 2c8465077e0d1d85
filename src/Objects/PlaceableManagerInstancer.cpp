/*
 * Turns a construction item's id into its scene, offsets, scale, capsule and further cells by
 * looking its row up again on each call. Nothing is kept between calls, so a temporary instance
 * answers as well as the node in the tree. The sheet region is the exception and comes from
 * SheetLayout. create_instance depends on the scene registry, which register_plain_scenes fills up
 * from the same rows.
 */
#include "Objects/PlaceableManagerInstancer.h"

#include "Objects/PlainConstructionController.h"
#include "Utils/ItemIds.h"
#include "Utils/SheetLayout.h"
#include "GameWorldState.h"
#include "engine/core/SceneRegistry.h"

namespace qm {

namespace {
using ConstructionCatalogue::row;
using ConstructionCatalogue::Row;
}  // namespace

std::string PlaceableManagerInstancer::scene_name(std::string_view item_id) {
    const Row* r = row(item_id);
    // A row may exist without a scene, and both cases give the empty name that create_instance
    // turns into null.
    if (!r || r->scene.empty()) return {};
    return std::string(kScenePrefix) + std::string(r->scene);
}

std::unique_ptr<Node> PlaceableManagerInstancer::create_instance(std::string_view item_id) const {
    const std::string name = scene_name(item_id);
    if (name.empty()) return nullptr;
    std::unique_ptr<Node> node = SceneRegistry::instance(name);
    // The bridge keeps its own record and gives its items back itself.
    if (node && item_id != ItemIds::wood_bridge_id) node->set_meta(GameWorldState::kConstructionMeta, std::string(item_id));
    return node;
}

Vector2 PlaceableManagerInstancer::obj_offset(std::string_view item_id) const {
    const Row* r = row(item_id);
    return r ? r->placed_offset : Vector2{};
}

Vector2 PlaceableManagerInstancer::construction_offset(std::string_view item_id) const {
    const Row* r = row(item_id);
    return r ? r->preview_offset : Vector2{};
}

Vector2 PlaceableManagerInstancer::construction_scale(std::string_view item_id) const {
    const Row* r = row(item_id);
    // The fallback is full scale, not the zero vector of the offsets, which would shrink the
    // picture to nothing.
    return r ? r->preview_scale : ConstructionCatalogue::kFullScale;
}

std::optional<Rect2> PlaceableManagerInstancer::construction_region(std::string_view item_id) const {
    const SheetLayout::Region* region = SheetLayout::construction_region(item_id);
    if (!region) return std::nullopt;
    return Rect2{Vector2{static_cast<double>(region->x), static_cast<double>(region->y)},
                 Vector2{static_cast<double>(region->width), static_cast<double>(region->height)}};
}

std::optional<PlaceableManagerInstancer::Capsule> PlaceableManagerInstancer::construction_collision(
    std::string_view item_id) const {
    const Row* r = row(item_id);
    if (!r || !r->capsule) return std::nullopt;
    return *r->capsule;
}

std::vector<Vector2i> PlaceableManagerInstancer::extended_cells(std::string_view item_id) {
    const Row* r = row(item_id);
    if (!r) return {};
    // The two pointers form a range, so the caller gets its own copy; a count of 0 gives an empty
    // list.
    return {r->extended.offsets, r->extended.offsets + r->extended.count};
}

void PlaceableManagerInstancer::register_plain_scenes() {
    for (const Row& r : ConstructionCatalogue::ROWS) {
        if (r.scene.empty()) continue;
        const std::string name = std::string(kScenePrefix) + std::string(r.scene);
        // Keeps scenes that have their own registration. When several rows share a scene, the
        // first one registers it and its id becomes the default picture.
        if (SceneRegistry::has(name)) continue;
        PlainConstructionController::register_scene(name, std::string(r.scene), r.id);
    }
}

}  // namespace qm
