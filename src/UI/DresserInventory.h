#pragma once
#include <array>
#include <optional>
#include <string>

#include "UI/SlotGrid.h"

namespace qm {

class GenericObject;

// The dresser's slot grid: one row of four cells, `Head`, `Body`, `Weapon` and `Pet`, each
// taking the backpack item whose record's "equipment" names it. The head slot is the hat the
// player wears and the pet slot the pet that follows the player; body and weapon only keep
// their item. The slots live in the dresser root's metadata.
class DresserInventory : public SlotGrid {
public:
    static constexpr int kColumns = 4;
    static constexpr Vector2 kPivot{14.0, 18.0};
    enum Slot { HEAD = 0, BODY = 1, WEAPON = 2, PET = 3, SLOT_COUNT = 4 };
    // The slot names: the cells, the "equipment" values and the metadata keys "<name>_slot".
    static constexpr std::array<const char*, SLOT_COUNT> kCellNames{"Head", "Body", "Weapon", "Pet"};
    static constexpr std::array<const char*, SLOT_COUNT> kEquipment{"head", "body", "weapon", "pet"};
    static constexpr std::array<const char*, SLOT_COUNT> kMetaKeys{"head_slot", "body_slot", "weapon_slot", "pet_slot"};
    // The placeholder pictures, one frame per slot.
    static constexpr const char* kPlaceholderSheet = "assets/ui/dresser_slots.png";

    DresserInventory();

    void _ready() override;

    std::string head_slot;
    std::string body_slot;
    std::string weapon_slot;
    std::string pet_slot;
    std::string& slot(int index);
    const std::string& slot(int index) const;

    // Equips one of the item from the linked backpack. The id the slot held before ("" for
    // none), or nothing when refused (with the error cue).
    std::optional<std::string> add_slot_item(const std::string& item_id);
    bool has_item_in_slot(const std::string& item_id) const;
    // Gives one of the item back to the linked backpack: "" when it was taken, else the id.
    std::string transfer_slot(const std::string& item_id);
    void update_player_hat_id(const std::string& item_id);
    void update_player_pet_id(const std::string& item_id);

    // The slots from the root's metadata; a value that is not a text or names no item record
    // counts as empty. Applies neither the hat nor the pet.
    void restore_slots();
    void write_slots();

protected:
    std::vector<SlotGridCell*> placed_cells() const override;
    std::vector<SlotGridCell*> bottom_row_cells() const override;
    void refresh_cell(int index) override;
    void on_inventory_click(const Value& item) override;
    void on_item_dropped(const std::string& item_id) override;
    void on_cell_pressed(int index) override;
    void on_cell_focused(int index) override;

private:
    GenericObject* dresser_root() const;
    // What wearing a slot's item changes on the player.
    void apply_slot(int index);
};

}  // namespace qm
