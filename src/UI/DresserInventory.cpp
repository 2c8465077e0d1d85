/*
 * Moves wearable items between the linked backpack and four slot strings, each holding an item id
 * or nothing. A click or drop from the backpack goes through add_slot_item, and a press on a cell
 * goes through transfer_slot. Both paths then apply the slot to the player, write the slots to the
 * root's metadata and redraw. restore_slots runs the other way, from metadata to slots, at ready
 * and again when the root signals that it has loaded.
 */
#include "UI/DresserInventory.h"

#include "Actor/Player.h"
#include "Actor/PlayerPetController.h"
#include "Data/ItemsDb.h"
#include "GameWorldState.h"
#include "Objects/GenericObject.h"
#include "Objects/SavedMeta.h"
#include "UI/GameEventsBar.h"
#include "UI/Inventory.h"
#include "UI/SlotGridCell.h"
#include "Utils/Singleton.h"
#include "engine/render/TextureCache.h"
#include "engine/text/TranslationServer.h"

namespace qm {

namespace {

// Indexed by Slot, so the order must follow the enum. on_cell_focused takes an empty entry to mean
// that there is nothing to show.
constexpr const char* kTooltips[DresserInventory::SLOT_COUNT] = {"DRESSER_HEAD_TOOLTIP", "DRESSER_BODY_TOOLTIP", "",
                                                                  "DRESSER_PET_TOOLTIP"};

Player* the_player() {
    const GameWorldState* world = singleton<GameWorldState>();
    return world ? dynamic_cast<Player*>(world->player.get()) : nullptr;
}

// Null also when there is no database or the id is empty, so callers can treat an empty slot and
// an unknown item alike.
const Value* item_record(const std::string& id) {
    const ItemsDb* db = singleton<ItemsDb>();
    return db && !id.empty() ? db->by_id(id) : nullptr;
}

// The slot an item's record names, or -1 when it cannot be worn.
int slot_of(const Value& record) {
    const std::string equipment = record.is_object() ? record.value("equipment", std::string()) : std::string();
    for (int i = 0; i < DresserInventory::SLOT_COUNT; ++i) {
        if (equipment == DresserInventory::kEquipment[i]) return i;
    }
    return -1;
}

}  // namespace

DresserInventory::DresserInventory() : SlotGrid("DresserInventory", kColumns, kPivot) {
    const auto sheet = TextureCache::instance().get(kPlaceholderSheet);
    // Cells are added in Slot order because refresh_cell and the cell callbacks use one index for
    // both cell and slot. The placeholder frames lie side by side in that order too: PET, index 3,
    // starts at x = 3 * kIconSize.
    for (int i = 0; i < SLOT_COUNT; ++i) {
        SlotGridCell* cell = add_cell(kCellNames[i]);
        if (sheet) {
            cell->set_placeholder(
                TextureRegion(sheet, {i * SlotGridCell::kIconSize, 0.0, SlotGridCell::kIconSize, SlotGridCell::kIconSize}));
        }
    }
}

// Gives the four named fields an index, so loops and callbacks can share code. The index is not
// checked and must be from 0 to SLOT_COUNT - 1.
std::string& DresserInventory::slot(int index) {
    std::string* slots[SLOT_COUNT] = {&head_slot, &body_slot, &weapon_slot, &pet_slot};
    return *slots[index];
}

// The cast lets both overloads share one table; the result is const again for the caller.
const std::string& DresserInventory::slot(int index) const { return const_cast<DresserInventory*>(this)->slot(index); }

// The root is two levels up: this grid, its parent, then the object. Null when either level is
// absent or the upper one is not a GenericObject, and the slots are then neither restored nor
// written.
GenericObject* DresserInventory::dresser_root() const {
    Node* controller = get_parent();
    return controller ? dynamic_cast<GenericObject*>(controller->get_parent()) : nullptr;
}

void DresserInventory::_ready() {
    SlotGrid::_ready();
    restore_slots();
    if (GenericObject* root = dresser_root()) root->loaded.connect(this, [this] { restore_slots(); });
}

void DresserInventory::restore_slots() {
    const GenericObject* root = dresser_root();
    if (!root) return;
    for (int i = 0; i < SLOT_COUNT; ++i) {
        const std::string id = saved_meta::text(*root, kMetaKeys[i]);
        // An id without a record is dropped from the slot here, but the metadata keeps it until
        // the next write_slots.
        slot(i) = item_record(id) ? id : std::string();
    }
    ui_refresh();
}

void DresserInventory::write_slots() {
    GenericObject* root = dresser_root();
    if (!root) return;
    // Empty slots are written as well, so that taking an item off replaces the id stored earlier.
    for (int i = 0; i < SLOT_COUNT; ++i) root->set_meta(kMetaKeys[i], slot(i));
}

std::vector<SlotGridCell*> DresserInventory::placed_cells() const {
    std::vector<SlotGridCell*> shown;
    for (SlotGridCell* cell : get_cells()) {
        if (cell->is_visible()) shown.push_back(cell);
    }
    return shown;
}

// SLOT_COUNT equals kColumns, so the single row is also the bottom one.
std::vector<SlotGridCell*> DresserInventory::bottom_row_cells() const { return get_cells(); }

void DresserInventory::refresh_cell(int index) {
    const Value* record = item_record(slot(index));
    show_cell_item(get_cells()[index], record ? record->value("frame", SlotGridCell::kEmptyFrame) : SlotGridCell::kEmptyFrame);
}

bool DresserInventory::has_item_in_slot(const std::string& item_id) const {
    for (int i = 0; i < SLOT_COUNT; ++i) {
        // The check for an empty id keeps it from matching an empty slot.
        if (!item_id.empty() && slot(i) == item_id) return true;
    }
    return false;
}

// All refusals come before the first change, so a refused call leaves backpack and slots as they
// were. On success an empty string means the slot was free, which differs from the nullopt of a
// refusal.
std::optional<std::string> DresserInventory::add_slot_item(const std::string& item_id) {
    const Value* record = item_record(item_id);
    const int index = record ? slot_of(*record) : -1;
    Inventory* dest = get_connected_inventory();
    if (index < 0 || has_item_in_slot(item_id) || !dest || dest->get_item_count(item_id) < 1) {
        play_error();
        return std::nullopt;
    }
    // A copy, as the slot is overwritten before the old id is given back and returned.
    const std::string previous = slot(index);
    // The old item must fit once the new one's unit is out: a last unit frees its cell.
    if (!previous.empty()) {
        // With a full backpack holding 1 of the new hat and 0 of the old, the swap passes, since
        // the hat's cell empties. With 2 of the new hat, one stays in its cell and the swap is
        // refused.
        const bool frees_a_cell = dest->get_item_count(item_id) == 1 && dest->get_item_count(previous) == 0;
        if (dest->room_for(previous) < 1 && !frees_a_cell) {
            play_error();
            return std::nullopt;
        }
    }
    // Removal must come before add_item below, which may need the very cell this frees.
    dest->remove_item(item_id, 1);
    slot(index) = item_id;
    if (!previous.empty()) dest->add_item(previous, 1);
    apply_slot(index);
    write_slots();
    ui_refresh();
    return previous;
}

// Does not touch the slot itself: the result is what the slot should hold afterwards, so
// on_cell_pressed assigns it straight back.
std::string DresserInventory::transfer_slot(const std::string& item_id) {
    Inventory* dest = get_connected_inventory();
    if (item_id.empty() || !dest || !dest->add_item(item_id, 1)) return item_id;
    return "";
}

void DresserInventory::apply_slot(int index) {
    if (index == HEAD) update_player_hat_id(head_slot);
    if (index == PET) update_player_pet_id(pet_slot);
}

void DresserInventory::update_player_hat_id(const std::string& item_id) {
    if (Player* player = the_player()) player->update_hat(item_id);
}

void DresserInventory::update_player_pet_id(const std::string& item_id) {
    Player* player = the_player();
    PlayerPetController* pets = player ? player->get_pet_controller() : nullptr;
    if (!pets) return;
    // The id goes in first because spawn_pet takes no argument.
    pets->set_pet_id(item_id);
    pets->spawn_pet();
}

void DresserInventory::on_inventory_click(const Value& item) {
    // A value that is not an object is ignored silently, while an object without an id is refused
    // with the error cue.
    if (item.is_object()) add_slot_item(item.value("id", std::string()));
}

void DresserInventory::on_item_dropped(const std::string& item_id) { add_slot_item(item_id); }

void DresserInventory::on_cell_pressed(int index) {
    // A reference, so the assignment below changes the slot field itself.
    std::string& held = slot(index);
    if (held.empty()) return;
    held = transfer_slot(held);
    // A full backpack leaves the item where it is.
    if (!held.empty()) play_error();
    apply_slot(index);
    write_slots();
    ui_refresh();
}

void DresserInventory::on_cell_focused(int index) {
    if (kTooltips[index][0] == '\0') return;
    // The count of 0 keeps repeated focus on one cell from adding " x 2" to the hint.
    if (GameEventsBar* bar = singleton<GameEventsBar>()) bar->show_description(tr(kTooltips[index]), 0);
}

}  // namespace qm
