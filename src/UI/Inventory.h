#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Node.h"

namespace qm {

// An item store: the player's backpack and the own store of every container. One stack per
// item id in a cell of its own; the number of cells only grows. The grid that shows it and its
// save record come with the inventory screens.
class Inventory : public Node {
public:
    static constexpr int kMaxCells = 64;
    static constexpr int kDefaultSize = 3;
    static constexpr int kMaxStack = 9999;
    using Contents = std::vector<std::pair<std::string, int>>;

    explicit Inventory(std::string name = "Inventory");

    int get_size() const { return size_; }
    // Held to 1..kMaxCells.
    void set_size(int cells);

    // Adds the ids in their order, at most `size` of them; what is held stays.
    void init_with_contents(const Contents& contents);
    // A new id takes the first free cell; false when none is free or the id is empty.
    bool add_item(const std::string& id, int count = 1);
    int get_count(const std::string& id) const;
    // The id in each cell, "" for an empty one.
    const std::array<std::string, kMaxCells>& get_order() const { return order_; }
    Contents initial_contents;

private:
    std::array<std::string, kMaxCells> order_{};
    std::vector<std::pair<std::string, int>> stacks_;
    int size_ = kDefaultSize;
};

}  // namespace qm
