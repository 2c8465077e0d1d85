#pragma once
#include <vector>

#include "engine/core/Node2D.h"

namespace qm {

// One scrolling layer of a ParallaxBackground: it moves by the background's scroll times
// `motion_scale` (0 stays put, 1 moves with the world), plus `motion_offset`. With mirroring it
// repeats every `motion_mirroring` pixels on that axis, so it covers the view however far it
// scrolls (drifting clouds, fog).
class ParallaxLayer : public Node2D {
public:
    explicit ParallaxLayer(std::string name = "ParallaxLayer") : Node2D(std::move(name)) { set_draw_kind(DrawKind::ParallaxLayer); }

    const Vector2& get_motion_scale() const { return motion_scale_; }
    void set_motion_scale(const Vector2& s) { motion_scale_ = s; }
    const Vector2& get_motion_offset() const { return motion_offset_; }
    void set_motion_offset(const Vector2& o) { motion_offset_ = o; }
    // 0 on an axis: no repeat on that axis.
    const Vector2& get_mirroring() const { return mirroring_; }
    void set_mirroring(const Vector2& m) { mirroring_ = {m.x > 0 ? m.x : 0.0, m.y > 0 ? m.y : 0.0}; }

    // Sets the layer's position and scale from the background's scroll.
    void place(const Vector2& scroll, double scale, const Vector2& screen_center);
    // Where copies of the layer go, as offsets from its own place, so that with mirroring the
    // whole visible area is covered. The first offset is always (0, 0).
    std::vector<Vector2> get_mirror_offsets(const Vector2& visible_size) const;

private:
    Vector2 motion_scale_{1.0, 1.0};
    Vector2 motion_offset_{};
    Vector2 mirroring_{};
    double scale_ = 1.0;
};

}  // namespace qm
