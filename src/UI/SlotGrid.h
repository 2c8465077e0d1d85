#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node2D.h"
#include "engine/core/Value.h"
#include "engine/core/WeakRef.h"

namespace qm {

class Control;
class Inventory;
class SlotGridCell;
class Timer;
class Tween;

// A small grid of fixed cells opened beside the player's backpack and linked to it: a click on
// a backpack item or an item dragged onto a cell puts it in, a pressed cell gives it back. The
// cells pop out of a pivot point when it shows and fly back when it hides. The dresser's and
// the supply crate's grids derive from it and say what a slot takes and how it is drawn.
class SlotGrid : public Node2D {
public:
    static constexpr const char* kMenuName = "Inventory";
    static constexpr double kInteractCooldownSeconds = 0.2;
    static constexpr double kCloseCooldownSeconds = 0.3;
    // The pop-out: each cell grows, fades in and flies from the pivot to its place.
    static constexpr double kPopSeconds = 0.25;
    static constexpr double kFadeSeconds = 0.15;
    static constexpr double kPopStagger = 0.025;
    static constexpr double kFoldedScale = 0.25;
    // A picture that leaves the empty frame pops from half its size to full (the item icons
    // are drawn at their own size, so the quarter-to-half pop becomes half-to-full).
    static constexpr double kPicturePopSeconds = 0.25;
    static constexpr double kPicturePopStartScale = 0.5;
    static constexpr double kSeparation = 1.0;
    static constexpr int kDrawOrder = 6;

    SlotGrid(std::string name, int columns, const Vector2& pivot);
    ~SlotGrid() override;

    void _ready() override;

    bool active = false;
    Vector2 pivot_position;

    // Refused while shown, during the interaction cool-down or while a menu other than the
    // backpack is open.
    void ui_show();
    // Refused while hidden or during the close cool-down.
    void ui_hide();
    // Draws every cell from its slot.
    void ui_refresh();

    // Links the backpack: its clicks come here, it neither places nor uses items, and its top
    // row and the grid's bottom row are focus neighbours.
    void connect_inventory(Inventory* dest);
    void disconnect_inventory();
    Inventory* get_connected_inventory() const { return connected_inventory_.get(); }

    const std::vector<SlotGridCell*>& get_cells() const { return cells_; }
    Control* get_grid() const { return grid_; }
    int get_columns() const { return columns_; }
    Timer* get_interact_cooldown() const { return interact_cooldown_; }
    Timer* get_close_cooldown() const { return close_cooldown_; }
    bool is_animating() const;

    // Where cell i of the placed ones stands in the grid.
    Vector2 cell_place(int placed_index) const;

protected:
    SlotGridCell* add_cell(const std::string& name);
    // Shows the frame in the cell's picture (popping it when it leaves the empty frame) and
    // the placeholder while empty.
    void show_cell_item(SlotGridCell* cell, int frame);
    void play_error() const;

    // What a grid says of itself.
    // The cells that pop out when shown (all of them, unless a grid hides some).
    virtual std::vector<SlotGridCell*> placed_cells() const { return cells_; }
    // The cells paired with the backpack's top row, left to right.
    virtual std::vector<SlotGridCell*> bottom_row_cells() const = 0;
    virtual void refresh_cell(int index) = 0;
    // A backpack item clicked while linked ({"id", "count", "info"}).
    virtual void on_inventory_click(const Value& item) = 0;
    // An item of the backpack dropped on a cell.
    virtual void on_item_dropped(const std::string& item_id) = 0;
    // A cell pressed outside the interaction cool-down, after its click cue.
    virtual void on_cell_pressed(int index) = 0;
    // A cell focused outside the interaction cool-down, after its focus cue.
    virtual void on_cell_focused(int /*index*/) {}

private:
    void pop_out();
    void fly_back();
    void link_focus();
    void on_cell_drop(int inventory_index);

    Control* grid_ = nullptr;
    std::vector<SlotGridCell*> cells_;
    int columns_ = 1;
    WeakRef<Inventory> connected_inventory_;
    Timer* interact_cooldown_ = nullptr;
    Timer* close_cooldown_ = nullptr;
    std::shared_ptr<Tween> tween_;
};

}  // namespace qm
