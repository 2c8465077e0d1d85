#pragma once
#include <string>
#include <utility>
#include <vector>

#include "UI/ClosableWindow.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Value.h"

namespace qm {

class Timer;

// The player's backpack as the player and the world talk to it until the grid inventory
// lands: a list of stacks (one per item id, up to kMaxCells), opened and closed by the
// player, with the signals its grid will send. It shows nothing yet.
class Inventory : public Node, public ClosableWindow {
public:
    static constexpr const char* kMenuName = "Inventory";
    static constexpr int kMaxCells = 64;
    static constexpr int kMaxStack = 9999;
    static constexpr double kInteractCooldownSeconds = 0.2;

    Inventory();

    bool is_open() const { return open_; }
    void ui_show();
    void ui_hide();
    // The backpack key: closes it; opening it waits for the grid.
    void toggle();
    bool is_window_open() const override { return open_; }
    void close_window() override { ui_hide(); }

    // False when there is no room for a new stack (or the stack is full).
    bool can_fit_item(const std::string& id) const;
    bool add_item(const std::string& id, int count = 1);
    bool remove_item(const std::string& id, int count = 1);
    int count_of(const std::string& id) const;
    const std::vector<std::pair<std::string, int>>& get_items() const { return items_; }

    bool construction_enabled = true;
    bool consumption_enabled = true;
    void connect_focus_group(Node* group) { focus_group_ = group; }
    void disconnect_focus_group() { focus_group_ = nullptr; }
    Node* get_focus_group() const { return focus_group_; }

    Timer* get_interact_cooldown() const { return interact_cooldown_; }

    Signal<> opened;
    Signal<> hidden;
    Signal<> refreshed;
    // An item row ({"id", "count", "info"}) the grid hands out.
    Signal<const Value&> item_drag;
    Signal<const Value&> cell_focus_changed;
    Signal<const Value&> cell_consume;
    Signal<const Value&> cell_click;
    Signal<const std::string&> cell_drop;
    Signal<const std::string&, int> cell_drop_stack;

private:
    std::vector<std::pair<std::string, int>> items_;
    Timer* interact_cooldown_ = nullptr;
    Node* focus_group_ = nullptr;
    bool open_ = false;
};

}  // namespace qm
