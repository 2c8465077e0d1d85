#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "UI/ClosableWindow.h"
#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Value.h"

namespace qm {

class Timer;

// An item store (the player's backpack, a container's own store) as the player and the world
// talk to it until the grid inventory lands: one stack per item id, each in a cell of its own
// among `size` cells (a number that only grows), opened and closed by the player, with the
// signals its grid will send. It shows nothing yet.
class Inventory : public Node, public ClosableWindow {
public:
    static constexpr const char* kMenuName = "Inventory";
    static constexpr int kMaxCells = 64;
    static constexpr int kMaxStack = 9999;
    static constexpr double kInteractCooldownSeconds = 0.2;
    using Contents = std::vector<std::pair<std::string, int>>;

    Inventory();

    bool is_open() const { return open_; }
    void ui_show();
    void ui_hide();
    // The backpack key: closes it; opening it waits for the grid.
    void toggle();
    bool is_window_open() const override { return open_; }
    void close_window() override { ui_hide(); }

    int get_size() const { return size_; }
    // Held to 1..kMaxCells.
    void set_size(int cells);
    // Adds the ids in their order, at most `size` of them; what is held stays.
    void init_with_contents(const Contents& contents);
    Contents initial_contents;
    // The id in each cell, "" for an empty one.
    const std::array<std::string, kMaxCells>& get_order() const { return order_; }
    int get_count(const std::string& id) const { return count_of(id); }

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
    std::array<std::string, kMaxCells> order_{};
    int size_ = kMaxCells;
    Timer* interact_cooldown_ = nullptr;
    Node* focus_group_ = nullptr;
    bool open_ = false;
};

}  // namespace qm
