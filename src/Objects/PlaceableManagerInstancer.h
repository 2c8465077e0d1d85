#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Objects/ConstructionCatalogue.h"
#include "engine/core/Node.h"
#include "engine/core/Rect2.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector2i.h"

namespace qm {

// The construction catalogue, the placement manager's child "Instancer": the scene a
// construction item becomes and how it and its preview sit on the grid, answered from the one
// table of ConstructionCatalogue.h; an id without a row takes the defaults.
class PlaceableManagerInstancer : public Node {
public:
    using Capsule = ConstructionCatalogue::Capsule;
    using Row = ConstructionCatalogue::Row;

    static constexpr const char* kScenePrefix = ConstructionCatalogue::SCENE_PREFIX;

    PlaceableManagerInstancer() : Node("Instancer") {}

    // "src/Objects/<Name>" of the id's scene, or "" without one.
    static std::string scene_name(std::string_view item_id);

    // A new instance of the id's scene, not yet in the tree, carrying "construction_id" (the
    // bridge excepted); null for an id without a scene or whose scene is not registered.
    std::unique_ptr<Node> create_instance(std::string_view item_id) const;
    Vector2 obj_offset(std::string_view item_id) const;
    Vector2 construction_offset(std::string_view item_id) const;
    Vector2 construction_scale(std::string_view item_id) const;
    std::optional<Rect2> construction_region(std::string_view item_id) const;
    std::optional<Capsule> construction_collision(std::string_view item_id) const;
    static std::vector<Vector2i> extended_cells(std::string_view item_id);

    // Registers a plain construction scene (its picture, its body, "construction_id") for every
    // catalogue scene that nothing registered yet. Called after every other scene is known.
    static void register_plain_scenes();
};

}  // namespace qm
