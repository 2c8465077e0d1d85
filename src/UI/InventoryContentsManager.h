#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Signal.h"
#include "engine/core/Value.h"

namespace qm {

// What one inventory holds: one stack per item id, each in a cell of its own among the first
// `capacity` of 64 cells. The stacks live in `contents` (in the order they were first added),
// the cell of each in `order`. Its `Inventory` keeps `capacity` equal to its size.
class InventoryContentsManager : public Node {
public:
    static constexpr int kCells = 64;
    static constexpr int kMaxStack = 9999;
    using Contents = std::vector<std::pair<std::string, int>>;

    InventoryContentsManager() : Node("ContentsManager") {}

    int capacity = 3;

    // Adds the ids in their order from cell 0, at most `inventory_size` of them; validation
    // follows when no more than that many were given. What is held stays.
    void init_with_contents(const Contents& initial, int inventory_size);
    // Empties the cells at `inventory_size` and beyond and those of ids the content database
    // lacks, and their stacks.
    void validate_contents(int inventory_size);
    // Empties the cells at `index` and beyond, and their stacks.
    void drop_cells_from(int index);

    int get_item_count(const std::string& id) const;
    // Distinct held ids.
    int get_size() const { return static_cast<int>(contents_.size()); }
    // How many units of the id the store takes now: up to the stack cap for a held id, up to
    // a full stack when a cell is free, else none.
    int room_for(const std::string& id) const;

    // Adds what fits of `count` (up to the stack cap); a new stack goes to the first free cell
    // at or after `from`, else the first free one from cell 0. False, with nothing changed, for
    // an empty id, a count below 1, a start cell past the capacity, a full stack or no free cell.
    bool add_item(const std::string& id, int count, int from = 0);
    // The same, a new stack going into cell `index` (which the caller has emptied).
    bool add_item_at(const std::string& id, int count, int index);
    // True for a count of 0 or less; false, with nothing changed, when fewer are held.
    bool remove_item(const std::string& id, int count);
    // Exchanges two cells (both below 64); the stacks stay as they are.
    void swap_items(int from, int to);

    // One entry per cell: the item row {"id", "count", "info"}, or null for an empty cell and
    // for an id the content database does not know.
    std::vector<Value> get_used_items() const;
    const Contents& get_contents() const { return contents_; }
    const std::array<std::string, kCells>& get_order() const { return order_; }
    const std::string& get_item_at(int index) const;

    // The saved halves of a record.
    Value contents_record() const;
    Value order_record() const;
    // Takes saved contents and order, keeping what a store can hold: counts cut to whole
    // numbers of 1 to 9999, 64 texts in `order`, each held id in exactly one cell below
    // `inventory_size` (its first), no cell naming an id that is not held. Then validates.
    void restore(const Value& contents, const Value& order, int inventory_size);

    Signal<> content_updated;

private:
    int index_of(const std::string& id) const;
    int free_cell(int from) const;
    // The stack grows by what fits; the number of units taken.
    int grow(const std::string& id, int count);
    void erase(const std::string& id);

    Contents contents_;
    std::array<std::string, kCells> order_{};
};

}  // namespace qm
