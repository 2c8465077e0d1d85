#pragma once
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace qm {

class ItemsContainerBox;

// Opens the gift box when the player interacts with it: every "msg:<name>" reward queues
// that mailbox letter, every "<item id>[:<count>]" drops that many of the item around the
// box, the drop cue plays and the box goes.
class ItemsContainerBoxController : public Node {
public:
    static constexpr const char* kNodeName = "ItemsContainerBoxController";
    static constexpr const char* kMessagePrefix = "msg";
    // Drops land within this many pixels of the box.
    static constexpr double kDropRadius = 10.0;
    // The most of one item a reward string may drop.
    static constexpr int kMaxCount = 999;

    ItemsContainerBoxController() : Node(kNodeName) {}

    void _ready() override;
    // Shows the look the metadata names.
    void update_look();
    void open();

    // One reward string read: an item and its count, or a letter's name.
    struct Reward {
        bool message = false;
        std::string id;
        int count = 1;
    };
    // Empty ids (a string of only ":" or nothing) are not rewards.
    static std::vector<Reward> parse_rewards(const std::vector<std::string>& rewards);

private:
    ItemsContainerBox* box() const;
    bool opened_ = false;
};

}  // namespace qm
