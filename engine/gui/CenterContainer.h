#pragma once
#include "engine/gui/Container.h"

namespace qm {

// Every child at its minimum size in the middle of the container.
class CenterContainer : public Container {
public:
    explicit CenterContainer(std::string name = "CenterContainer") : Container(std::move(name)) {}

    Vector2 get_minimum_size() const override { return largest_child_minimum(); }

protected:
    void layout_children() override;
};

}  // namespace qm
