#pragma once
#include <string>

#include "Actor/BehaviorTree/Leaf.h"

namespace qm {

// Says a fixed line: starts its timeline with the character talking until that very timeline
// ends, and fails so the branch goes on. Without a timeline it succeeds.
class RunDialog : public bt::Leaf {
public:
    explicit RunDialog(std::string timeline = "");

    void run() override;

    std::string timeline;
};

}  // namespace qm
