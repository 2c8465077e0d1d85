/*
 * Keeps two views of the farm ground in step: the nodes under three containers, and the cell sets
 * `plants` and `bumps` that answer whether a cell is taken. Hoe strokes, planting and the house
 * sweep update the sets along with the nodes, and after a load the sets are rebuilt from the
 * nodes' positions. The sand map decides which cells are tilled; until it is set, hoeing and
 * planting do nothing.
 */
#include "Level/PlantsManager.h"

#include <memory>

#include "Actor/Player.h"
#include "Data/ItemsDb.h"
#include "Level/FarmWork.h"
#include "Level/SandTileMap.h"
#include "Level/SandWateredTileMap.h"
#include "Objects/Bump.h"
#include "Objects/PickableObject.h"
#include "Objects/Plant.h"
#include "Objects/Seedling.h"
#include "Utils/Expansions.h"
#include "Utils/GameUtils.h"
#include "Utils/RecordReader.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/SaveState.h"
#include "Utils/Singleton.h"
#include "GameWorldState.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/core/ValueText.h"
#include "engine/input/Input.h"
#include "engine/render/Camera2D.h"

namespace qm {

namespace {

// The record of an inventory row: its own "info", else the item's record.
const Value* item_record(const Value& item) {
    if (!item.is_object()) return nullptr;
    if (item.contains("info") && item["info"].is_object()) return &item["info"];
    const ItemsDb* db = singleton<ItemsDb>();
    const Value* id = item.contains("id") ? &item["id"] : nullptr;
    // Without a database or a string id the result is null, which callers take as nothing to
    // plant. The pointer leads into the row or the database, so it must not outlive them.
    return db && id && id->is_string() ? db->find(ItemsDb::ITEMS, id->get<std::string>()) : nullptr;
}

// Lets the use and drag handlers drop items with neither field, or with both empty, before a
// position is worked out.
bool plants_something(const Value* record) {
    return record && (!record::get_string(*record, "plant", "").empty() ||
                      !record::get_string(*record, "seedling", "").empty());
}

}  // namespace

PlantsManager::PlantsManager() : YSort(kNodeName) {
    set_scene_file(kSceneName);
    add_to_group(kGroup);
    add_to_group(SaveState::kPersistGroup);
    // add_child takes ownership and returns the raw pointer, kept so the containers need no lookup
    // by name.
    plants_node_ = add_child(std::make_unique<YSort>("Plants"));
    bumps_node_ = add_child(std::make_unique<YSort>("Bumps"));
    objects_node_ = add_child(std::make_unique<YSort>("Objects"));
}

void PlantsManager::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<PlantsManager>(); });
}

void PlantsManager::set_sand_tilemap(SandTileMap* sand) { sand_ = sand; }

Vector2i PlantsManager::cell_of(const Vector2& position) const { return GameWorldState::world_to_map(position); }

bool PlantsManager::can_plant_seed(const Vector2i& cell) const {
    const SandTileMap* sand = sand_.get();
    return sand && sand->is_tilled(cell);
}

// Scans the children in order and compares the cell under each one's global position. A node
// queued for deletion still hangs in the container, so it is skipped; otherwise a crop removed
// earlier in the frame would be found again.
Node2D* PlantsManager::find_on_cell(const Node2D* container, const Vector2i& cell) const {
    for (size_t i = 0; i < container->get_child_count(); ++i) {
        auto* child = dynamic_cast<Node2D*>(container->get_child(i));
        if (child && !child->is_queued_for_deletion() && cell_of(child->get_global_position()) == cell) return child;
    }
    return nullptr;
}

Node2D* PlantsManager::find_plant(const Vector2i& cell) const { return find_on_cell(plants_node_, cell); }

Node2D* PlantsManager::find_bump(const Vector2i& cell) const { return find_on_cell(bumps_node_, cell); }

void PlantsManager::remove_bump(const Vector2i& cell) {
    if (!is_cell_bumped(cell)) return;
    Node2D* bump = find_bump(cell);
    if (!bump) return;
    // The node goes later, but the cell is forgotten now, so is_cell_bumped answers false for the
    // rest of this frame.
    bump->queue_free();
    bumps.erase(cell);
}

void PlantsManager::erase_plant(const Vector2& position) {
    const Vector2i cell = cell_of(position);
    // Only the cell and its mound are dealt with here; the crop's node is not freed.
    plants.erase(cell);
    remove_bump(cell);
}

