#pragma once
#include "engine/core/Transform2D.h"
#include "engine/render/CanvasLayer.h"

namespace qm {

// A layer behind the world whose ParallaxLayer children scroll with the camera, each at its
// own rate. `scroll_offset` follows the camera (the world's canvas offset); code may move
// `scroll_base_offset` as well.
class ParallaxBackground : public CanvasLayer {
public:
    static constexpr int kDefaultLayer = -100;

    explicit ParallaxBackground(std::string name = "ParallaxBackground");

    const Vector2& get_scroll_offset() const { return scroll_offset_; }
    void set_scroll_offset(const Vector2& o) { scroll_offset_ = o; }
    const Vector2& get_scroll_base_offset() const { return base_offset_; }
    void set_scroll_base_offset(const Vector2& o) { base_offset_ = o; }
    const Vector2& get_scroll_base_scale() const { return base_scale_; }
    void set_scroll_base_scale(const Vector2& s) { base_scale_ = s; }
    // Layers keep their size whatever the camera's zoom.
    bool is_ignore_camera_zoom() const { return ignore_zoom_; }
    void set_ignore_camera_zoom(bool on) { ignore_zoom_ = on; }

    // Follows the world's canvas transform and places every ParallaxLayer child; the renderer
    // calls it each frame before drawing.
    void update_scroll(const Transform2D& world_to_canvas, const Vector2& visible_size);

private:
    Vector2 scroll_offset_{};
    Vector2 base_offset_{};
    Vector2 base_scale_{1.0, 1.0};
    bool ignore_zoom_ = false;
};

}  // namespace qm
