#pragma once
#include "engine/gui/Container.h"

namespace qm {

// A panel of the skin sized to what it holds: every child fills the panel inside the style's
// content margin. It takes the pointer like a panel does.
class PanelContainer : public Container {
public:
    explicit PanelContainer(std::string name = "PanelContainer");

    const std::string& get_style() const { return style_; }
    void set_style(std::string style);

    Vector2 get_minimum_size() const override;
    void _draw(Canvas& canvas) override;

protected:
    void layout_children() override;

private:
    std::string style_ = "panel";
};

}  // namespace qm
