#include "Actor/AnimalDecisions.h"

#include <algorithm>

#include "Actor/AnimalLeaf.h"
#include "engine/core/Random.h"

namespace qm {

void AnimalDecisions::start() {
    leaves_.clear();
    for (Node* child : get_children()) {
        if (auto* leaf = dynamic_cast<AnimalLeaf*>(child)) {
            leaf->control = this;
            leaf->start();
            leaves_.push_back(leaf);
        }
    }
    checking_sleep_ = true;
    shuffle();
}

void AnimalDecisions::shuffle() {
    order_.clear();
    for (size_t i = 1; i < leaves_.size(); ++i) order_.push_back(i);
    Random& random = Random::global();
    // Fisher-Yates on the global generator, so a seeded game draws the same days.
    for (size_t i = order_.size(); i > 1; --i) {
        const auto j = static_cast<size_t>(random.randi_range(0, static_cast<int64_t>(i) - 1));
        std::swap(order_[i - 1], order_[j]);
    }
    idx_ = 0;
}

AnimalLeaf* AnimalDecisions::current() const {
    if (leaves_.empty()) return nullptr;
    if (checking_sleep_ || order_.empty()) return leaves_.front();
    return leaves_[order_[std::min(idx_, order_.size() - 1)]];
}

void AnimalDecisions::run() {
    if (AnimalLeaf* leaf = current()) leaf->run();
}

void AnimalDecisions::child_fail(AnimalLeaf* leaf) {
    if (!leaves_.empty() && leaf == leaves_.front()) {
        // Awake: on to the actions.
        checking_sleep_ = false;
        return;
    }
    // No action succeeds: each one ends in a new order and a look at the hour.
    shuffle();
    checking_sleep_ = true;
}

void AnimalDecisions::cancel() {
    for (AnimalLeaf* leaf : leaves_) leaf->cancel();
    checking_sleep_ = true;
    idx_ = 0;
}

}  // namespace qm
