#include "Level/FarmAnimalsDebugYard.h"

#include <algorithm>
#include <cstdlib>

#include "GameWorldState.h"
#include "Level/LandTileMap.h"
#include "Level/LevelGenerator.h"
#include "Level/PlayerHouse.h"
#include "Objects/GenericObject.h"
#include "Objects/PlaceableManager.h"
#include "Objects/PlaceableManagerInstancer.h"
#include "Utils/GameUtils.h"
#include "Utils/ItemIds.h"
#include "Utils/Singleton.h"
#include "engine/core/Log.h"
#include "engine/core/ProjectSettings.h"

namespace qm {

bool FarmAnimalsDebugYard::build(LevelGenerator& level) {
    if (!ProjectSettings::is_debug_build() || !ProjectSettings::get_bool(kSetting)) return false;
    const bool coop = build_one(level, ItemIds::chicken_coop_id, kCoopFrom);
    const bool barn = build_one(level, ItemIds::cow_barn_id, kBarnFrom);
    return coop || barn;
}

std::optional<Vector2i> FarmAnimalsDebugYard::free_cell_near(LevelGenerator& level, std::string_view item_id,
                                                             const Vector2i& from) {
    const PlayerHouse* house = level.house();
    const GameWorldState* registry = singleton<GameWorldState>();
    const LandTileMap* land = level.land_map();
    if (!house || !registry || !land) return std::nullopt;
    const Vector2i home = GameWorldState::world_to_map(house->get_global_position());
    const std::vector<Vector2i> further = PlaceableManagerInstancer::extended_cells(item_id);
    const PlaceableManager* manager = level.placeable_manager();
    auto is_free = [&](const Vector2i& cell) {
        if (land->get_cell(cell) != LandTileMap::kLand || registry->get_object(cell)) return false;
        return !manager || std::find(manager->house_cells.begin(), manager->house_cells.end(), cell) == manager->house_cells.end();
    };
    // Ring by ring round the first guess.
    for (int reach = 0; reach <= kSearchReach; ++reach) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != reach) continue;
                const Vector2i cell = home + from + Vector2i{dx, dy};
                bool fits = is_free(cell);
                for (const Vector2i& part : further) fits = fits && is_free(cell + part);
                if (fits) return cell;
            }
        }
    }
    return std::nullopt;
}

bool FarmAnimalsDebugYard::build_one(LevelGenerator& level, std::string_view item_id, const Vector2i& from) {
    PlaceableManager* manager = level.placeable_manager();
    GameWorldState* registry = singleton<GameWorldState>();
    const std::optional<Vector2i> cell = free_cell_near(level, item_id, from);
    if (!manager || !registry || !cell) {
        Log::print("farm animals: no free place for " + std::string(item_id) + " by the house");
        return false;
    }
    std::unique_ptr<Node> made = manager->instancer()->create_instance(item_id);
    auto* placed = dynamic_cast<Node2D*>(made.get());
    if (!placed) return false;
    const double tile = GameUtils::TILE_SIZE;
    placed->set_position(Vector2{cell->x * tile, cell->y * tile} + Vector2{tile / 2.0, tile / 2.0} -
                         manager->instancer()->obj_offset(item_id));
    Node* added = manager->objects()->add_child(std::move(made));
    registry->add_object(GameWorldState::world_to_map(dynamic_cast<Node2D*>(added)->get_global_position()), added);
    return true;
}

}  // namespace qm