void PlantsManager::raise_bump(const Vector2i& cell) {
    auto bump = SceneRegistry::instance_as<Bump>(Bump::kSceneName);
    // Experience, stamina and the cell's mark all come after this check, so a mound that could not
    // be made costs nothing and leaves no mark.
    if (!bump) return;
    farm_work::add_at(*bumps_node_, std::move(bump), farm_work::cell_origin(cell) + kBumpOffset);
    farm_work::add_farming_exp(kMoundExp);
    farm_work::spend_stamina(GameUtils::HOE_STAMINA_COST);
    bumps.insert(cell);
}

void PlantsManager::harvest_plant(Node2D* node, const Vector2i& cell) {
    auto* plant = dynamic_cast<Plant*>(node);
    // A crop that is not ripe stays as it is. The hoe handler returns after this call either way,
    // so the stroke neither raises nor levels a mound under it.
    if (!plant || !plant->has_record() || !plant->harvestable) return;
    // Read first because the pickup and the egg roll still need it after harvest() has run.
    const Vector2 at = plant->get_global_position();
    const std::string produce = plant->harvest();
    // With no pickup scene or an empty id nothing is dropped, yet the stamina is still spent and
    // the cell cleared.
    if (auto pickup = SceneRegistry::instance_as<PickableObject>(PickableObject::kSceneName); pickup && !produce.empty()) {
        pickup->item_id = produce;
        pickup->dropped = true;
        // The offset is added to the crop's own position, not the cell's corner: a crop at (103,
        // 56) drops its produce at (87, 60).
        farm_work::add_at(*objects_node_, std::move(pickup), at + kProduceOffset);
    }
    farm_work::spend_stamina(GameUtils::HOE_STAMINA_COST);
    plants.erase(cell);
    remove_bump(cell);
    if (Expansions* expansions = singleton<Expansions>()) expansions->roll_surprise_egg_drop(at);
}

void PlantsManager::_on_Player_hoe_ground(const Vector2& hit) {
    const Vector2i cell = farm_work::to_cell(hit);
    if (!can_plant_seed(cell)) return;
    // The crop is tested before the mound because a cell can hold both: plant_at_position does not
    // mind a mound. In the other order a stroke at a ripe crop would level its mound instead of
    // harvesting it.
    if (is_cell_planted(cell)) {
        if (Node2D* plant = find_plant(cell)) harvest_plant(plant, cell);
        return;
    }
    if (is_cell_bumped(cell)) {
        const auto* player = dynamic_cast<const Player*>(farm_work::first_in_group(*this, Player::kGroup));
        // An improved action still harvests and raises mounds, but it leaves standing ones alone.
        // When no player is found, the mound is levelled as usual.
        if (player && player->is_in_improved_action()) return;
        remove_bump(cell);
        // A frame later, so the sand map still sees the cell tilled during this stroke.
        if (SceneTree* tree = get_tree()) {
            tree->call_deferred(this, [this, cell] {
                SandTileMap* sand = sand_.get();
                // Checked again, since the sand map or the cell may have changed between the
                // stroke and this call.
                if (!sand || !sand->is_tilled(cell)) return;
                sand->set_cell(cell, SandTileMap::kDiggable);
                sand->update_bitmask_area(cell);
            });
        }
        return;
    }
    raise_bump(cell);
}

void PlantsManager::plant_at_position(const Value& item, const Vector2& position) {
    SandTileMap* sand = sand_.get();
    if (!sand) return;
    // This cell comes from the sand map's own space, while rebuild_cells uses cell_of. Both must
    // give the same cell for a spot, or `plants` would differ after a load.
    const Vector2i cell = sand->world_to_map(sand->to_local(position));
    if (!sand->is_tilled(cell) || is_cell_planted(cell)) return;
    const Value* record = item_record(item);
    if (!record) return;
    const std::string plant_id = record::get_string(*record, "plant", "");
    const std::string seedling_id = record::get_string(*record, "seedling", "");
    std::unique_ptr<FarmPlant> made;
    // A record that names both is planted as a sapling. The id is set while the node is still
    // outside the tree.
    if (!seedling_id.empty()) {
        auto seedling = SceneRegistry::instance_as<Seedling>(Seedling::kSceneName);
        if (seedling) seedling->seedling_id = seedling_id;
        made = std::move(seedling);
    } else if (!plant_id.empty()) {
        auto plant = SceneRegistry::instance_as<Plant>(Plant::kSceneName);
        if (plant) plant->plant_id = plant_id;
        made = std::move(plant);
    }
    // Null when the record names neither kind or the scene is not registered. The sound, the
    // experience and item_used all follow this line, so a failed planting does not use up the
    // item.
    if (!made) return;
    if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->plant();
    farm_work::add_farming_exp(kPlantingExp);
    farm_work::add_at(*plants_node_, std::move(made), farm_work::cell_origin(cell) + kPlantOffset);
    plants.insert(cell);
    // Emitted last, so listeners find the crop placed and its cell marked.
    item_used.emit(item);
}

