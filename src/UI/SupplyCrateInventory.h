#pragma once
#include <array>
#include <string>
#include <vector>

#include "Objects/SupplyBundle.h"
#include "UI/SlotGrid.h"
#include "engine/core/Signal.h"

namespace qm {

class GenericObject;

// A supply crate's eight cells beside the backpack, one per requirement of its bundle: a
// clicked or dropped item goes in up to what is still missing, a pressed cell gives its whole
// stack back. Once every requirement is met the crate is completed for good: the cells tint,
// nothing goes in or out, and after a short effect the crate hears `completed`.
class SupplyCrateInventory : public SlotGrid {
public:
    static constexpr int kCells = 8;
    static constexpr int kColumns = 4;
    static constexpr Vector2 kPivot{21.0, 30.0};
    static constexpr const char* kSlotsKey = "slots";
    static constexpr double kCompleteSeconds = 0.4;
    static constexpr double kCompletedSeconds = 1.6;
    static constexpr double kGrowSeconds = 0.25;
    static constexpr double kTintSeconds = 1.0;
    static constexpr double kGrowStartScale = 0.5;
    static constexpr double kEffectStagger = 0.025;

    struct Slot {
        std::string id;
        int count = 0;
        bool empty() const { return id.empty(); }
    };

    SupplyCrateInventory();

    void _ready() override;

    std::array<Slot, kCells> slots{};
    std::vector<SupplyBundle::Requirement> requirements;
    double completed_requirements = 0.0;
    bool completed = false;

    // Moves what is still missing of the item (or all the backpack holds of it) into the crate.
    void add_slot_item(const std::string& item_id);
    // How many of the item are still missing: 0 when none, or when the bundle does not ask.
    int get_required_count(const std::string& item_id) const;
    double get_progress() const;
    // The saved slots of the crate, eight entries, each missing or malformed one empty.
    static std::array<Slot, kCells> read_slots(const Value& saved);

    Timer* get_complete_timer() const { return complete_timer_; }
    Timer* get_completed_timer() const { return completed_timer_; }

    Signal<> updated;
    // The completion effect is over (the field `completed` tells the state).
    Signal<> completion_finished;

protected:
    std::vector<SlotGridCell*> bottom_row_cells() const override;
    void refresh_cell(int index) override;
    void on_inventory_click(const Value& item) override;
    void on_item_dropped(const std::string& item_id) override;
    void on_cell_pressed(int index) override;
    void on_cell_focused(int index) override;

private:
    GenericObject* crate() const;
    int requirement_count(int index) const;
    void load_slots();
    void write_slots();
    void update_completed();
    void on_complete_timeout();
    void tint_cells();

    Timer* complete_timer_ = nullptr;
    Timer* completed_timer_ = nullptr;
};

}  // namespace qm
