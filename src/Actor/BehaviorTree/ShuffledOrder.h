#pragma once
#include <cstddef>
#include <vector>

namespace qm::bt {

// The order in which a random composite visits its sub-tasks: every index once, shuffled
// with the game's random generator, and the place reached in it.
class ShuffledOrder {
public:
    // A new order of `count` indexes, from its start. Reuses its storage once it holds them.
    void draw(size_t count);
    bool empty() const { return order_.empty(); }
    size_t size() const { return order_.size(); }
    const std::vector<size_t>& order() const { return order_; }
    size_t current() const { return order_[idx]; }

    size_t idx = 0;

private:
    std::vector<size_t> order_;
};

}  // namespace qm::bt
