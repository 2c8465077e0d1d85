/*
 * Carries one fish from the pick to a dried drop, with drying_id marking an occupied rack.
 * register_scene must wire the parts into the controller first, because _ready restores both ids
 * from the root's metadata and at once sets the fish sprite by them. on_interact opens the pick,
 * on_pick loads the rack with its answer, and advance_cycle empties it. Loading and emptying both
 * end with show_look and write_meta, so the sprite and the metadata stay in step with the ids.
 */
#include "Objects/FishDryingRackController.h"

#include "Objects/GenericObject.h"
#include "Objects/ProductionScene.h"
#include "Objects/ProductionSheet.h"
#include "Objects/SavedMeta.h"
#include "Utils/ItemIds.h"
#include "Utils/Singleton.h"
#include "Weather/Weather.h"
#include "engine/audio/AudioStreamPlayer2D.h"
#include "engine/core/SceneRegistry.h"
#include "engine/render/Sprite.h"

namespace qm {

void FishDryingRackController::register_scene() {
    SceneRegistry::add(
        kSceneName,
        [] {
            auto root = production_scene::make_root("FishDryingRack", kGroup, ItemIds::fish_drying_rack_id);
            auto* controller = root->add_child(std::make_unique<FishDryingRackController>());
            controller->fish_ = production_scene::add_part(*root, "Fish", kFishAt, production_sheet::kRackFish);
            controller->drop_point_ = production_scene::add_drop_point(*root, kDropAt);
            controller->drop_sound_ = production_scene::add_sound(*controller, "DropSound", production_scene::kDropSound);
            return root;
        },
        true);
}

GenericObject* FishDryingRackController::root() const { return dynamic_cast<GenericObject*>(get_parent()); }

void FishDryingRackController::_ready() {
    GenericObject* r = root();
    if (!r) return;
    r->set_sprite(dynamic_cast<Sprite*>(r->get_node("Sprite")));
    r->interact.connect(this, [this] { on_interact(); });
    drying_id = saved_meta::text(*r, kDryingId);
    produce_id = saved_meta::text(*r, kProduceId);
    show_look();
}

// Only a numeric, non-zero fish_tier passes: 2 is accepted, while 0, the text "2" or a missing key
// is refused.
bool FishDryingRackController::is_acceptable(const Value& record) {
    if (!record.is_object() || !record.contains("fish_tier") || !record["fish_tier"].is_number()) return false;
    return record["fish_tier"].get<double>() != 0.0;
}

bool FishDryingRackController::shows_loaded() const { return fish_->is_visible(); }

void FishDryingRackController::show_look() { fish_->set_visible(!produce_id.empty()); }

void FishDryingRackController::write_meta() {
    GenericObject* r = root();
    if (!r) return;
    r->set_meta(kDryingId, drying_id);
    r->set_meta(kProduceId, produce_id);
}

void FishDryingRackController::on_interact() {
    if (!drying_id.empty()) {
        SelectModePick::play_error();
        return;
    }
    pick_.open([this](const Value& item) { on_pick(item); });
}

void FishDryingRackController::on_pick(const Value& item) {
    // Tested again although on_interact did so: the answer comes through a callback, and the rack
    // may be loaded by then.
    if (!drying_id.empty()) {
        SelectModePick::play_error();
        return;
    }
    // A failed take leaves the rack as it was, so the ids are set only for an item really taken.
    if (!pick_.take(item, is_acceptable(SelectModePick::item_record(item)))) return;
    drying_id = SelectModePick::item_id(item);
    produce_id = ItemIds::dried_fish_id;
    show_look();
    write_meta();
}

void FishDryingRackController::advance_cycle() {
    const Weather* weather = singleton<Weather>();
    // Without a Weather, or when it is not clear, the fish stays for a later cycle.
    if (drying_id.empty() || !weather || !weather->is_clear()) return;
    production_scene::drop(produce_id, production_scene::spread_around(drop_point_->get_global_position(),
                                                                       production_scene::kMachineSpread));
    drop_sound_->play();
    // Cleared only after the drop, which still reads produce_id.
    drying_id.clear();
    produce_id.clear();
    show_look();
    write_meta();
}

}  // namespace qm
