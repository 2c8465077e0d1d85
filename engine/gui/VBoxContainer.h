#pragma once
#include "engine/gui/BoxContainer.h"

namespace qm {

// Children one under another, top to bottom.
class VBoxContainer : public BoxContainer {
public:
    explicit VBoxContainer(std::string name = "VBoxContainer") : BoxContainer(true, std::move(name)) {}
};

}  // namespace qm
