#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/CanvasItem.h"
#include "engine/core/NodeProperty.h"
#include "engine/core/Rect2.h"
#include "engine/core/Value.h"
#include "engine/core/WeakRef.h"
#include "engine/gui/GuiTypes.h"
#include "engine/gui/Theme.h"

namespace qm {

class InputEvent;

// The base of every GUI element: a rectangle placed by anchors and offsets inside its parent
// control (or the visible screen, for a control at the top of a layer), with a minimum size and
// size flags that containers read, a pivot that scaling and rotation turn about, a mouse
// filter, a focus mode with neighbours, a theme, and the drag-and-drop hooks.
//
// A control under a CanvasLayer lives in screen space; one under world nodes lives in the
// world and moves and scales with the camera. Pointer events reach `_gui_input` with their
// position in the control's own coordinates whichever space it is in; a handler that uses an
// event marks it handled.
class Control : public CanvasItem {
public:
    enum class Preset { TopLeft, TopRight, BottomLeft, BottomRight, CenterTop, CenterBottom, Center, TopWide, BottomWide, FullRect };

    explicit Control(std::string name = "Control");
    ~Control() override;

    // --- placement ---
    const Vector2& get_position() const { return position_; }
    void set_position(const Vector2& position);
    const Vector2& get_size() const { return size_; }
    void set_size(const Vector2& size);
    Rect2 get_rect() const { return {position_, size_}; }
    double get_anchor(Side side) const { return anchors_[static_cast<int>(side)]; }
    // Keeps the offsets, so the control moves with the new anchor.
    void set_anchor(Side side, double anchor);
    double get_offset(Side side) const { return offsets_[static_cast<int>(side)]; }
    void set_offset(Side side, double offset);
    // Anchors for the preset, offsets zero (or kept as they place the control now).
    void set_anchors_preset(Preset preset, bool keep_offsets = false);
    void set_anchors_and_offsets_preset(Preset preset);

    // --- size negotiation (containers) ---
    const Vector2& get_custom_minimum_size() const { return custom_minimum_size_; }
    void set_custom_minimum_size(const Vector2& size);
    // What the control needs for its content (text, children); none by default.
    virtual Vector2 get_minimum_size() const { return {}; }
    // The larger of the two per axis.
    Vector2 get_combined_minimum_size() const;
    // Call when what get_minimum_size reports has changed: the parent container places its
    // children again.
    void update_minimum_size();
    int get_h_size_flags() const { return h_size_flags_; }
    void set_h_size_flags(int flags);
    int get_v_size_flags() const { return v_size_flags_; }
    void set_v_size_flags(int flags);
    // The share of the free room an expanding child takes beside its expanding siblings.
    double get_stretch_ratio() const { return stretch_ratio_; }
    void set_stretch_ratio(double ratio);

    // --- transform ---
    const Vector2& get_pivot_offset() const { return pivot_; }
    void set_pivot_offset(const Vector2& pivot) { pivot_ = pivot; }
    const Vector2& get_scale() const { return scale_; }
    void set_scale(const Vector2& scale) { scale_ = scale; }
    // For tweens: `tween->tween_property(panel->scale_property(), Vector2(1, 1), 0.3)`.
    NodeProperty<Vector2> scale_property();
    double get_rotation() const { return rotation_; }
    void set_rotation(double radians) { rotation_ = radians; }
    Transform2D get_transform() const override;
    // From the control's coordinates to the canvas (the 1280 x 720 base area, where pointer
    // events are): through its layer, or through the current camera for a control in the world.
    Transform2D get_screen_transform() const { return screen_transform_of(this); }
    // The same for any canvas item.
    static Transform2D screen_transform_of(const CanvasItem* item);
    Vector2 get_global_position() const { return get_global_transform().origin; }
    // The rectangle in the coordinates of the control's canvas (the world, or its layer).
    Rect2 get_global_rect() const { return bounding_box(get_global_transform(), {{}, size_}); }
    // The rectangle on the canvas where pointer events are (its bounding box when rotated).
    Rect2 get_screen_rect() const { return bounding_box(get_screen_transform(), {{}, size_}); }
    // The bounding box of a transformed rectangle.
    static Rect2 bounding_box(const Transform2D& t, const Rect2& r);
    // The pointer in the control's own coordinates.
    Vector2 get_local_mouse_position() const;
    // Whether a point of the control's own coordinates is on it.
    virtual bool has_point(const Vector2& local) const;

