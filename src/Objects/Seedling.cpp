/*
 * Grows a planted seedling and replaces it with a tree or bush once its grow time is reached. The
 * item record supplies the kind and grow time, advance_cycle adds progress, and update_plant_state
 * turns that progress into a sheet frame. At full growth grow_up removes the seedling from the
 * plants manager and puts the new object in the level's item container and the world's cell map.
 * Saves hold the growth and the seedling id, from which load_record finds the record again.
 */
#include "Objects/Seedling.h"

#include <cmath>
#include <span>

#include "Data/ItemsDb.h"
#include "Level/FarmWork.h"
#include "Level/PlantsManager.h"
#include "Level/SandTileMap.h"
#include "Utils/RecordReader.h"
#include "Utils/SaveState.h"
#include "Utils/Singleton.h"
#include "GameWorldState.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/ValueText.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

namespace qm {

namespace {

// The span views static arrays, so it stays valid after the return. An empty span means the kind
// has no stages, and the sprite then keeps kOtherFrame.
std::span<const int> stage_frames(Seedling::Types type) {
    switch (type) {
        case Seedling::TREE: return Seedling::kTreeFrames;
        case Seedling::BUSH: return Seedling::kBushFrames;
        case Seedling::NONE: break;
    }
    return {};
}

}  // namespace

Seedling::Seedling() : FarmPlant("Seedling") {
    add_to_group(kGroup);
    add_to_group(SaveState::kPersistGroup);
    sprite_ = add_child(std::make_unique<Sprite>("Sprite"));
    sprite_->set_texture(TextureCache::instance().get(kSheet));
    sprite_->set_hframes(kSheetColumns);
    sprite_->set_vframes(kSheetRows);
    sprite_->set_frame(kOtherFrame);
}

void Seedling::register_scene() {
    SceneRegistry::add(kSceneName, [] { return std::make_unique<Seedling>(); }, true);
}

bool Seedling::load_record() {
    const ItemsDb* db = singleton<ItemsDb>();
    const Value* found = db ? db->find(ItemsDb::SEEDLINGS, seedling_id) : nullptr;
    if (!found || !found->is_object()) return false;
    set_record_basics(*found, "seedling");
    if (!has_record()) return false;
    const int64_t type = record::get_int(*found, "type", NONE, NONE, BUSH);
    type_ = static_cast<Types>(type);
    return true;
}

void Seedling::_ready() {
    FarmPlant::_ready();
    pop_in(sprite_, kFadeSeconds);
}

void Seedling::advance_cycle(double multiplier) {
    if (!has_record() || is_queued_for_deletion()) return;
    // Progress is capped at the grow time, so a large multiplier cannot overshoot it.
    grow_progress = std::min(grow_progress + multiplier, grow_time());
    if (is_grown()) grow_up();
    update_plant_state();
}

// The lookups, produce and position are taken before erase_plant, so later steps do not need the
// seedling's place in the tree. type_ is still read afterwards, so the object itself must outlive
// this call.
void Seedling::grow_up() {
    auto* manager = dynamic_cast<PlantsManager*>(farm_work::first_in_group(*this, PlantsManager::kGroup));
    auto* sand = dynamic_cast<SandTileMap*>(farm_work::first_in_group(*this, SandTileMap::kGroup));
    Node* container = farm_work::first_in_group(*this, "LevelItemsContainer");
    const std::string produce = harvest();
    const Vector2 position = get_global_position();
    const Vector2i cell = GameWorldState::world_to_map(position);
    if (manager) manager->erase_plant(position);
    farm_work::add_farming_exp(kHarvestExp);
    if (!container) return;
    const char* scene = type_ == TREE ? kTreeScene : type_ == BUSH ? kBushScene : nullptr;
    if (!scene) return;
    std::unique_ptr<Node2D> grown = SceneRegistry::instance_as<Node2D>(scene);
    if (!grown) return;
    // The harvested produce becomes the id of the new tree or bush, set before it joins the
    // container so that it is there from its ready step on.
    grown->set_meta(type_ == TREE ? "tree_id" : "bush_id", produce);
    if (sand) sand->remove_sand(cell);
    Node* added = farm_work::add_at(*container, std::move(grown), position);
    if (GameWorldState* world = singleton<GameWorldState>()) world->add_object(cell, added);
}

void Seedling::update_plant_state() {
    const std::span<const int> frames = stage_frames(type_);
    if (!has_record() || frames.empty()) return;
    // With four frames and a grow time of 8, progress 5 gives floor(2.5) = 2. Full progress gives
    // 4, one past the end, so the check below leaves the last frame showing.
    const auto index = static_cast<size_t>(std::floor(grow_progress / grow_time() * static_cast<double>(frames.size())));
    if (index < frames.size()) sprite_->set_frame(frames[index]);
}

Value Seedling::persist_save() const {
    Value out = record::header(*this);
    out["global_position"] = ValueText::from_vector2(get_global_position());
    out["seedling_id"] = seedling_id;
    save_growth(out);
    return out;
}

// Only stores the id; the record itself is looked up in load_record. The saved position is not
// read here.
void Seedling::persist_load(const Value& data) {
    if (!data.is_object()) return;
    load_growth(data);
    seedling_id = record::get_string(data, "seedling_id", "");
}

}  // namespace qm
