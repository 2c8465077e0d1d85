#pragma once
#include <string>

#include "Actor/BehaviorTree/Leaf.h"

namespace qm {

// A leaf that only says what she does on the debug label and never reports: the side of a
// parallel that keeps running while the other side decides.
class QuietLeaf : public bt::Leaf {
public:
    QuietLeaf(std::string name, std::string label) : bt::Leaf(std::move(name)), label_(std::move(label)) {}

    void run() override { debug_label(label_); }

private:
    std::string label_;
};

}  // namespace qm
