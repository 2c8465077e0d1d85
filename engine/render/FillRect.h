#pragma once
#include "engine/core/Node2D.h"

namespace qm {

// A plain coloured rectangle; with `cover_view` it fills the whole visible canvas whatever its
// size (the darkening over the world in bad weather).
class FillRect : public Node2D {
public:
    explicit FillRect(std::string name = "FillRect") : Node2D(std::move(name)) {}

    const Color& get_color() const { return color_; }
    void set_color(const Color& c) { color_ = c; }
    const Vector2& get_size() const { return size_; }
    void set_size(const Vector2& size) { size_ = size; }
    bool is_covering_view() const { return cover_view_; }
    void set_cover_view(bool on) { cover_view_ = on; }

    void _draw(Canvas& canvas) override;

private:
    Color color_{};
    Vector2 size_{};
    bool cover_view_ = false;
};

}  // namespace qm
