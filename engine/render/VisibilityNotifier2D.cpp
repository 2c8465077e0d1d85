#include "engine/render/VisibilityNotifier2D.h"

#include <algorithm>

#include "engine/render/Camera2D.h"

namespace qm {

void VisibilityNotifier2D::update_on_screen() {
    const Camera2D* camera = Camera2D::get_current(get_tree());
    bool seen = true;
    if (camera) {
        // The rectangle's bounds in the world, whatever the node's rotation or scale.
        const Transform2D xf = get_global_transform();
        const Vector2 corners[] = {xf.xform(rect_.position), xf.xform(rect_.position + Vector2{rect_.size.x, 0.0}),
                                   xf.xform(rect_.position + Vector2{0.0, rect_.size.y}), xf.xform(rect_.end())};
        Vector2 low = corners[0];
        Vector2 high = corners[0];
        for (const Vector2& c : corners) {
            low = {std::min(low.x, c.x), std::min(low.y, c.y)};
            high = {std::max(high.x, c.x), std::max(high.y, c.y)};
        }
        seen = camera->get_visible_world_rect().intersects(Rect2(low, high - low));
    }
    if (seen == on_screen_) return;
    on_screen_ = seen;
    if (seen) {
        screen_entered.emit();
    } else {
        screen_exited.emit();
    }
}

void VisibilityNotifier2D::_process(double /*delta*/) { update_on_screen(); }

}  // namespace qm
