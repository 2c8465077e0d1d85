#pragma once
#include <cstdint>

#include "engine/core/CanvasItem.h"
#include "engine/core/Vector2.h"

namespace qm {

// A canvas item placed in the 2D world by position, rotation and scale.
class Node2D : public CanvasItem {
public:
    explicit Node2D(std::string name = "Node2D") : CanvasItem(std::move(name)) { set_local_transform_reported(); }

    const Vector2& get_position() const { return position_; }
    void set_position(const Vector2& p) { if (p != position_) { position_ = p; transform_changed(); } }
    double get_rotation() const { return rotation_; }
    void set_rotation(double radians) { if (radians != rotation_) { rotation_ = radians; transform_changed(); } }
    const Vector2& get_scale() const { return scale_; }
    void set_scale(const Vector2& s) { if (s != scale_) { scale_ = s; transform_changed(); } }

    Vector2 get_global_position() const;
    void set_global_position(const Vector2& p);
    Vector2 to_global(const Vector2& local) const { return get_global_transform().xform(local); }
    Vector2 to_local(const Vector2& global) const { return get_global_transform().xform_inv(global); }

    Transform2D get_transform() const override { return Transform2D::from_parts(position_, rotation_, scale_); }

    // A cache of world positions (the collision world's) watches the nodes its entries hang
    // from: while a node is watched, every change of its position, rotation or scale is
    // reported to the one listener. Watches are counted, so several entries may share a node.
    using TransformListener = void (*)(const Node2D* moved);
    static void set_transform_listener(TransformListener listener) { listener_ = listener; }
    void watch_transform() { ++transform_watchers_; }
    void unwatch_transform() { if (transform_watchers_ > 0) --transform_watchers_; }

private:
    void transform_changed() {
        local_transform_changed();
        if (transform_watchers_ != 0 && listener_) listener_(this);
    }

    inline static TransformListener listener_ = nullptr;
    int transform_watchers_ = 0;
    Vector2 position_{};
    double rotation_ = 0.0;
    Vector2 scale_{1.0, 1.0};
};

}  // namespace qm