    // Children drawn and hit only inside the control's rectangle.
    bool is_clipping_contents() const { return clip_contents_; }
    void set_clip_contents(bool on) { clip_contents_ = on; }
    std::optional<Rect2> get_child_clip_rect() const override;

    // --- pointer ---
    MouseFilter get_mouse_filter() const { return mouse_filter_; }
    void set_mouse_filter(MouseFilter filter) { mouse_filter_ = filter; }
    // Pointer, key and gamepad events meant for the control. Pointer positions are local.
    virtual void _gui_input(InputEvent& /*event*/) {}

    // --- focus ---
    // The focus ring's bright band, in canvas pixels; with its two dark lines the ring reaches
    // this plus two pixels outside the control.
    static constexpr double kFocusBandWidth = 2.0;
    static constexpr double kFocusRingReach = kFocusBandWidth + 2.0;
    FocusMode get_focus_mode() const { return focus_mode_; }
    void set_focus_mode(FocusMode mode);
    // Draws the ring just inside the control instead of around it: for rows that fill a
    // clipping list edge to edge, whose outer ring the list and the next row would cover.
    bool is_focus_ring_inset() const { return focus_ring_inset_; }
    void set_focus_ring_inset(bool inset) { focus_ring_inset_ = inset; }
    // Visible through its canvas ancestors and on a layer that is shown.
    bool is_shown() const;
    // Focusable by mode, shown, and not disabled.
    bool can_take_focus() const;
    // Buttons and fields that are disabled override this.
    virtual bool is_input_disabled() const { return false; }
    // Controls call it when they become disabled: the focus they hold goes.
    void input_disabled_changed();
    bool has_focus() const;
    void grab_focus();
    void release_focus();
    // The control that navigation toward a side goes to; null: the nearest one that way.
    Control* get_focus_neighbor(Side side) const { return neighbors_[static_cast<int>(side)].get(); }
    void set_focus_neighbor(Side side, Control* neighbor) { neighbors_[static_cast<int>(side)] = neighbor; }
    Control* get_focus_next() const { return focus_next_.get(); }
    void set_focus_next(Control* next) { focus_next_ = next; }
    Control* get_focus_previous() const { return focus_previous_.get(); }
    void set_focus_previous(Control* previous) { focus_previous_ = previous; }
    // A pointer press while the control lacks the focus only gives it the focus; the control
    // hears the next press (menus work this way, so a stray click cannot confirm).
    bool is_press_focuses_only() const { return press_focuses_only_; }
    void set_press_focuses_only(bool on) { press_focuses_only_ = on; }

    // --- theme ---
    const std::shared_ptr<Theme>& get_theme() const { return theme_; }
    void set_theme(std::shared_ptr<Theme> theme);
    // The theme of the nearest control up the chain that has one, or the default theme.
    const Theme& get_effective_theme() const;

    // --- drag and drop ---
    // The data a drag started on the control carries, or nothing when it cannot be dragged.
    virtual std::optional<Value> get_drag_data(const Vector2& /*local*/) { return std::nullopt; }
    virtual bool can_drop_data(const Vector2& /*local*/, const Value& /*data*/) const { return false; }
    virtual void drop_data(const Vector2& /*local*/, const Value& /*data*/) {}
    // While a drag runs (from get_drag_data): the picture drawn under the pointer on a layer
    // above everything. The GUI owns it and frees it when the drag ends.
    void set_drag_preview(std::unique_ptr<Control> preview);
    // A press held on the control became a drag or a scroll of a parent: the press is void.
    virtual void _press_cancelled() {}
    // Whether the control scrolls when a press on it or inside it is dragged this way (scroll
    // containers under the finger); such a control then takes the pointer over.
    virtual bool _wants_pointer_drag(const Vector2& /*screen_motion*/) const { return false; }
    // The pointer, held since a press at `local`, is this control's from now until its release.
    virtual void _take_pointer(const Vector2& /*local*/) {}

