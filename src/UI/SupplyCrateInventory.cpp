/*
 * Fills a crate's slots from the linked backpack until each requirement of its bundle is met, and
 * keeps them in the crate object's metadata. Slot i, requirement i and cell i belong together
 * throughout. A transfer changes `slots`, saves them, recounts the met requirements and redraws,
 * in that order, because drawing depends on `completed`. Meeting the last requirement while the
 * grid is shown starts two timers in a row, the first leading to the tint effect and the second to
 * `completion_finished`.
 */
#include "UI/SupplyCrateInventory.h"

#include <algorithm>
#include <cmath>

#include "Data/ItemsDb.h"
#include "Level/Storyline.h"
#include "Objects/GenericObject.h"
#include "UI/GameEventsBar.h"
#include "UI/Inventory.h"
#include "UI/InventoryCell.h"
#include "UI/SlotGridCell.h"
#include "Utils/GameUtils.h"
#include "Utils/SFXPlayerNode.h"
#include "Utils/Singleton.h"
#include "engine/core/CanvasProperties.h"
#include "engine/core/Timer.h"
#include "engine/core/Tween.h"
#include "engine/gui/LabelControl.h"
#include "engine/gui/TextureRect.h"

namespace qm {

namespace {
constexpr Color kWhite{1.0, 1.0, 1.0, 1.0};

// Falls back to the empty frame for an empty or unknown id, a missing database or a record without
// a numeric frame, so callers need no check of their own.
int item_frame(const std::string& id) {
    const ItemsDb* db = singleton<ItemsDb>();
    const Value* record = db && !id.empty() ? db->by_id(id) : nullptr;
    if (!record || !record->is_object() || !record->contains("frame") || !(*record)["frame"].is_number()) {
        return SlotGridCell::kEmptyFrame;
    }
    return static_cast<int>((*record)["frame"].get<double>());
}
}  // namespace

SupplyCrateInventory::SupplyCrateInventory() : SlotGrid("SupplyCrateInventory", kColumns, kPivot) {
    // Names run "Cell", "Cell2" up to "Cell8".
    for (int i = 0; i < kCells; ++i) add_cell(i == 0 ? "Cell" : "Cell" + std::to_string(i + 1));
    complete_timer_ = add_child(std::make_unique<Timer>("CompleteTimer", kCompleteSeconds, true));
    completed_timer_ = add_child(std::make_unique<Timer>("CompletedTimer", kCompletedSeconds, true));
}

// The crate is the nearest `GenericObject` among the ancestors; callers handle null for a grid
// placed outside one.
GenericObject* SupplyCrateInventory::crate() const {
    for (Node* n = get_parent(); n; n = n->get_parent()) {
        if (auto* object = dynamic_cast<GenericObject*>(n)) return object;
    }
    return nullptr;
}

void SupplyCrateInventory::_ready() {
    SlotGrid::_ready();
    complete_timer_->timeout.connect(this, [this] { on_complete_timeout(); });
    completed_timer_->timeout.connect(this, [this] { completion_finished.emit(); });
    GenericObject* root = crate();
    // Has to be filled before `load_slots`, which compares the slots with it to decide whether the
    // crate is complete.
    requirements = root ? SupplyBundle::find(root->resource_id).requirements : std::vector<SupplyBundle::Requirement>{};
    load_slots();
    // The object's metadata may be replaced when it loads, so the slots are read again then.
    if (root) root->loaded.connect(this, [this] { load_slots(); });
}

std::array<SupplyCrateInventory::Slot, SupplyCrateInventory::kCells> SupplyCrateInventory::read_slots(const Value& saved) {
    std::array<Slot, kCells> out{};
    if (!saved.is_array()) return out;
    for (size_t i = 0; i < out.size() && i < saved.size(); ++i) {
        const Value& entry = saved[i];
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() || !entry.contains("count") ||
            !entry["count"].is_number()) {
            continue;
        }
        const double count = entry["count"].get<double>();
        const std::string id = entry["id"].get<std::string>();
        // The finite check and the cap below keep the cast to int in range. A count of 12.7
        // becomes 12, and 0.5 leaves the slot empty.
        if (id.empty() || !std::isfinite(count) || count < 1.0) continue;
        out[i] = {id, static_cast<int>(std::min(std::floor(count), static_cast<double>(Inventory::kMaxStack)))};
    }
    return out;
}

