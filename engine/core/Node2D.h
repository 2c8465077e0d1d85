#pragma once
#include "engine/core/CanvasItem.h"
#include "engine/core/Vector2.h"

namespace qm {

// A canvas item placed in the 2D world by position, rotation and scale.
class Node2D : public CanvasItem {
public:
    explicit Node2D(std::string name = "Node2D") : CanvasItem(std::move(name)) {}

    const Vector2& get_position() const { return position_; }
    void set_position(const Vector2& p) { position_ = p; }
    double get_rotation() const { return rotation_; }
    void set_rotation(double radians) { rotation_ = radians; }
    const Vector2& get_scale() const { return scale_; }
    void set_scale(const Vector2& s) { scale_ = s; }

    Vector2 get_global_position() const;
    void set_global_position(const Vector2& p);
    Vector2 to_global(const Vector2& local) const { return get_global_transform().xform(local); }
    Vector2 to_local(const Vector2& global) const { return get_global_transform().xform_inv(global); }

    Transform2D get_transform() const override { return Transform2D::from_parts(position_, rotation_, scale_); }

private:
    Vector2 position_{};
    double rotation_ = 0.0;
    Vector2 scale_{1.0, 1.0};
};

}  // namespace qm