bool PlantsManager::is_watered(const Vector2i& cell) const {
    const auto* watered = dynamic_cast<const SandWateredTileMap*>(farm_work::first_in_group(*this, SandWateredTileMap::kGroup));
    // With no watered map in the tree every cell counts as dry.
    return watered && watered->is_wet(cell);
}

PlantsManager::UngrownPlant PlantsManager::pick_ungrown_plant() const {
    for (size_t i = 0; i < plants_node_->get_child_count(); ++i) {
        auto* plant = dynamic_cast<FarmPlant*>(plants_node_->get_child(i));
        if (plant && !plant->is_queued_for_deletion() && !plant->is_grown()) {
            return {plant, cell_of(plant->get_global_position())};
        }
    }
    // The cell is then (0, 0), which can also be a real cell, so callers must test the plant
    // pointer.
    return {};
}

std::optional<Vector2i> PlantsManager::pick_unwatered_spot() const {
    for (size_t i = 0; i < plants_node_->get_child_count(); ++i) {
        auto* plant = dynamic_cast<FarmPlant*>(plants_node_->get_child(i));
        if (!plant || plant->is_queued_for_deletion() || plant->is_grown()) continue;
        const Vector2i cell = cell_of(plant->get_global_position());
        if (!is_watered(cell)) return cell;
    }
    return std::nullopt;
}

// Returns at most one item id per planted cell, for the caller to hand on. A cell listed twice
// gives its item once, since the first visit takes it out of `plants`.
std::vector<std::string> PlantsManager::sweep_house_territory(const std::vector<Vector2i>& cells) {
    std::vector<std::string> swept;
    for (const Vector2i& cell : cells) {
        if (is_cell_planted(cell)) {
            if (auto* plant = dynamic_cast<FarmPlant*>(find_plant(cell))) {
                std::string item;
                // A ripe crop is harvested as under the hoe, but its produce is returned instead
                // of dropped, with no stamina spent and no egg roll.
                if (plant->has_record() && plant->harvestable && dynamic_cast<Plant*>(plant)) {
                    item = plant->harvest();
                } else {
                    // A crop without a record gives nothing back but is still removed.
                    item = plant->has_record() ? plant->get_return_item() : std::string();
                    plant->queue_free();
                }
                if (!item.empty()) swept.push_back(std::move(item));
            }
            // Forgotten even when its node is gone, so the cell can be planted again.
            plants.erase(cell);
        }
        if (is_cell_bumped(cell)) remove_bump(cell);
    }
    return swept;
}

void PlantsManager::_on_Player_item_use(const Value& item, const Vector2& position) {
    if (plants_something(item_record(item))) plant_at_position(item, position);
}

void PlantsManager::_on_Player_item_drag(const Value& item) {
    if (!plants_something(item_record(item))) return;
    const Camera2D* camera = Camera2D::get_current(get_tree());
    const Vector2 screen = Input::get().get_mouse_position();
    // A drag brings no position, so the mouse's is used, turned into world coordinates by the
    // current camera. Without a camera the screen position is taken as it is.
    plant_at_position(item, camera ? camera->screen_to_world(screen) : screen);
}

// --- saving ---

Value PlantsManager::persist_save() const {
    Value out = record::header(*this);
    out["global_position"] = ValueText::from_vector2(get_global_position());
    return out;
}

void PlantsManager::persist_load(const Value& data) {
    if (data.is_object()) farm_work::load_position(*this, data);
}

void PlantsManager::childs_loaded(const Value& /*data*/) { rebuild_cells(); }

// Needs the restored children in place and this node's own position loaded, because the cells come
// from global positions. Both sets are cleared first, so it can be run again at any time.
void PlantsManager::rebuild_cells() {
    plants.clear();
    bumps.clear();
    // One loop fills both sets. Loose produce under Objects is left out, as it does not occupy a
    // cell.
    for (const auto& [container, cells] : {std::pair{plants_node_, &plants}, std::pair{bumps_node_, &bumps}}) {
        for (size_t i = 0; i < container->get_child_count(); ++i) {
            const auto* child = dynamic_cast<const Node2D*>(container->get_child(i));
            if (child && !child->is_queued_for_deletion()) cells->insert(cell_of(child->get_global_position()));
        }
    }
}

}  // namespace qm
