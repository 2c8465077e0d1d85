#pragma once
#include "engine/core/Node2D.h"

namespace qm {

// Tints everything drawn in its canvas layer (the world, when it sits under no layer) by
// multiplying it with a colour: the day and night tint. Lights of that layer brighten the
// tint where they shine. With several visible tints in one layer the last in tree order holds.
class CanvasModulate : public Node2D {
public:
    explicit CanvasModulate(std::string name = "CanvasModulate") : Node2D(std::move(name)) { set_draw_kind(DrawKind::CanvasModulate); }

    const Color& get_color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }

private:
    Color color_{};
};

}  // namespace qm
