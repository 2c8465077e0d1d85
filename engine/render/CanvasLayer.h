#pragma once
#include "engine/core/Node.h"
#include "engine/core/Transform2D.h"
#include "engine/core/Vector2.h"

namespace qm {

// A separate drawing layer: its canvas items draw together, above the layers with a lower
// number and below those with a higher one, whatever their z indices. The world (items under
// no layer) is layer 0. A layer normally sits still on the screen (HUD, menus, popups,
// transitions); one that follows the viewport moves with the camera like the world does. A
// tint in the world leaves the layers above alone (and, while the world has no lights, those
// below too).
class CanvasLayer : public Node {
public:
    explicit CanvasLayer(std::string name = "CanvasLayer") : Node(std::move(name)) { canvas_layer_ = this; }

    int get_layer() const { return layer_; }
    void set_layer(int layer) { layer_ = layer; }
    bool is_visible() const { return visible_; }
    void set_visible(bool visible) { visible_ = visible; }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

    const Vector2& get_offset() const { return offset_; }
    void set_offset(const Vector2& offset) { offset_ = offset; }
    double get_rotation() const { return rotation_; }
    void set_rotation(double radians) { rotation_ = radians; }
    const Vector2& get_scale() const { return scale_; }
    void set_scale(const Vector2& scale) { scale_ = scale; }
    Transform2D get_transform() const { return Transform2D::from_parts(offset_, rotation_, scale_); }

    bool is_following_viewport() const { return follow_viewport_; }
    void set_follow_viewport(bool follow) { follow_viewport_ = follow; }

    // The layer a node draws in: its nearest CanvasLayer ancestor, null for the world.
    static CanvasLayer* find_layer_of(const Node* node);

private:
    int layer_ = 1;
    bool visible_ = true;
    bool follow_viewport_ = false;
    Vector2 offset_{};
    double rotation_ = 0.0;
    Vector2 scale_{1.0, 1.0};
};

}  // namespace qm
