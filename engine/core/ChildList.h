#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace qm {

class Node;

// The ordered children of a node, owned. Taking a child off the front costs no more than
// taking one off the back, so freeing thousands of siblings in the order they came (a
// cleared field of crops) does not shift all the others each time.
class ChildList {
public:
    using Storage = std::vector<std::unique_ptr<Node>>;

    ChildList();
    ~ChildList();
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;

    size_t size() const { return items_.size() - head_; }
    bool empty() const { return size() == 0; }
    const std::unique_ptr<Node>& operator[](size_t index) const { return items_[head_ + index]; }
    Storage::const_iterator begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(head_); }
    Storage::const_iterator end() const { return items_.end(); }

    void push_back(std::unique_ptr<Node> child);
    // Puts `child` before the one at `index` (at the end for an index past it).
    void insert(size_t index, std::unique_ptr<Node> child);
    // Takes the child at `index` out and hands it back.
    std::unique_ptr<Node> take(size_t index);
    // The index of `child`, or size() when it is not in the list.
    size_t index_of(const Node* child) const;

private:
    Storage items_;
    // Slots before this one were taken off the front and are empty.
    size_t head_ = 0;
};

}  // namespace qm
