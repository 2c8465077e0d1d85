#pragma once
#include <string>

#include "Actor/BehaviorTree/Leaf.h"

namespace qm {

// One of her hints, at most one a day after a chat: from day `days_available` on, and, when it
// asks for an item, only until she has been given one.
class DiscussHint : public bt::Leaf {
public:
    explicit DiscussHint(std::string timeline = "", std::string item_id = "", int days_available = 0);

    void run() override;

    std::string timeline;
    std::string item_id;
    int days_available = 0;
};

}  // namespace qm
