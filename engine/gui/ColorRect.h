#pragma once
#include "engine/gui/Control.h"

namespace qm {

// A rectangle of one colour (backdrops, dimming behind a popup).
class ColorRect : public Control {
public:
    explicit ColorRect(std::string name = "ColorRect") : Control(std::move(name)) {}

    const Color& get_color() const { return color_; }
    void set_color(const Color& color) { color_ = color; }

    void _draw(Canvas& canvas) override;

private:
    Color color_{1, 1, 1, 1};
};

}  // namespace qm
