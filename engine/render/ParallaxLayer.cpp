#include "engine/render/ParallaxLayer.h"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {
// Wraps one axis into (-period, 0] so the first copy starts at or left of the view's edge.
double wrap_down(double v, double period) { return period > 0 ? v - period * std::ceil(v / period) : v; }
}  // namespace

void ParallaxLayer::place(const Vector2& scroll, double scale, const Vector2& screen_center) {
    scale_ = scale;
    // Scrolling about the screen centre keeps a layer of any motion scale centred under a
    // camera that stands at the world's origin.
    Vector2 p = screen_center + (scroll - screen_center) * motion_scale_ + motion_offset_ * scale;
    p.x = wrap_down(p.x, mirroring_.x * scale);
    p.y = wrap_down(p.y, mirroring_.y * scale);
    set_position(p);
    set_scale({scale, scale});
}

std::vector<Vector2> ParallaxLayer::get_mirror_offsets(const Vector2& visible_size) const {
    const Vector2 period = mirroring_ * scale_;
    const Vector2 pos = get_position();
    // Copies from the wrapped position until past the far edge of the view.
    const int nx = period.x > 0 ? static_cast<int>(std::ceil((visible_size.x - pos.x) / period.x)) : 1;
    const int ny = period.y > 0 ? static_cast<int>(std::ceil((visible_size.y - pos.y) / period.y)) : 1;
    std::vector<Vector2> out;
    for (int y = 0; y < std::max(1, ny); ++y) {
        for (int x = 0; x < std::max(1, nx); ++x) out.push_back({x * period.x, y * period.y});
    }
    return out;
}

}  // namespace qm
