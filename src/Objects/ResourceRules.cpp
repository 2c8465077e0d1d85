/*
 * Gives resource objects one stateless place to read skill levels, earn experience, charge stamina
 * and leave drops. Levels, experience and felled counts live in the Storyline singleton, while
 * stamina and group lookups go through GameUtils. Each singleton is looked up anew on every call,
 * and when it is absent reads give zero or null and changes do nothing, so objects also work in a
 * scene without them.
 */
#include "Objects/ResourceRules.h"

#include <cmath>
#include <cstdint>

#include "Level/Storyline.h"
#include "Objects/PickableObject.h"
#include "Utils/Expansions.h"
#include "Utils/GameUtils.h"
#include "Utils/Singleton.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"
#include "engine/tilemap/TileMap.h"

namespace qm {

int ResourceRules::foraging_level() {
    const Storyline* story = singleton<Storyline>();
    return story ? story->get_foraging_level() : 0;
}

int ResourceRules::mining_level() {
    const Storyline* story = singleton<Storyline>();
    return story ? story->get_mining_level() : 0;
}

double ResourceRules::mining_level_part() {
    const Storyline* story = singleton<Storyline>();
    return story ? story->get_mining_level_part() : 0.0;
}

// The sum is clamped, not the amount, so the stored experience stays within the limits of
// clamp_exp whatever is added.
void ResourceRules::add_foraging_exp(double amount) {
    if (Storyline* story = singleton<Storyline>()) story->foraging_exp = Storyline::clamp_exp(story->foraging_exp + amount);
}

void ResourceRules::add_mining_exp(double amount) {
    if (Storyline* story = singleton<Storyline>()) story->mining_exp = Storyline::clamp_exp(story->mining_exp + amount);
}

void ResourceRules::add_trees_destroyed() {
    if (Storyline* story = singleton<Storyline>()) story->set_trees_destroyed(story->trees_destroyed() + 1);
}

void ResourceRules::add_rocks_destroyed() {
    if (Storyline* story = singleton<Storyline>()) story->set_rocks_destroyed(story->rocks_destroyed() + 1);
}

// Only emits the signal with the cost; no stamina value is changed here.
void ResourceRules::charge_stamina(double cost) {
    if (GameUtils* utils = singleton<GameUtils>()) utils->stamina_action.emit(cost);
}

void ResourceRules::roll_surprise_egg(const Vector2& global_position) {
    if (Expansions* expansions = singleton<Expansions>()) expansions->roll_surprise_egg_drop(global_position);
}

Node* ResourceRules::items_container() {
    const GameUtils* utils = singleton<GameUtils>();
    return utils ? utils->get_group_node(kItemsGroup) : nullptr;
}

// The container owns the pickup, and the returned pointer is null when nothing was made. Item,
// count and arrival flags are set before add_child for the same reason as the position. Thrown
// sets dropped, Falling sets dropped_vertical, and Spawned leaves both false.
PickableObject* ResourceRules::drop(const std::string& item_id, const Vector2& global_position, Arrival arrival,
                                    Node* fallback) {
    if (item_id.empty()) return nullptr;
    Node* container = items_container();
    if (!container) container = fallback;
    if (!container) return nullptr;
    std::unique_ptr<PickableObject> pickup = SceneRegistry::instance_as<PickableObject>(PickableObject::kSceneName);
    if (!pickup) return nullptr;
    pickup->item_id = item_id;
    pickup->count = 1;
    pickup->dropped = arrival == Arrival::Thrown;
    pickup->dropped_vertical = arrival == Arrival::Falling;
    // Placed before it joins the container, so its ready step already sees where it fell.
    const auto* container_item = dynamic_cast<const CanvasItem*>(container);
    // A child's position is relative to its parent, so the global point is converted first: in a
    // container shifted by (100, 0), a drop at (130, 20) gets (30, 20).
    pickup->set_position(container_item ? container_item->get_global_transform().xform_inv(global_position)
                                        : global_position);
    return container->add_child(std::move(pickup));
}

Vector2 ResourceRules::splash_position(const Vector2& centre, Random& random) {
    return centre + Vector2(random.randf_range(-kSplashHalfWidth, kSplashHalfWidth),
                            random.randf_range(kSplashAbove, kSplashBelow));
}

// Floor, not a bare cast, keeps cells even across the origin: x = -1 belongs to cell -1, while a
// cast would round it towards 0.
Vector2i ResourceRules::cell_of(const Vector2& global_position) {
    return {static_cast<int>(std::floor(global_position.x / GameUtils::TILE_SIZE)),
            static_cast<int>(std::floor(global_position.y / GameUtils::TILE_SIZE))};
}

// Hashes the cell in unsigned arithmetic, where overflow wraps and negative coordinates are well
// defined. With four looks, cell (0, 0) gives 0 and cell (1, 0) gives 2. Changing a constant
// changes the look of every cell that uses this.
int ResourceRules::look_for_cell(const Vector2i& cell, int looks) {
    if (looks <= 1) return 0;
    const uint32_t h = static_cast<uint32_t>(cell.x) * 73856093u ^ static_cast<uint32_t>(cell.y) * 19349663u;
    return static_cast<int>((h ^ (h >> 13)) % static_cast<uint32_t>(looks));
}

// Does nothing unless the sand group's node is a TileMap. The cell comes from cell_of, so the map
// is expected to share the world's tile grid.
void ResourceRules::restore_sand(const Node2D& object) {
    const GameUtils* utils = singleton<GameUtils>();
    auto* sand = utils ? dynamic_cast<TileMap*>(utils->get_group_node(kSandGroup)) : nullptr;
    if (sand) sand->set_cell(cell_of(object.get_global_position()), kPlainSand);
}

}  // namespace qm