void SupplyCrateInventory::load_slots() {
    GenericObject* root = crate();
    slots = read_slots(root ? root->get_meta(kSlotsKey) : Value());
    update_completed();
    ui_refresh();
}

void SupplyCrateInventory::write_slots() {
    GenericObject* root = crate();
    if (!root) return;
    Value list = Value::array();
    for (const Slot& slot : slots) {
        if (slot.empty()) {
            // A null entry holds the place of an empty slot, so later slots keep their index;
            // `read_slots` turns it back into an empty one.
            list.push_back(Value());
        } else {
            list.push_back(Value{{"id", slot.id}, {"count", slot.count}});
        }
    }
    root->set_meta(kSlotsKey, std::move(list));
}

// Gives 0 for cells beyond the end of the bundle, which the drawing and focus code take as
// "nothing wanted here".
int SupplyCrateInventory::requirement_count(int index) const {
    return index >= 0 && static_cast<size_t>(index) < requirements.size() ? requirements[static_cast<size_t>(index)].count : 0;
}

int SupplyCrateInventory::get_required_count(const std::string& item_id) const {
    int required = 0;
    for (const SupplyBundle::Requirement& r : requirements) {
        if (r.id == item_id) required = r.count;
    }
    int held = 0;
    for (const Slot& slot : slots) {
        if (slot.id == item_id) held = slot.count;
    }
    // With 10 required and 4 held, 6 are missing. The floor at 0 covers a saved stack larger than
    // the requirement.
    return std::max(0, required - held);
}

double SupplyCrateInventory::get_progress() const {
    // Avoids dividing by zero and agrees with `update_completed`, where an empty bundle counts as
    // complete.
    if (requirements.empty()) return 1.0;
    return std::clamp(completed_requirements / static_cast<double>(requirements.size()), 0.0, 1.0);
}

void SupplyCrateInventory::add_slot_item(const std::string& item_id) {
    Inventory* backpack = get_connected_inventory();
    if (completed || !backpack) return;
    const int missing = get_required_count(item_id);
    if (missing <= 0) {
        play_error();
        return;
    }
    // Takes what the backpack can give: with 6 missing and 4 carried, 4 move and the slot stays
    // open for the rest.
    const int moved = std::min(missing, backpack->get_item_count(item_id));
    // The items leave the backpack before any slot changes, so a refused removal leaves the crate
    // as it was.
    if (moved <= 0 || !backpack->remove_item(item_id, moved)) {
        play_error();
        return;
    }
    for (size_t i = 0; i < requirements.size() && i < slots.size(); ++i) {
        if (requirements[i].id != item_id) continue;
        // Claims the slot with a count of 0 so that the addition below works the same for a new
        // and a started stack.
        if (slots[i].empty()) slots[i] = {item_id, 0};
        slots[i].count += moved;
    }
    write_slots();
    update_completed();
    ui_refresh();
}

// Recounts from scratch, so it suits loading as well as transfers. A slot counts only when it
// holds its own requirement's item in full.
void SupplyCrateInventory::update_completed() {
    int met = 0;
    for (size_t i = 0; i < requirements.size() && i < slots.size(); ++i) {
        if (slots[i].id == requirements[i].id && slots[i].count >= requirements[i].count) ++met;
    }
    const bool was_completed = completed;
    completed_requirements = met;
    completed = static_cast<size_t>(met) == requirements.size();
    // Only the step from incomplete to complete on a shown grid starts the ending; a finished
    // crate loaded while the grid is hidden just takes the state. The backpack is hidden and the
    // cutscene flag raised at once, before the 0.4 s wait.
    if (active && completed && !was_completed) {
        if (Inventory* backpack = get_connected_inventory()) backpack->ui_hide();
        if (Storyline* story = singleton<Storyline>()) story->cutscene = true;
        complete_timer_->start();
    }
    updated.emit();
}

void SupplyCrateInventory::on_complete_timeout() {
    // Only a shown grid plays the effect; the end always comes, so the trigger is enabled even
    // when the grid was closed in between.
    if (active) {
        tint_cells();
        if (SFXPlayerNode* sfx = singleton<SFXPlayerNode>()) sfx->upgrade();
    }
    completed_timer_->start();
}

