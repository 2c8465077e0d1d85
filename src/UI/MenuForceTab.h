#pragma once
#include "engine/core/Node.h"

namespace qm {

// A marker: as the first child of a codex page it makes the book show page `force_tab` instead.
class MenuForceTab : public Node {
public:
    explicit MenuForceTab(std::string name = "MenuForceTab") : Node(std::move(name)) {}

    int force_tab = 0;
};

}  // namespace qm
