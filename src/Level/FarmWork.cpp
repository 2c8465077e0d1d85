/*
 * Small stateless helpers for farm nodes: rewards and costs go out through singletons, and
 * positions are converted between cells, pixels and a container's local space. When a singleton or
 * the tree is missing, the helpers that need it do nothing or return null.
 */
#include "Level/FarmWork.h"

#include <cmath>

#include "Level/LevelGenerator.h"
#include "Level/Storyline.h"
#include "Utils/RecordReader.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/core/Random.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"

namespace qm::farm_work {

void add_farming_exp(double amount) {
    if (Storyline* story = singleton<Storyline>()) story->farming_exp = Storyline::clamp_exp(story->farming_exp + amount);
}

void spend_stamina(double cost) {
    if (GameUtils* utils = singleton<GameUtils>()) utils->stamina_action.emit(cost);
}

Vector2i to_cell(const Vector2& cell) {
    // Floor matters left of and above the origin: -0.5 becomes -1, where a plain cast would give
    // 0.
    return {static_cast<int>(std::floor(cell.x)), static_cast<int>(std::floor(cell.y))};
}

Vector2 cell_origin(const Vector2i& cell) {
    return Vector2{static_cast<double>(cell.x), static_cast<double>(cell.y)} * GameUtils::TILE_SIZE;
}

Vector2 cell_centre(const Vector2i& cell) { return cell_origin(cell) + GameUtils::HALF_TILE; }

Node* first_in_group(const Node& node, const char* group) {
    SceneTree* tree = node.get_tree();
    return tree ? tree->get_first_node_in_group(group) : nullptr;
}

void load_position(Node2D& node, const Value& data) {
    constexpr double kMaxPixel = static_cast<double>(LevelGenerator::kMaxCellCoordinate) * GameUtils::TILE_SIZE;
    // A missing or out-of-range position leaves the node where it is.
    if (const std::optional<Vector2> p = record::get_vector2(data, "global_position", kMaxPixel)) {
        node.set_global_position(*p);
    }
}

Node* add_at(Node& container, std::unique_ptr<Node2D> node, const Vector2& global_position) {
    const auto* item = dynamic_cast<const CanvasItem*>(&container);
    // Children are placed in local space, so the global point goes through the container's inverse
    // transform. A container that is no CanvasItem has no transform, and the point is used
    // unchanged.
    node->set_position(item ? item->get_global_transform().xform_inv(global_position) : global_position);
    return container.add_child(std::move(node));
}

Random& generator(Random* own) { return own ? *own : Random::global(); }

}  // namespace qm::farm_work