void SupplyCrateInventory::tint_cells() {
    auto tween = Tween::create(this);
    tween->set_parallel(true);
    int j = 0;
    for (SlotGridCell* cell : get_cells()) {
        // Cells start 0.025 s apart, so the eighth begins after 0.175 s and its tint ends at 1.175
        // s, within the 1.6 s of `completed_timer_`.
        const double delay = kEffectStagger * j++;
        // Set right away rather than by the tween, so cells still waiting for their delay are
        // already at half size.
        cell->set_scale({kGrowStartScale, kGrowStartScale});
        tween->tween_property(cell->scale_property(), Vector2{1.0, 1.0}, kGrowSeconds)
            .set_trans(TransitionType::Back)
            .set_ease(EaseType::Out)
            .set_delay(delay);
        tween->tween_property(CanvasProperties::self_modulate(cell), GameUtils::COLOR_REBOUNDER, kTintSeconds)
            .from(kWhite)
            .set_trans(TransitionType::Back)
            .set_ease(EaseType::Out)
            .set_delay(delay);
    }
}

std::vector<SlotGridCell*> SupplyCrateInventory::bottom_row_cells() const {
    const std::vector<SlotGridCell*>& cells = get_cells();
    // Skips the first row of four, leaving cells 4 to 7.
    return {cells.begin() + kColumns, cells.end()};
}

// A filled slot shows its item and a count such as "3/5". An empty one shows the wanted item as a
// placeholder with "0/5", or a bare frame with no text when the bundle asks nothing of that cell.
void SupplyCrateInventory::refresh_cell(int index) {
    SlotGridCell* cell = get_cells()[static_cast<size_t>(index)];
    const Slot& slot = slots[static_cast<size_t>(index)];
    const int required = requirement_count(index);
    cell->set_self_modulate(completed ? GameUtils::COLOR_REBOUNDER : kWhite);
    if (!slot.empty()) {
        show_cell_item(cell, item_frame(slot.id));
        cell->get_label()->set_text(std::to_string(slot.count) + "/" + std::to_string(required));
        return;
    }
    const std::string wanted = required > 0 ? requirements[static_cast<size_t>(index)].id : std::string();
    cell->set_placeholder(InventoryCell::item_icon(item_frame(wanted)));
    show_cell_item(cell, SlotGridCell::kEmptyFrame);
    cell->get_label()->set_text(required > 0 ? "0/" + std::to_string(required) : std::string());
}

void SupplyCrateInventory::on_inventory_click(const Value& item) {
    if (completed) {
        play_error();
        return;
    }
    // An entry without a string id becomes an empty id, which no requirement should match, so it
    // ends in the error cue like any unwanted item.
    add_slot_item(item.is_object() && item.contains("id") && item["id"].is_string() ? item["id"].get<std::string>() : "");
}

void SupplyCrateInventory::on_item_dropped(const std::string& item_id) {
    // `add_slot_item` returns silently on a completed crate, so the error cue has to be played
    // here.
    if (completed) {
        play_error();
        return;
    }
    add_slot_item(item_id);
}

void SupplyCrateInventory::on_cell_pressed(int index) {
    if (completed) {
        play_error();
        return;
    }
    Slot& slot = slots[static_cast<size_t>(index)];
    Inventory* backpack = get_connected_inventory();
    if (slot.empty() || !backpack) return;
    // All or nothing: a stack that does not fit whole stays in the crate.
    if (backpack->room_for(slot.id) < slot.count || !backpack->add_item(slot.id, slot.count)) {
        play_error();
        return;
    }
    // `slot` refers into `slots`, so this empties the stored entry. It comes after `add_item`,
    // which still needs the id and count.
    slot = {};
    write_slots();
    update_completed();
    ui_refresh();
}

void SupplyCrateInventory::on_cell_focused(int index) {
    const int required = requirement_count(index);
    // Cells without a requirement leave the description bar untouched, and the return also
    // protects the index into `requirements` below.
    if (required <= 0) return;
    if (GameEventsBar* bar = singleton<GameEventsBar>()) {
        bar->show_description(std::to_string(required) + " " + SupplyBundle::item_name(requirements[static_cast<size_t>(index)].id), 0);
    }
}

}  // namespace qm
