#pragma once
#include "engine/gui/BoxContainer.h"

namespace qm {

// Children side by side, left to right.
class HBoxContainer : public BoxContainer {
public:
    explicit HBoxContainer(std::string name = "HBoxContainer") : BoxContainer(false, std::move(name)) {}
};

}  // namespace qm
