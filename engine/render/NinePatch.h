#pragma once
#include <memory>

#include "engine/core/Node2D.h"
#include "engine/render/Canvas.h"

namespace qm {

// A nine-slice panel of a given size: the texture's (or region's) corners keep their size,
// its edges stretch along their length and its centre both ways.
class NinePatch : public Node2D {
public:
    explicit NinePatch(std::string name = "NinePatch") : Node2D(std::move(name)) {}

    const std::shared_ptr<Texture>& get_texture() const { return texture_; }
    void set_texture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    const Vector2& get_size() const { return size_; }
    void set_size(const Vector2& size) { size_ = size; }
    // Empty: the whole texture.
    const Rect2& get_region_rect() const { return region_; }
    void set_region_rect(const Rect2& r) { region_ = r; }
    const NinePatchMargins& get_margins() const { return margins_; }
    void set_margins(const NinePatchMargins& m) { margins_ = m; }
    bool is_draw_center() const { return draw_center_; }
    void set_draw_center(bool on) { draw_center_ = on; }

    void _draw(Canvas& canvas) override;

private:
    std::shared_ptr<Texture> texture_;
    Vector2 size_{};
    Rect2 region_{};
    NinePatchMargins margins_{};
    bool draw_center_ = true;
};

}  // namespace qm
