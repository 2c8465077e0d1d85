#pragma once
#include "UI/ClosableWindow.h"
#include "engine/core/Node.h"
#include "engine/core/Vector2.h"

namespace qm {

class GenericInteractionArea;
class GenericObject;
class Inventory;
class Player;
class SlotGrid;
class Timer;

// The controller of a world object whose menu is a slot grid over the player's backpack (the
// dresser, the supply crate): interacting opens it, the backpack keys, walking off and a click
// that no control takes close it, and a forced close that the grid's close cool-down refused
// is caught by the validation timer.
class SlotGridController : public Node, public ClosableWindow {
public:
    // Longer than the grid's own cool-downs: no opening meets a grid refusing to show, and the
    // validation after a forced close comes once the grid takes a close again.
    static constexpr double kInteractCooldownSeconds = 0.5;
    static constexpr double kValidateSeconds = 0.6;
    static constexpr double kAreaRadius = 22.0;
    // The grid opens this far above the player, over the backpack.
    static constexpr Vector2 kGridAbovePlayer{-41.5, -54.0};

    explicit SlotGridController(const std::string& name);

    void _ready() override;
    void _unhandled_input(InputEvent& event) override;

    bool open = false;
    // Opens or closes the grid with the backpack; an unforced call is ignored while the
    // interaction cool-down runs.
    void toggle_open(bool flag, bool force = false);

    bool is_window_open() const override { return open; }
    void close_window() override { toggle_open(false, true); }

    SlotGrid* get_grid() const { return grid_; }
    Timer* get_interact_cooldown() const { return interact_cooldown_; }
    Timer* get_validate_timer() const { return validate_timer_; }
    GenericInteractionArea* get_area() const { return area_; }

protected:
    // The grid the subclass built, a child of this controller.
    void set_grid(SlotGrid* grid) { grid_ = grid; }
    GenericObject* root() const;
    static Player* player();
    static Inventory* player_inventory();

private:
    SlotGrid* grid_ = nullptr;
    Timer* interact_cooldown_ = nullptr;
    Timer* validate_timer_ = nullptr;
    GenericInteractionArea* area_ = nullptr;
};

}  // namespace qm
