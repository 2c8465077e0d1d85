#pragma once
#include <cstdint>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Node.h"
#include "engine/core/Rect2.h"
#include "engine/core/Transform2D.h"

namespace qm {

class Canvas;
class Control;
class YSortRows;

// Anything drawn on a canvas: 2D world nodes and GUI controls. Visibility and the colour
// modulation are inherited down the tree; `self_modulate` tints this item alone.
class CanvasItem : public Node {
public:
    explicit CanvasItem(std::string name = "CanvasItem") : Node(std::move(name)) { canvas_item_ = this; }

    bool is_visible() const { return visible_; }
    void set_visible(bool visible);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    // Visible itself and through every canvas ancestor.
    bool is_visible_in_tree() const;

    const Color& get_modulate() const { return modulate_; }
    void set_modulate(const Color& c) { modulate_ = c; }
    const Color& get_self_modulate() const { return self_modulate_; }
    void set_self_modulate(const Color& c) { self_modulate_ = c; }
    // The product of every ancestor's modulate and this item's own.
    Color get_modulate_in_tree() const;

    int get_z_index() const { return z_index_; }
    void set_z_index(int z) { z_index_ = z; }
    bool is_z_relative() const { return z_relative_; }
    void set_z_as_relative(bool relative) { z_relative_ = relative; }
    // The z index after adding the relative ones of the ancestors.
    int get_effective_z_index() const;

    // The item's transform in its parent's space.
    virtual Transform2D get_transform() const { return {}; }
    // Kept between asks and worked out again only when the item's own transform or a canvas
    // ancestor's changed: thousands of standing crops ask every frame.
    Transform2D get_global_transform() const { return kept_global_transform(); }
    // The nearest ancestor that is a canvas item, null at the top of a canvas.
    CanvasItem* get_parent_item() const;

    // Draws this item alone, in its own local coordinates; the canvas holds the transform.
    virtual void _draw(Canvas& /*canvas*/) {}
    // A rectangle in this item's coordinates that its descendants are cut to when drawn
    // (scroll containers); none by default.
    virtual std::optional<Rect2> get_child_clip_rect() const { return std::nullopt; }

    Signal<> visibility_changed;

    // What the canvas renderer does with the item besides drawing it, set once by the kinds
    // that need it: the renderer visits every item each frame, and a cast per kind there cost a
    // fifth of a crowded frame.
    enum class DrawKind : uint8_t { Plain, ParallaxLayer, CanvasModulate, PointLight, YSort };
    DrawKind get_draw_kind() const { return draw_kind_; }
    // The item as rows that a y-sort places one by one (tile maps), or none.
    YSortRows* as_ysort_rows() const { return ysort_rows_; }
    // The item as a GUI control, or none: every control asks this of its parent each frame.
    Control* as_control() const { return control_; }

protected:
    void set_draw_kind(DrawKind kind) { draw_kind_ = kind; }
    void set_ysort_rows(YSortRows* rows) { ysort_rows_ = rows; }
    void set_control(Control* control) { control_ = control; }
    // For kinds whose transform changes only through their own setters, which then call
    // local_transform_changed(); the others' transforms are asked for again at every ask.
    void set_local_transform_reported() { local_reported_ = true; }
    void local_transform_changed() { global_known_ = false; }

private:
    const Transform2D& kept_global_transform() const;

    // The kept global transform, the parent it was worked out under and that parent's version
    // then. Versions come from one count for all items, so a new parent at a freed one's address
    // never passes for it.
    mutable Transform2D global_{};
    mutable const CanvasItem* global_parent_ = nullptr;
    mutable uint64_t global_parent_version_ = 0;
    mutable uint64_t global_version_ = 0;
    mutable bool global_known_ = false;
    bool local_reported_ = false;
    bool visible_ = true;
    Color modulate_{};
    Color self_modulate_{};
    int z_index_ = 0;
    bool z_relative_ = true;
    DrawKind draw_kind_ = DrawKind::Plain;
    YSortRows* ysort_rows_ = nullptr;
    Control* control_ = nullptr;
};

}  // namespace qm
