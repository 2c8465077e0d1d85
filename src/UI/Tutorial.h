#pragma once
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace qm {

// The tutorial panels as the game asks for them until the panels themselves land: each
// request is noted in order. The singleton is the node "Tutorial".
class Tutorial : public Node {
public:
    static constexpr const char* kName = "Tutorial";

    Tutorial() : Node(kName) {}

    // Asks for the panel named `panel` ("ENERGY", "PLANTING", "DRESSER", ...).
    void ui_show(const std::string& panel);
    const std::vector<std::string>& get_requested() const { return requested_; }

private:
    std::vector<std::string> requested_;
};

}  // namespace qm
