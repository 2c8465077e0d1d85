/*
 * Compares a node's rectangle with the camera's view and signals when the answer changes. look
 * gives the answer, _enter_tree stores it silently, and _process runs update_on_screen, which
 * stores it and emits.
 */
#include "engine/render/VisibilityNotifier2D.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "engine/core/SceneTree.h"
#include "engine/render/Camera2D.h"

namespace qm {

namespace {

// The view of the tree's current camera, worked out once a frame for every notifier of it.
struct ViewCache {
    const SceneTree* tree = nullptr;
    uint64_t frame = 0;
    std::optional<Rect2> view;
};

const std::optional<Rect2>& current_view(const SceneTree* tree) {
    static ViewCache cache;
    const uint64_t frame = tree ? tree->get_frame() : 0;
    // One entry serves the tree last asked for. A null tree has no frame number to tell stale from
    // fresh, so its view is worked out on each call.
    if (cache.tree != tree || cache.frame != frame || !tree) {
        cache.tree = tree;
        cache.frame = frame;
        const Camera2D* camera = Camera2D::get_current(tree);
        cache.view = camera ? std::optional<Rect2>(camera->get_visible_world_rect()) : std::nullopt;
    }
    return cache.view;
}

}  // namespace

bool VisibilityNotifier2D::look() const {
    const std::optional<Rect2>& view = current_view(get_tree());
    bool seen = true;
    if (view) {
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
        // The bounds can be larger than the shape: a 20 x 20 rectangle turned by 45 degrees is
        // tested as about 28.3 x 28.3, so it may count as seen slightly early.
        seen = view->intersects(Rect2(low, high - low));
    }
    return seen;
}

void VisibilityNotifier2D::update_on_screen() {
    const bool seen = look();
    on_screen_ = seen;
    // Compared with the last signal, not with on_screen_, because _enter_tree may already have set
    // that to false without telling listeners.
    if (seen == reported_on_screen_) return;
    // Stored before emitting, so a listener that calls update_on_screen again does not set off the
    // same signal twice.
    reported_on_screen_ = seen;
    if (seen) {
        screen_entered.emit();
    } else {
        screen_exited.emit();
    }
}

void VisibilityNotifier2D::_enter_tree() { on_screen_ = look(); }

void VisibilityNotifier2D::_process(double /*delta*/) { update_on_screen(); }

}  // namespace qm
