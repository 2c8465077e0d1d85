/*
 * Fills the order with 0 to count - 1 and shuffles it in place.
 */
#include "Actor/BehaviorTree/ShuffledOrder.h"

#include <numeric>
#include <utility>

#include "engine/core/Random.h"

namespace qm::bt {

void ShuffledOrder::draw(size_t count) {
    order_.resize(count);
    std::iota(order_.begin(), order_.end(), size_t{0});
    Random& random = Random::global();
    // Fisher-Yates from the back: with count 3, slot 2 swaps with one of 0 to 2, then slot 1 with
    // 0 or 1. Counts of 0 and 1 draw nothing.
    for (size_t i = count; i > 1; --i) {
        const auto j = static_cast<size_t>(random.randi_range(0, static_cast<int64_t>(i) - 1));
        std::swap(order_[i - 1], order_[j]);
    }
    idx = 0;
}

}  // namespace qm::bt
