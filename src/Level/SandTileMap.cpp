/*
 * Turns diggable sand into tilled sand under the hoe, and can take a cell out of the sand
 * altogether. A stroke maps the hit point to a cell, pays its experience and stamina, and drops
 * its clay and sand burst into the level's item container. The tile changes last, and that change
 * keeps a second stroke on the same cell from paying again.
 */
#include "Level/SandTileMap.h"

#include <memory>

#include "Effects/SandCrush.h"
#include "Level/FarmWork.h"
#include "Level/LevelTileSets.h"
#include "Objects/PickableObject.h"
#include "Utils/Expansions.h"
#include "Utils/GameUtils.h"
#include "Utils/ItemIds.h"
#include "Utils/Singleton.h"
#include "engine/core/Random.h"
#include "engine/core/SceneRegistry.h"

namespace qm {

SandTileMap::SandTileMap() : TileMap(kNodeName) {
    add_to_group(kGroup);
    set_tileset(LevelTileSets::sand());
    set_collision_layer(0);
}

void SandTileMap::_on_Player_hoe_ground(const Vector2& hit) {
    const Vector2i cell = farm_work::to_cell(hit);
    if (!is_diggable(cell)) return;
    farm_work::add_farming_exp(kTillExp);
    farm_work::spend_stamina(GameUtils::HOE_STAMINA_COST);
    Random& random = farm_work::generator(this->random);
    const Vector2 centre = farm_work::cell_centre(cell);
    Node* container = farm_work::first_in_group(*this, "LevelItemsContainer");
    // The draw is made even without a container; 0 to 9 out of 0 to 99 passes, hence 10 percent.
    if (random.randi_range(0, 99) < clay_base_chance && container) {
        const Vector2 at = centre + Vector2{random.randf_range(-kClaySpread, kClaySpread),
                                            random.randf_range(-kClaySpread, kClaySpread)};
        if (auto clay = SceneRegistry::instance_as<PickableObject>(PickableObject::kSceneName)) {
            clay->item_id = ItemIds::clay_id;
            clay->dropped_vertical = true;
            farm_work::add_at(*container, std::move(clay), at);
        }
    }
    if (container) {
        if (auto crush = SceneRegistry::instance_as<SandCrush>(SandCrush::kSceneName)) {
            crush->set_emitting(true);
            farm_work::add_at(*container, std::move(crush), centre);
        }
    }
    if (Expansions* expansions = singleton<Expansions>()) expansions->roll_surprise_egg_drop(centre);
    // Set before the signal, so a listener asking is_tilled for this cell already gets true.
    set_cell(cell, kTilled);
    hoe_cell.emit(cell);
    update_bitmask_area(cell);
}

void SandTileMap::remove_sand(const Vector2i& cell) {
    // Afterwards is_tilled and is_diggable are both false, so the hoe ignores the cell.
    set_cell(cell, kNoSand);
    update_bitmask_area(cell);
}

}  // namespace qm
