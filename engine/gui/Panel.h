#pragma once
#include "engine/gui/Control.h"

namespace qm {

// A box of the skin ("panel" style unless another style name is set) behind whatever is
// placed on it; it takes the pointer, so clicks on it do not reach the world.
class Panel : public Control {
public:
    explicit Panel(std::string name = "Panel") : Control(std::move(name)) {}

    const std::string& get_style() const { return style_; }
    void set_style(std::string style) { style_ = std::move(style); }

    void _draw(Canvas& canvas) override;

private:
    std::string style_ = "panel";
};

}  // namespace qm