    // The nearest ancestor that is a control, null at the top of a layer or in the world.
    Control* get_parent_control() const { return of(get_parent()); }
    // The node as a control, or null; no cast.
    static Control* of(const Node* node) {
        const CanvasItem* item = node ? node->as_canvas_item() : nullptr;
        return item ? item->as_control() : nullptr;
    }

    // Every event meant for the control, before the control's own handling: a listener that
    // marks it handled keeps it from the control and from navigation (a console field that
    // takes Tab for completion).
    Signal<InputEvent&> gui_input;
    Signal<> resized;
    Signal<> minimum_size_changed;
    Signal<> focus_entered;
    Signal<> focus_exited;
    Signal<> mouse_entered;
    Signal<> mouse_exited;

    // Controls that override it call it too: a control at the top follows the screen's size.
    void _process(double delta) override;

protected:
    // Whether the control places its children by its own rules (containers) rather than by
    // their anchors.
    virtual bool sorts_children() const { return false; }
    // A child's minimum size, visibility or size flags changed.
    virtual void child_layout_changed() {}
    // The rectangle of a child placed by a container; the child's anchors no longer matter.
    static void fit_child_in_rect(Control* child, const Rect2& rect);
    // Places the children again after the control's size or their minimum sizes changed:
    // by their anchors here, by the container's rules in containers.
    virtual void layout_children();
    // Runs layout_children now; asked during a layout of this control, runs it again after.
    void queue_sort();
    // A child control that a container lays out: shown and not leaving the tree.
    static bool is_laid_out(const Control* child);
    // A control on its way out of the tree (while its exit is being announced).
    static bool is_leaving(const Control* control) { return control->exiting_; }
    // Theme lookups for drawing.
    const StyleBox& stylebox(const std::string& name) const { return get_effective_theme().get_stylebox(name); }
    Color theme_color(const std::string& name) const { return get_effective_theme().get_color(name); }
    double theme_constant(const std::string& name) const { return get_effective_theme().get_constant(name); }
    Font& theme_font() const { return *get_effective_theme().get_font(); }
    // Draws the focus ring just outside the control when it has the focus.
    void draw_focus(Canvas& canvas) const;

private:
    void set_rect(const Vector2& position, const Vector2& size);
    void place_by_anchors();
    Vector2 parent_size() const;
    void on_entered();
    void on_exiting();
    void on_ready();
    void on_visibility_changed();
    void notify_parent_layout();
    void refresh_top_level();
    static void propagate_theme_changed(Control* control);

    std::array<double, 4> anchors_{0, 0, 0, 0};
    std::array<double, 4> offsets_{0, 0, 0, 0};
    Vector2 position_{};
    Vector2 size_{};
    Vector2 custom_minimum_size_{};
    int h_size_flags_ = SIZE_FILL;
    int v_size_flags_ = SIZE_FILL;
    double stretch_ratio_ = 1.0;
    Vector2 pivot_{};
    Vector2 scale_{1.0, 1.0};
    double rotation_ = 0.0;
    MouseFilter mouse_filter_ = MouseFilter::Stop;
    FocusMode focus_mode_ = FocusMode::None;
    bool focus_ring_inset_ = false;
    std::array<WeakRef<Control>, 4> neighbors_{};
    WeakRef<Control> focus_next_;
    WeakRef<Control> focus_previous_;
    bool press_focuses_only_ = false;
    bool clip_contents_ = false;
    std::shared_ptr<Theme> theme_;
    static constexpr int kMaxLayoutPasses = 3;
    bool laying_out_ = false;
    bool sort_again_ = false;
    bool exiting_ = false;
    // The screen size a control at the top was last placed against.
    Vector2 top_level_parent_size_{};
};

}  // namespace qm
