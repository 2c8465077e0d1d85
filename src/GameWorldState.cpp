/*
 * Maps grid cells to the objects on them and settles who stays when two claim one cell.
 * Registration runs through register_cell, which may call force_destruct_object on either side,
 * and collect_objects feeds that same path after emptying the map. Moves bypass the rule and
 * overwrite whatever was entered. The map and the list of destroyed objects hold weak references,
 * so a lookup has to be ready for null.
 */
#include "GameWorldState.h"

#include <algorithm>

#include "Utils/CellObject.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/core/Node2D.h"
#include "engine/core/SceneTree.h"

namespace qm {

namespace {

bool is_important(Node* obj) {
    const auto* cell_object = dynamic_cast<const CellObject*>(obj);
    return cell_object && cell_object->is_important();
}

// Returns a reference, so the empty list used for other nodes is static and outlives the call.
const std::vector<Vector2i>& extended_of(Node* obj) {
    static const std::vector<Vector2i> kNone;
    const auto* cell_object = dynamic_cast<const CellObject*>(obj);
    return cell_object ? cell_object->get_extended() : kNone;
}

}  // namespace

Vector2i GameWorldState::world_to_map(const Vector2& pos) {
    // Flooring, not truncating, keeps cells even across zero: half a tile left of the origin is
    // cell -1, not 0.
    return Vector2i::floored(pos / static_cast<double>(GameUtils::TILE_SIZE));
}

bool GameWorldState::register_cell(const Vector2i& cell, Node* obj) {
    Node* there = get_object(cell);
    // An object met again on its own cell is no conflict.
    if (there && there != obj) {
        // When both are important the one already there wins, since it is tested first.
        if (is_important(there)) {
            force_destruct_object(cell, obj);
            return false;
        }
        if (is_important(obj)) force_destruct_object(cell, there);
    }
    objects_map_[cell] = WeakRef<Node>(obj);
    return true;
}

void GameWorldState::add_object(const Vector2i& cell, Node* obj, bool check_extended) {
    if (!obj || !register_cell(cell, obj) || !check_extended) return;
    for (const Vector2i& offset : extended_of(obj)) {
        if (!register_cell(cell + offset, obj)) return;
    }
}

Node* GameWorldState::get_object(const Vector2i& cell) const {
    const auto it = objects_map_.find(cell);
    return it == objects_map_.end() ? nullptr : it->second.get();
}

void GameWorldState::register_covered(const Vector2i& cell, Node* obj) {
    objects_map_[cell] = WeakRef<Node>(obj);
    for (const Vector2i& offset : extended_of(obj)) objects_map_[cell + offset] = WeakRef<Node>(obj);
}

void GameWorldState::move_object(const Vector2i& from, const Vector2i& to, Node* obj) {
    Node* there = get_object(from);
    if (!there || !obj) return;
    if (there == obj) {
        // Old cells go before new ones are entered, as the two can overlap: an object with offset
        // (1, 0) moved from (3, 2) to (4, 2) covers (4, 2) both times, and erasing last would lose
        // it.
        objects_map_.erase(from);
        for (const Vector2i& offset : extended_of(obj)) objects_map_.erase(from + offset);
    }
    // An object registered off the cell it was moved from keeps those entries until the next
    // rebuild; it is found on its new cells at once.
    register_covered(to, obj);
}

void GameWorldState::force_destruct_object(const Vector2i& cell, Node* obj) {
    auto* cell_object = dynamic_cast<CellObject*>(obj);
    if (!cell_object) return;
    std::erase_if(destroyed_, [](const WeakRef<Node>& ref) { return !ref.is_valid(); });
    if (std::any_of(destroyed_.begin(), destroyed_.end(), [obj](const WeakRef<Node>& ref) { return ref.get() == obj; })) {
        return;
    }
    // Listed before the destruction, so a further call for the same object, from another of its
    // cells or from within force_destruct, returns above.
    destroyed_.emplace_back(obj);
    // Read before it goes: destruction may free it.
    const Value construction = obj->get_meta(kConstructionMeta);
    cell_object->force_destruct();
    if (!construction.is_string() || construction.get<std::string>().empty()) return;
    if (GameUtils* utils = singleton<GameUtils>()) {
        const Vector2 centre = cell.to_vector2() * static_cast<double>(GameUtils::TILE_SIZE) + GameUtils::HALF_TILE;
        utils->drop_item(construction.get<std::string>(), GameUtils::randv_in_square(centre, kGiveBackSpread));
    }
}

void GameWorldState::clear_objects() {
    objects_map_.clear();
    std::erase_if(destroyed_, [](const WeakRef<Node>& ref) { return !ref.is_valid(); });
}

void GameWorldState::collect_objects() {
    clear_objects();
    SceneTree* tree = get_tree() ? get_tree() : SceneTree::current();
    if (!tree) return;
    // Members freed by a destruction on the way are skipped.
    tree->call_group(kObjectsGroup, [this](Node* node) {
        const auto* placed = dynamic_cast<const Node2D*>(node);
        // An object already on its way out must not claim a cell against a live one.
        if (!placed || node->is_queued_for_deletion()) return;
        const auto* cell_object = dynamic_cast<const CellObject*>(node);
        const Vector2 shifted = cell_object ? cell_object->get_shifted() : Vector2();
        add_object(world_to_map(placed->get_global_position() + shifted), node);
    });
}

}  // namespace qm
