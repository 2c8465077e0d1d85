/*
 * Runs a supply crate from its assembly to the enabling of its cutscene trigger. make_crate builds
 * the root, the controller and two disabled triggers, and picks the run of frames for the bundle.
 * From _ready on, the inventory's signals drive the rest: an update redraws the crate, and a
 * finished completion closes the grid and enables one trigger. Which one depends on the state of
 * the other crates in the group, so the crates share no counter.
 */
#include "Objects/SupplyCrateController.h"

#include <algorithm>
#include <cmath>

#include "Actor/Cutscenes/CutsceneTrigger.h"
#include "Objects/GenericInteractionArea.h"
#include "Objects/GenericObject.h"
#include "Objects/MachineBuilderController.h"
#include "Objects/SupplyBundleObject.h"
#include "UI/SupplyCrateInventory.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/SceneTree.h"
#include "engine/render/Sprite.h"

namespace qm {

SupplyCrateController::SupplyCrateController() : SlotGridController(kNodeName) {
    inventory_ = add_child(std::make_unique<SupplyCrateInventory>());
    set_grid(inventory_);
}

void SupplyCrateController::register_scene() {
    SceneRegistry::add(kSceneName, [] { return make_crate("", "", ""); }, true);
}

// Each look is a run of four frames, and the four runs share out the sixteen frames of the sheet.
// An id not listed, the empty one of the registered scene included, gets 0 to 3.
std::pair<int, int> SupplyCrateController::frames_for(const std::string& bundle_id) {
    for (const char* id : {"xZZuw", "03evL", "jy39s"}) {
        if (bundle_id == id) return {12, 15};
    }
    if (bundle_id == "m_WR1") return {4, 7};
    for (const char* id : {"hidww", "1VF3i", "v0sXr", "HTxwB"}) {
        if (bundle_id == id) return {8, 11};
    }
    return {0, 3};
}

std::unique_ptr<GenericObject> SupplyCrateController::make_crate(const std::string& bundle_id, const std::string& part,
                                                                 const std::string& reward) {
    auto root = make_bundle_object("SupplyCrate", kSceneName, kGroup, bundle_id, kSheet, kSpriteOffset, kSheetColumns, kSheetRows);
    root->unlock_id = part;
    root->reward_id = reward;
    Sprite* shown = root->get_sprite();
    auto* controller = root->add_child(std::make_unique<SupplyCrateController>());
    controller->sprite_ = shown;
    // The triggers hang on the root, so they stand over the crate (the controller has no place).
    controller->part_trigger_ =
        root->add_child(std::make_unique<CutsceneTrigger>("CutsceneTrigger", CutsceneTrigger::PART_DONE, kTriggerExtents));
    controller->part_trigger_->enabled = false;
    controller->done_trigger_ = root->add_child(
        std::make_unique<CutsceneTrigger>("DoneCutsceneTrigger", CutsceneTrigger::PARTS_FINISHED, kTriggerExtents));
    // Both triggers stay off until enable_trigger picks one of them.
    controller->done_trigger_->enabled = false;
    // So does the area the player's reach is measured by.
    root->add_child(controller->remove_child(controller->get_area()));
    std::tie(controller->frame_min, controller->frame_max) = frames_for(bundle_id);
    shown->set_frame(controller->frame_min);
    return root;
}

void SupplyCrateController::_ready() {
    SlotGridController::_ready();
    inventory_->updated.connect(this, [this] { update_frame(); });
    inventory_->completion_finished.connect(this, [this] { on_completed(); });
    // Draws the present state at once, without waiting for the first update signal.
    update_frame();
}

void SupplyCrateController::update_frame() {
    // A crate whose bundle asks for nothing counts as complete and shows its fullest look.
    const double progress = inventory_->requirements.empty() ? 1.0 : inventory_->get_progress();
    // Rounded down, so the last frame is kept for full progress: with frames 12 to 15, a progress
    // of 0.5 gives 12 + floor(1.5) = 13, and 0.99 still gives 14.
    if (sprite_) sprite_->set_frame(frame_min + static_cast<int>(std::floor(progress * (frame_max - frame_min))));
}

bool SupplyCrateController::all_crates_completed() const {
    SceneTree* tree = get_tree();
    // Outside a tree the group cannot be searched, so the crate answers for itself alone.
    if (!tree) return inventory_->completed;
    for (Node* crate : tree->get_nodes_in_group(kGroup)) {
        auto* other = crate->get_node_as<SupplyCrateController>(kNodeName);
        if (other && !other->get_inventory()->completed) return false;
    }
    return true;
}

void SupplyCrateController::enable_trigger() {
    if (all_crates_completed()) {
        done_trigger_->enable_area();
    } else {
        part_trigger_->enable_area();
    }
}

void SupplyCrateController::on_completed() {
    toggle_open(false, true);
    enable_trigger();
}

// Does nothing for a crate that is incomplete or asks for nothing. A null machine counts as not
// showing the part. The choice between the two triggers is made anew from the crates' present
// state.
void SupplyCrateController::restore_trigger(const MachineBuilderController* machine) {
    const GenericObject* r = root();
    if (!r || !inventory_->completed || inventory_->requirements.empty()) return;
    const bool shown = machine && std::find(machine->progress.begin(), machine->progress.end(), r->unlock_id) != machine->progress.end();
    if (!shown) enable_trigger();
}

}  // namespace qm
