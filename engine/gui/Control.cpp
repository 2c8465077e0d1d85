/*
 * Gives nodes of the interface their rectangle, minimum size, focus and theme. Sizes flow down: a
 * new size in set_rect runs queue_sort, and layout_children then places the children, by anchors
 * here or by a container's own rules. Minimum sizes flow up: update_minimum_size tells a parent
 * that sorts its children, or else grows the control by its anchors. Entering, leaving, showing
 * and hiding feed the same two paths. The focus owner is kept by Gui, which controls ask to take
 * or drop it.
 */
#include "engine/gui/Control.h"

#include <algorithm>

#include "engine/core/SceneTree.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasLayer.h"
#include "engine/render/ViewportStretch.h"

namespace qm {

namespace {
Transform2D translation(const Vector2& v) { return {{1.0, 0.0}, {0.0, 1.0}, v}; }

struct PresetAnchors {
    double left, top, right, bottom;
};

// Fractions of the parent's size, in the order of anchors_ and offsets_. Equal values on an axis
// pin the control to a point; 0 and 1 stretch it with the parent.
PresetAnchors anchors_of(Control::Preset preset) {
    switch (preset) {
        case Control::Preset::TopLeft: return {0, 0, 0, 0};
        case Control::Preset::TopRight: return {1, 0, 1, 0};
        case Control::Preset::BottomLeft: return {0, 1, 0, 1};
        case Control::Preset::BottomRight: return {1, 1, 1, 1};
        case Control::Preset::CenterTop: return {0.5, 0, 0.5, 0};
        case Control::Preset::CenterBottom: return {0.5, 1, 0.5, 1};
        case Control::Preset::Center: return {0.5, 0.5, 0.5, 0.5};
        case Control::Preset::TopWide: return {0, 0, 1, 0};
        case Control::Preset::BottomWide: return {0, 1, 1, 1};
        case Control::Preset::FullRect: return {0, 0, 1, 1};
    }
    return {0, 0, 0, 0};
}
}  // namespace

Control::Control(std::string name) : CanvasItem(std::move(name)) {
    set_control(this);
    tree_entered.connect(this, &Control::on_entered);
    tree_exiting.connect(this, &Control::on_exiting);
    // Out of the tree the control is an ordinary child again, wherever it is put next.
    tree_exited.connect(this, [this] { exiting_ = false; });
    ready.connect(this, &Control::on_ready);
    visibility_changed.connect(this, &Control::on_visibility_changed);
}

// Past here the node is no longer a control, to whatever still asks as it goes.
Control::~Control() { set_control(nullptr); }

// --- placement ---

Vector2 Control::parent_size() const {
    // A control with no parent control is measured against the visible screen.
    if (const Control* parent = get_parent_control()) return parent->size_;
    return ViewportStretch::main().get_visible_size();
}

// In a parent 200 wide, anchors 0 and 1 with offsets 10 and -10 give a left edge of 10 and a width
// of 180. If the minimum is larger, the left and top edges stay and the control grows right and
// down.
void Control::place_by_anchors() {
    const Vector2 ps = parent_size();
    const double left = anchors_[0] * ps.x + offsets_[0];
    const double top = anchors_[1] * ps.y + offsets_[1];
    const double right = anchors_[2] * ps.x + offsets_[2];
    const double bottom = anchors_[3] * ps.y + offsets_[3];
    const Vector2 min = get_combined_minimum_size();
    set_rect({left, top}, {std::max(right - left, min.x), std::max(bottom - top, min.y)});
}

void Control::set_rect(const Vector2& position, const Vector2& size) {
    position_ = position;
    // A mere move needs no sort, since children are placed relative to this control. Stopping on
    // an equal size also keeps layout from running on through subtrees where nothing changed.
    if (size == size_) return;
    size_ = size;
    resized.emit();
    queue_sort();
}

void Control::set_position(const Vector2& position) {
    // Both edges' offsets shift by the same amount, so the next placement by anchors keeps the
    // move and the size.
    const Vector2 d = position - position_;
    offsets_[0] += d.x;
    offsets_[2] += d.x;
    offsets_[1] += d.y;
    offsets_[3] += d.y;
    set_rect(position, size_);
}

void Control::set_size(const Vector2& size) {
    const Vector2 ps = parent_size();
    // The right edge of place_by_anchors solved for its offset: position 10, size 50 and anchor 1
    // in a parent 200 wide give -140.
    offsets_[2] = position_.x + size.x - anchors_[2] * ps.x;
    offsets_[3] = position_.y + size.y - anchors_[3] * ps.y;
    const Control* parent = get_parent_control();
    if (parent && parent->sorts_children()) {
        // A sorting parent ignores anchors, so the size is set directly and holds until that
        // parent next places the control.
        set_rect(position_, size);
    } else {
        place_by_anchors();
    }
}

void Control::set_anchor(Side side, double anchor) {
    anchors_[static_cast<int>(side)] = anchor;
    place_by_anchors();
}

void Control::set_offset(Side side, double offset) {
    offsets_[static_cast<int>(side)] = offset;
    place_by_anchors();
}

// With keep_offsets the edges stay put: in a parent 200 wide, a left anchor going from 0 to 1
// turns an offset of 10 into -190, still at 10. Without it the offsets become 0 and the edges jump
// to the anchors.
void Control::set_anchors_preset(Preset preset, bool keep_offsets) {
    const PresetAnchors a = anchors_of(preset);
    const Vector2 ps = parent_size();
    const std::array<double, 4> wanted{a.left, a.top, a.right, a.bottom};
    for (int i = 0; i < 4; ++i) {
        // Even indexes are left and right, measured by the width; odd ones are top and bottom,
        // measured by the height.
        const double extent = (i % 2 == 0) ? ps.x : ps.y;
        // Keeping the offsets as they place the control now: move them by the anchor's shift.
        offsets_[i] = keep_offsets ? offsets_[i] - (wanted[i] - anchors_[i]) * extent : 0.0;
        // Replaced only after the offset has been worked out from the old anchor.
        anchors_[i] = wanted[i];
    }
    place_by_anchors();
}

void Control::set_anchors_and_offsets_preset(Preset preset) {
    set_anchors_preset(preset, false);
    // Point presets keep the control's minimum size, placed so it sits at the anchor.
    const Vector2 min = get_combined_minimum_size();
    const PresetAnchors a = anchors_of(preset);
    // For a minimum width of 40, an anchor of 0.5 gives offsets -20 and 20, and an anchor of 1
    // gives -40 and 0. A stretched axis keeps its zero offsets and fills the parent.
    if (a.left == a.right) {
        offsets_[0] = -min.x * a.left;
        offsets_[2] = offsets_[0] + min.x;
    }
    if (a.top == a.bottom) {
        offsets_[1] = -min.y * a.top;
        offsets_[3] = offsets_[1] + min.y;
    }
    place_by_anchors();
}

// --- size negotiation ---

void Control::set_custom_minimum_size(const Vector2& size) {
    if (size == custom_minimum_size_) return;
    custom_minimum_size_ = size;
    update_minimum_size();
}

Vector2 Control::get_combined_minimum_size() const {
    const Vector2 own = get_minimum_size();
    // Each axis takes the larger value, so a custom minimum can raise what the content needs but
    // not lower it.
    return {std::max(own.x, custom_minimum_size_.x), std::max(own.y, custom_minimum_size_.y)};
}

void Control::update_minimum_size() {
    minimum_size_changed.emit();
    Control* parent = get_parent_control();
    if (parent && parent->sorts_children()) {
        // The parent decides the size here, so the control does not resize itself.
        parent->child_layout_changed();
        return;
    }
    // Placed by anchors: grow to a larger minimum at once.
    const Vector2 min = get_combined_minimum_size();
    // Only growth is handled: after a smaller minimum the size stays until the next placement.
    if (size_.x < min.x || size_.y < min.y) place_by_anchors();
}

void Control::set_h_size_flags(int flags) {
    h_size_flags_ = flags;
    notify_parent_layout();
}

void Control::set_v_size_flags(int flags) {
    v_size_flags_ = flags;
    notify_parent_layout();
}

void Control::set_stretch_ratio(double ratio) {
    stretch_ratio_ = ratio;
    notify_parent_layout();
}

void Control::notify_parent_layout() {
    Control* parent = get_parent_control();
    // Size flags and stretch ratio mean something only to a parent that sorts; elsewhere a change
    // is just stored.
    if (parent && parent->sorts_children()) parent->child_layout_changed();
}

// Goes past the anchors and offsets, which keep their values while a container does the placing.
void Control::fit_child_in_rect(Control* child, const Rect2& rect) { child->set_rect(rect.position, rect.size); }

// The rule for plain controls: every child control follows its anchors, hidden ones included, so
// they are in place when shown.
void Control::layout_children() {
    for (size_t i = 0; i < get_child_count(); ++i) {
        if (auto* child = Control::of(get_child(i))) child->place_by_anchors();
    }
}

void Control::queue_sort() {
    // A request made during layout is only noted, and the loop below runs another pass instead of
    // nesting.
    if (laying_out_) {
        sort_again_ = true;
        return;
    }
    laying_out_ = true;
    // A child whose minimum size follows its width (wrapped text) asks again while it is
    // placed; a second pass settles it.
    for (int pass = 0; pass < kMaxLayoutPasses; ++pass) {
        // Cleared before each pass, so it reports only requests made during that pass. The pass
        // limit stops children that would keep asking forever.
        sort_again_ = false;
        layout_children();
        if (!sort_again_) break;
    }
    laying_out_ = false;
}

// Looks at the child's own visibility, not its ancestors', so a container that is itself hidden
// can still be measured.
bool Control::is_laid_out(const Control* child) { return child && child->is_visible() && !child->exiting_; }

// --- tree ---

void Control::on_entered() {
    exiting_ = false;
    Control* parent = get_parent_control();
    if (!parent) Gui::get().add_root(this);
    if (parent && parent->sorts_children()) {
        // Before the parent is ready the sort is left to its on_ready, which places all its
        // children at once.
        if (parent->is_node_ready()) parent->child_layout_changed();
        return;
    }
    // Remembered so that refresh_top_level places the control again only when this size changes.
    top_level_parent_size_ = parent_size();
    place_by_anchors();
}

void Control::on_ready() {
    // Children that entered before this point did not trigger a sort, so they are placed now.
    if (sorts_children()) queue_sort();
}

void Control::on_exiting() {
    // Must come before notify_parent_layout: the node is still among its parent's children, and
    // this flag is what makes the parent's layout skip it.
    exiting_ = true;
    if (!get_parent_control()) Gui::get().remove_root(this);
    notify_parent_layout();
    Gui& gui = Gui::get();
    // A focus owner deeper in the leaving branch has to let go too, or Gui would keep pointing at
    // a control outside the tree.
    if (Control* focus = gui.get_focus_owner(); focus && (focus == this || is_ancestor_of(focus))) gui.release_focus();
}

void Control::on_visibility_changed() {
    // Told on showing as well as hiding, since the parent has to make room or close the gap.
    notify_parent_layout();
    if (is_visible_in_tree()) return;
    Gui& gui = Gui::get();
    if (Control* focus = gui.get_focus_owner(); focus && (focus == this || is_ancestor_of(focus))) gui.release_focus();
}

// No parent control reports a new screen size to a top-level control, so it compares the size on
// each call.
void Control::_process(double) { refresh_top_level(); }

void Control::refresh_top_level() {
    if (get_parent_control()) return;
    const Vector2 ps = parent_size();
    if (ps == top_level_parent_size_) return;
    top_level_parent_size_ = ps;
    place_by_anchors();
}

// --- transform ---

Transform2D Control::get_transform() const {
    // With no rotation and a scale of 1 the pivot cancels out, so the common case is a plain
    // shift.
    if (rotation_ == 0.0 && scale_ == Vector2{1.0, 1.0}) return translation(position_);
    // Read from the right: the pivot moves to the origin, the control is scaled and turned there,
    // then it is moved back. The pivot itself always lands on position_ + pivot_.
    return Transform2D::from_parts(position_ + pivot_, rotation_, scale_) * translation(-pivot_);
}

Transform2D Control::screen_transform_of(const CanvasItem* item) {
    Transform2D world_view{};
    if (const Camera2D* camera = Camera2D::get_current(item->get_tree())) world_view = camera->get_canvas_transform();
    Transform2D view = world_view;
    if (const CanvasLayer* layer = CanvasLayer::find_layer_of(item)) {
        // A layer that follows the viewport moves with the camera; any other layer replaces the
        // camera's view with its own transform.
        view = layer->is_following_viewport() ? world_view * layer->get_transform() : layer->get_transform();
    }
    return view * item->get_global_transform();
}

// After a rotation any corner can be the outermost, so all four are compared: a unit square turned
// by 45 degrees needs a box about 1.41 wide.
Rect2 Control::bounding_box(const Transform2D& t, const Rect2& r) {
    const Vector2 a = t.xform(r.position), b = t.xform({r.end().x, r.position.y});
    const Vector2 c = t.xform(r.end()), d = t.xform({r.position.x, r.end().y});
    const double x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
    const double y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
    return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 Control::get_local_mouse_position() const {
    return get_screen_transform().xform_inv(Input::get().get_mouse_position());
}

std::optional<Rect2> Control::get_child_clip_rect() const {
    // No value means that children may draw outside this control.
    if (!clip_contents_) return std::nullopt;
    return Rect2({}, size_);
}

// Tests the unrotated rectangle, so the point must already be in local coordinates, as
// get_local_mouse_position returns it.
bool Control::has_point(const Vector2& local) const { return Rect2({}, size_).has_point(local); }

// --- focus ---

void Control::set_focus_mode(FocusMode mode) {
    focus_mode_ = mode;
    // A control that no longer accepts focus must not go on holding it.
    if (mode == FocusMode::None && has_focus()) release_focus();
}

bool Control::is_shown() const {
    if (!is_visible_in_tree()) return false;
    // Canvas layers have a visibility of their own, so every layer above the control is checked as
    // well.
    for (const Node* n = get_parent(); n; n = n->get_parent()) {
        if (const CanvasLayer* layer = n->as_canvas_layer(); layer && !layer->is_visible()) return false;
    }
    return true;
}

bool Control::can_take_focus() const {
    // Any one of these failing rules the control out: its mode, being outside the tree, being
    // hidden or having its input disabled.
    return focus_mode_ != FocusMode::None && is_inside_tree() && is_shown() && !is_input_disabled();
}

void Control::input_disabled_changed() {
    if (is_input_disabled() && has_focus()) release_focus();
}

bool Control::has_focus() const { return Gui::get().get_focus_owner() == this; }

void Control::grab_focus() { Gui::get().grab_focus(this); }

void Control::release_focus() { Gui::get().release_focus(this); }

// --- theme ---

void Control::set_theme(std::shared_ptr<Theme> theme) {
    theme_ = std::move(theme);
    // The swap comes first, because the minimum sizes measured during the walk already read the
    // new theme.
    propagate_theme_changed(this);
}

// Goes depth first, so a control announces its minimum size after its descendants have. Measures
// can depend on theme constants and boxes, hence the whole branch is visited.
void Control::propagate_theme_changed(Control* control) {
    for (size_t i = 0; i < control->get_child_count(); ++i) {
        if (auto* child = Control::of(control->get_child(i))) propagate_theme_changed(child);
    }
    control->update_minimum_size();
}

const Theme& Control::get_effective_theme() const {
    // The nearest theme wins, starting with the control's own; the default serves when none is set
    // on the way up.
    for (const Control* c = this; c; c = c->get_parent_control()) {
        if (c->theme_) return *c->theme_;
    }
    return *Theme::get_default();
}

void Control::draw_focus(Canvas& canvas) const {
    if (!has_focus()) return;
    // A bright band between two dark lines, so the focus reads at a glance on the sea, on sand
    // panels and on cream fields alike; the outer line steps in at the corners, as the skin's
    // boxes do.
    const Color band = theme_color("focus_color");
    const Color edge = theme_color("focus_edge_color");
    // The ring is drawn outside r, so an inset ring starts from a rectangle that has been shrunk
    // first.
    const Rect2 r = focus_ring_inset_ ? Rect2({}, size_).grow(-kFocusRingReach) : Rect2({}, size_);
    canvas.draw_rect(r.grow(1), edge, false);
    const Rect2 b = r.grow(1 + kFocusBandWidth);
    canvas.draw_rect(b, band, false, kFocusBandWidth);
    const Rect2 o = b.grow(1);
    // Four separate strips, each one pixel short at both ends, leave the outermost corner pixels
    // bare.
    canvas.draw_rect({o.position.x + 1, o.position.y, o.size.x - 2, 1}, edge);
    canvas.draw_rect({o.position.x + 1, o.end().y - 1, o.size.x - 2, 1}, edge);
    canvas.draw_rect({o.position.x, o.position.y + 1, 1, o.size.y - 2}, edge);
    canvas.draw_rect({o.end().x - 1, o.position.y + 1, 1, o.size.y - 2}, edge);
    // Darkens the band's own corner pixels, which closes the outline where the strips stop short.
    // The ends lie one past the last pixel, hence the - 1.
    for (const Vector2& corner : {b.position, Vector2{b.end().x - 1, b.position.y}, Vector2{b.position.x, b.end().y - 1},
                                  b.end() - Vector2{1, 1}}) {
        canvas.draw_rect({corner, {1, 1}}, edge);
    }
}

// Ownership passes to Gui, so the caller's pointer is empty afterwards.
void Control::set_drag_preview(std::unique_ptr<Control> preview) { Gui::get().set_drag_preview(std::move(preview)); }

// Reads and writes go through the getter and setter, so a change by way of the property takes the
// same path as a direct set_scale.
NodeProperty<Vector2> Control::scale_property() {
    return NodeProperty<Vector2>(
        this, "scale", [this] { return get_scale(); }, [this](const Vector2& s) { set_scale(s); });
}

}  // namespace qm
