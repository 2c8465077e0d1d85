#pragma once
#include <string>
#include <vector>

namespace qm {

// A supply bundle of the content database: its name's key and what it asks for, one
// requirement per cell of a crate (at most eight), in order.
struct SupplyBundle {
    static constexpr size_t kMaxRequirements = 8;

    struct Requirement {
        std::string id;
        int count = 0;
    };

    std::string name;
    std::vector<Requirement> requirements;

    // The bundle of that id; empty (no name, nothing asked) when there is none or its list does
    // not read. Entries that are not an item id with a whole count of at least 1 are left out.
    static SupplyBundle find(const std::string& bundle_id);
    // The item's name as the player reads it: translated and capitalized.
    static std::string item_name(const std::string& item_id);
};

}  // namespace qm
