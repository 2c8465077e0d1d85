#include "UI/Inventory.h"

#include <algorithm>

namespace qm {

Inventory::Inventory(std::string name) : Node(std::move(name)) {}

void Inventory::set_size(int cells) { size_ = std::clamp(cells, 1, kMaxCells); }

void Inventory::init_with_contents(const Contents& contents) {
    initial_contents = contents;
    int added = 0;
    for (const auto& [id, count] : contents) {
        if (added++ >= size_) break;
        add_item(id, count);
    }
}

bool Inventory::add_item(const std::string& id, int count) {
    if (id.empty() || count <= 0) return false;
    for (auto& [held, stack] : stacks_) {
        if (held != id) continue;
        stack = std::clamp(stack + count, 1, kMaxStack);
        return true;
    }
    for (int cell = 0; cell < size_; ++cell) {
        if (!order_[static_cast<size_t>(cell)].empty()) continue;
        order_[static_cast<size_t>(cell)] = id;
        stacks_.emplace_back(id, std::clamp(count, 1, kMaxStack));
        return true;
    }
    return false;
}

int Inventory::get_count(const std::string& id) const {
    for (const auto& [held, stack] : stacks_)
        if (held == id) return stack;
    return 0;
}

}  // namespace qm
