/*
 * A small SlotGrid for tests that keeps one item id per cell and moves single items between those
 * slots and the connected backpack. Clicks and drops both go through put, a press gives the item
 * back, and each change ends in ui_refresh.
 */
#pragma once
#include <string>
#include <vector>

#include "Data/ItemsDb.h"
#include "UI/Inventory.h"
#include "UI/SlotGrid.h"
#include "UI/SlotGridCell.h"
#include "Utils/Singleton.h"

namespace qm::test {

// The least grid: four cells in two rows of two, each slot taking any clicked or dropped
// item from the backpack and giving it back when pressed.
class TestSlotGrid : public SlotGrid {
public:
    static constexpr Vector2 kPivot{14.0, 18.0};
    TestSlotGrid() : SlotGrid("TestSlotGrid", 2, kPivot) {
        for (const char* name : {"A", "B", "C", "D"}) add_cell(name);
        slots.resize(4);
    }
    std::vector<std::string> slots;
    std::vector<int> focused;

protected:
    std::vector<SlotGridCell*> bottom_row_cells() const override { return {get_cells()[2], get_cells()[3]}; }
    void refresh_cell(int index) override {
        const Value* record = slots[index].empty() ? nullptr : singleton<ItemsDb>()->by_id(slots[index]);
        // An empty slot or an id without a record shows the empty frame; a record without a frame
        // shows frame 1.
        show_cell_item(get_cells()[index], record ? record->value("frame", 1) : SlotGridCell::kEmptyFrame);
    }
    void on_inventory_click(const Value& item) override { put(item.value("id", "")); }
    void on_item_dropped(const std::string& item_id) override { put(item_id); }
    void on_cell_pressed(int index) override {
        // The slot is cleared only once the backpack has taken the item, so a refused return loses
        // nothing.
        if (!slots[index].empty() && get_connected_inventory()->add_item(slots[index], 1)) slots[index].clear();
        ui_refresh();
    }
    void on_cell_focused(int index) override { focused.push_back(index); }

private:
    void put(const std::string& id) {
        for (std::string& slot : slots) {
            if (!slot.empty()) continue;
            if (get_connected_inventory()->remove_item(id, 1)) slot = id;
            // Only the first empty slot is tried, even when the backpack has no such item to
            // remove.
            break;
        }
        ui_refresh();
    }
};

}  // namespace qm::test
