/*
 * Keeps a node's children in one vector whose front may hold emptied slots, counted by head_.
 * Indices from callers are relative to the first live child, so head_ is added at each access.
 */
#include "engine/core/ChildList.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace qm {

namespace {
// Empty front slots are dropped once there are at least this many and they are half the list.
constexpr size_t kCompactAfter = 32;
}  // namespace

ChildList::ChildList() = default;

ChildList::~ChildList() = default;

void ChildList::push_back(std::unique_ptr<Node> child) { items_.push_back(std::move(child)); }

void ChildList::insert(size_t index, std::unique_ptr<Node> child) {
    index = std::min(index, size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(head_ + index), std::move(child));
}

std::unique_ptr<Node> ChildList::take(size_t index) {
    // The index must be below size(), as nothing checks it here. Moving out leaves a null slot.
    std::unique_ptr<Node> out = std::move(items_[head_ + index]);
    if (index != 0) {
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(head_ + index));
        return out;
    }
    ++head_;
    if (head_ == items_.size()) {
        items_.clear();
        head_ = 0;
    } else if (head_ >= kCompactAfter && head_ * 2 >= items_.size()) {
        // Waiting for half the list spreads the cost of the shift: with 100 slots it happens at
        // the 50th take from the front, with 40 at the 32nd.
        items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
    return out;
}

size_t ChildList::index_of(const Node* child) const {
    const auto it = std::find_if(begin(), end(), [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
    return static_cast<size_t>(it - begin());
}

}  // namespace qm
