/*
 * Routes input to controls and keeps the state that outlives a single event: focus, hover, the
 * held press, the open popup and the running drag. Pointer events are hit-tested by layer, z index
 * and tree order, then climb from the target through its parent controls as localized copies.
 * Other events start at the focused control, climb the same way and end in navigation. A held left
 * press can turn into a drag or a scroll once it has moved far enough. Loops that call handlers
 * follow controls through weak references, since a handler may free them.
 */
#include "engine/gui/Gui.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Control.h"
#include "engine/input/Input.h"
#include "engine/input/InputEventMouseButton.h"
#include "engine/input/InputEventMouseMotion.h"
#include "engine/input/InputEventScreenDrag.h"
#include "engine/input/InputEventScreenTouch.h"
#include "engine/input/InputRouter.h"
#include "engine/render/CanvasLayer.h"

namespace qm {

namespace {

// Navigation prefers controls in line with the focused one: a step sideways counts this many
// times a step along the way.
constexpr double kSidewaysWeight = 8.0;
// How many disabled neighbours in a row navigation walks past before it gives up on them.
constexpr int kMaxNeighborChain = 64;

// The range check relies on the wheel buttons having consecutive numbers from up to right.
bool is_wheel(int button) { return button >= MOUSE_BUTTON_WHEEL_UP && button <= MOUSE_BUTTON_WHEEL_RIGHT; }

// Rectangles that do not meet give a size of zero, never a negative one: x spans 0 to 10 and 20 to
// 30 give a start of 20 and a width of max(0, 10 - 20) = 0.
Rect2 intersect(const Rect2& a, const Rect2& b) {
    const double x0 = std::max(a.position.x, b.position.x), y0 = std::max(a.position.y, b.position.y);
    const double x1 = std::min(a.end().x, b.end().x), y1 = std::min(a.end().y, b.end().y);
    return {x0, y0, std::max(0.0, x1 - x0), std::max(0.0, y1 - y0)};
}

// A copy of a pointer event with its position in a control's coordinates.
std::unique_ptr<InputEvent> localized(const InputEvent& event, const Control* control, const Vector2& point) {
    // The original keeps its canvas position, so each control on the way up converts from the same
    // point. The handled mark is cleared on the copy so that the caller reads this control's own
    // answer.
    std::unique_ptr<InputEvent> copy = event.clone();
    const Vector2 local = control->get_screen_transform().xform_inv(point);
    if (auto* mouse = dynamic_cast<InputEventMouse*>(copy.get())) mouse->set_position(local);
    copy->set_handled(false);
    return copy;
}

// The y axis points down, so Top is negative.
Vector2 direction_of(Side side) {
    switch (side) {
        case Side::Left: return {-1, 0};
        case Side::Right: return {1, 0};
        case Side::Top: return {0, -1};
        case Side::Bottom: return {0, 1};
    }
    return {};
}

// The gap between two intervals (0 when they overlap).
double interval_gap(double a0, double a1, double b0, double b1) { return std::max({0.0, b0 - a1, a0 - b1}); }

// The clip is in canvas coordinates, like the pointer; no value means that nothing above the
// control clips it.
struct HitEntry {
    Control* control;
    int layer;
    int z;
    std::optional<Rect2> clip;
};

// A control and the controls below it, as the pointer may hit them. Controls below other
// kinds of nodes are roots of their own.
void gather(Control* control, int layer, const std::optional<Rect2>& clip, const Control* skip, std::vector<HitEntry>& out) {
    // Leaving out a control leaves out everything below it. That matters for the drag preview,
    // whose children could otherwise be hit even though the preview itself ignores the pointer.
    if (control == skip || !control->is_visible()) return;
    // A parent is listed before its children; the stable sort in control_at keeps that order,
    // which puts children on top of their parent at equal layer and z.
    out.push_back({control, layer, control->get_effective_z_index(), clip});
    std::optional<Rect2> child_clip = clip;
    // The control's own clip limits its children, not the control itself. Nested clips can only
    // narrow, and a rotated one counts by its bounding box.
    if (const auto r = control->get_child_clip_rect()) {
        const Rect2 box = Control::bounding_box(control->get_screen_transform(), *r);
        child_clip = clip ? intersect(*clip, box) : box;
    }
    for (size_t i = 0; i < control->get_child_count(); ++i) {
        if (auto* child = Control::of(control->get_child(i))) gather(child, layer, child_clip, skip, out);
    }
}

// Where a root stands: its layer, and the clip of the canvas items above it; nothing when an
// ancestor hides it.
bool root_context(const Control* root, int& layer, std::optional<Rect2>& clip) {
    // The nearest layer above the root gives the number, 0 if there is none. Canvas items count
    // only up to that layer, while a hidden layer further up still hides the root.
    layer = 0;
    bool layer_found = false;
    for (const Node* n = root->get_parent(); n; n = n->get_parent()) {
        if (const CanvasLayer* canvas_layer = n->as_canvas_layer()) {
            if (!canvas_layer->is_visible()) return false;
            if (!layer_found) layer = canvas_layer->get_layer();
            layer_found = true;
        } else if (const CanvasItem* item = n->as_canvas_item(); item && !layer_found) {
            if (!item->is_visible()) return false;
            if (const auto r = item->get_child_clip_rect()) {
                const Rect2 box = Control::bounding_box(Control::screen_transform_of(item), *r);
                clip = clip ? intersect(*clip, box) : box;
            }
        }
    }
    return true;
}

// Controls that navigation may reach, in tree order.
void gather_focusable(Control* control, std::vector<Control*>& out) {
    if (!control->is_visible()) return;
    // Navigation reaches only controls in mode All; a pointer press, by contrast, tries to focus
    // any control whose mode is not None.
    if (control->get_focus_mode() == FocusMode::All && !control->is_input_disabled()) out.push_back(control);
    for (size_t i = 0; i < control->get_child_count(); ++i) {
        if (auto* child = Control::of(control->get_child(i))) gather_focusable(child, out);
    }
}

// The child indices from the tree's root down to a node: sorting by them is tree order.
std::vector<int> tree_path(const Node* node) {
    // The tree's root adds no index. Compared element by element, {0, 2} comes before {0, 2, 1},
    // which comes before {1}: parents first, then siblings in order.
    std::vector<int> path;
    for (; node && node->get_parent(); node = node->get_parent()) path.push_back(node->get_index());
    std::reverse(path.begin(), path.end());
    return path;
}

// Offers an event to a control: its `gui_input` listeners, then its own handler.
void offer(Control* control, InputEvent& event) {
    // A listener may free the control, so it is checked again before its own handler is called.
    WeakRef<Control> alive(control);
    control->gui_input.emit(event);
    if (!event.is_handled() && alive) control->_gui_input(event);
}

}  // namespace

Gui& Gui::get() {
    static Gui gui;
    return gui;
}

void Gui::install() {
    InputRouter::set_gui_handler([](InputEvent& event) {
        SceneTree* tree = SceneTree::current();
        return tree && Gui::get().input(event, *tree);
    });
}

void Gui::reset() {
    // The drag ends first, while the listeners of drag_ended are still connected to hear of it.
    // The popup's closing callback is dropped below without being called, unlike in close_popup.
    if (dragging_) end_drag(false);
    focus_.reset();
    hovered_.reset();
    pressed_.reset();
    pressed_button_ = 0;
    drag_attempted_ = false;
    popup_.reset();
    popup_close_ = nullptr;
    layer_.reset();
    focus_changed.disconnect_all();
    drag_ended.disconnect_all();
    before_input.disconnect_all();
    pending_preview_.reset();
}

// --- routing ---

bool Gui::input(InputEvent& event, SceneTree& tree) {
    // Listeners here come before any control, popup or drag; one that marks the event handled ends
    // the routing.
    before_input.emit(event);
    if (event.is_handled()) return true;
    switch (event.get_type()) {
        case InputEventType::MouseButton: {
            const auto& mb = static_cast<const InputEventMouseButton&>(event);
            return pointer_button(event, tree, mb.get_position(), mb.get_button_index(), mb.is_pressed());
        }
        case InputEventType::MouseMotion: {
            const auto& mm = static_cast<const InputEventMouseMotion&>(event);
            return pointer_motion(event, tree, mm.get_position(), mm.get_button_mask() != 0);
        }
        case InputEventType::ScreenTouch: {
            // The first finger works the controls as the left button does; with touch made from
            // the mouse, the mouse's own events already did.
            const auto& touch = static_cast<const InputEventScreenTouch&>(event);
            if (touch.get_index() != 0 || Input::get().is_emulating_touch_from_mouse()) return false;
            InputEventMouseButton as_mouse(MOUSE_BUTTON_LEFT, touch.is_pressed(), touch.get_position());
            if (touch.is_pressed()) as_mouse.set_button_mask(mouse_button_bit(MOUSE_BUTTON_LEFT));
            return pointer_button(as_mouse, tree, touch.get_position(), MOUSE_BUTTON_LEFT, touch.is_pressed());
        }
        case InputEventType::ScreenDrag: {
            const auto& drag = static_cast<const InputEventScreenDrag&>(event);
            if (drag.get_index() != 0 || Input::get().is_emulating_touch_from_mouse()) return false;
            InputEventMouseMotion as_mouse;
            as_mouse.set_position(drag.get_position());
            as_mouse.set_relative(drag.get_relative());
            as_mouse.set_button_mask(mouse_button_bit(MOUSE_BUTTON_LEFT));
            return pointer_motion(as_mouse, tree, drag.get_position(), true);
        }
        // Events handled by none of the cases above go by focus, not by position.
        default: return focus_input(event);
    }
}

Control* Gui::control_at(SceneTree& tree, const Vector2& point) const {
    std::vector<HitEntry> entries;
    for (Control* root : roots_in(&tree)) {
        int layer = 0;
        std::optional<Rect2> clip;
        if (root_context(root, layer, clip)) gather(root, layer, clip, preview_.get(), entries);
    }
    // The sort must be stable: entries of equal layer and z stay in tree order, so the search from
    // the back meets the one latest in the tree first.
    std::stable_sort(entries.begin(), entries.end(), [](const HitEntry& a, const HitEntry& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.z < b.z;
    });
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        Control* c = it->control;
        // An ignoring control lets the point fall through to whatever lies under it, but its
        // children have entries of their own and can still be hit.
        if (c->get_mouse_filter() == MouseFilter::Ignore) continue;
        if (it->clip && !it->clip->has_point(point)) continue;
        // The clip was tested in canvas coordinates; the shape is tested in the control's own, so
        // rotation and scale are accounted for.
        if (c->has_point(c->get_screen_transform().xform_inv(point))) return c;
    }
    return nullptr;
}

// Returns whether the event was taken: a control handled it, stopped it or was freed while hearing
// it. For a wheel turn over a stopping row in a list, the row hears it first, then the list; if
// neither handles it, the result is still true.
bool Gui::deliver_pointer(const InputEvent& event, Control* target, const Vector2& point) {
    // The wheel goes on up past controls that stop the pointer, so a list scrolls under the
    // pointer whatever row it is over; it is still taken once a stopping control saw it.
    const auto* mb = dynamic_cast<const InputEventMouseButton*>(&event);
    const bool wheel = mb && is_wheel(mb->get_button_index());
    bool stopped = false;
    WeakRef<Control> current(target);
    while (Control* c = current.get()) {
        // The parent is noted before the handler runs, because afterwards the control may be gone
        // or moved elsewhere.
        WeakRef<Control> parent(c->get_parent_control());
        if (c->get_mouse_filter() != MouseFilter::Ignore) {
            auto copy = localized(event, c, point);
            offer(c, *copy);
            if (copy->is_handled()) return true;
            Control* still = current.get();
            // A control that was freed by the event counts as having used it, so the same press
            // does not act on something else as well.
            if (!still) return true;
            if (still->get_mouse_filter() == MouseFilter::Stop) {
                if (!wheel) return true;
                stopped = true;
            }
        }
        current = parent;
    }
    return stopped;
}

bool Gui::pointer_button(InputEvent& event, SceneTree& tree, const Vector2& point, int button, bool pressed) {
    if (pressed) {
        // While a drag runs, further presses, wheel turns included, are swallowed and no control
        // hears them.
        if (dragging_) return true;
        Control* target = control_at(tree, point);
        // A press outside the open popup, or on no control at all, closes the popup and does
        // nothing else; what lies under the pointer does not hear it.
        if (Control* popup = popup_.get(); popup && !(target && (target == popup || popup->is_ancestor_of(target)))) {
            close_popup();
            return true;
        }
        if (!target) return false;
        if (button == MOUSE_BUTTON_LEFT && target->get_focus_mode() != FocusMode::None && !target->has_focus()) {
            // A press that only gives the focus returns before it is recorded below, so it cannot
            // grow into a drag. If the control refuses the focus, the press goes on as usual.
            if (grab_focus(target) && target->is_press_focuses_only()) return true;
        }
        // Wheel turns are not recorded, since one made while a button is held would replace the
        // press that the later release and drag depend on.
        if (!is_wheel(button)) {
            pressed_ = target;
            pressed_button_ = button;
            press_point_ = point;
            drag_attempted_ = false;
        }
        return deliver_pointer(event, target, point);
    }
    // Only the left button's release ends a drag; other releases take the ordinary way below.
    if (dragging_ && button == MOUSE_BUTTON_LEFT) return finish_drag(tree, point);
    Control* target = nullptr;
    // The release goes to the control that took the press, even if the pointer has since left it,
    // so it can end its pressed state. If that control is gone, the one under the pointer hears
    // the release.
    if (button == pressed_button_) {
        target = pressed_.get();
        pressed_.reset();
        pressed_button_ = 0;
    }
    if (!target) target = control_at(tree, point);
    if (!target) return false;
    return deliver_pointer(event, target, point);
}

bool Gui::pointer_motion(InputEvent& event, SceneTree& tree, const Vector2& point, bool held) {
    if (!held) {
        // The release never came (it happened outside the window): the drag or press is void.
        if (dragging_) end_drag(false);
        if (Control* stale = pressed_.get()) stale->_press_cancelled();
        pressed_.reset();
        pressed_button_ = 0;
    }
    if (dragging_) {
        // Not taken: world nodes that follow a drag (the backpack handing an item to the player)
        // still see the pointer move.
        update_drag(tree, point);
        return false;
    }
    Control* pressed = pressed_.get();
    // Only the left button (and the finger, which stands for it) drags: a drag begun with
    // another button would only end at the next left click, dropping where that lands.
    if (pressed && pressed_button_ == MOUSE_BUTTON_LEFT && !drag_attempted_ &&
        point.distance_to(press_point_) >= kDragThreshold) {
        // Set once per press, so controls are not asked for drag data again on each further
        // motion.
        drag_attempted_ = true;
        // The pressed control is asked first, then its parents, so a label inside a draggable cell
        // drags the cell.
        for (Control* c = pressed; c; c = c->get_parent_control()) {
            // A preview set while the control makes its data waits for the drag to start.
            asking_drag_data_ = true;
            // Asked with the point of the press, not the present one, which is already at least
            // the threshold away and may lie over something else.
            std::optional<Value> data = c->get_drag_data(c->get_screen_transform().xform_inv(press_point_));
            asking_drag_data_ = false;
            // Taken out on each round, so a preview set by a control that then returned no data is
            // not used for the next parent's drag.
            std::unique_ptr<Control> preview = std::move(pending_preview_);
            if (!data) continue;
            pressed->_press_cancelled();
            pressed_.reset();
            pressed_button_ = 0;
            start_drag(c, std::move(*data), std::move(preview));
            update_drag(tree, point);
            return true;
        }
        // Reached when no control had drag data. The first control that wants this motion takes
        // the pointer; the pressed one is told its press is void unless it is that control itself.
        for (Control* c = pressed; c; c = c->get_parent_control()) {
            if (!c->_wants_pointer_drag(point - press_point_)) continue;
            if (c != pressed) pressed->_press_cancelled();
            pressed_ = c;
            c->_take_pointer(c->get_screen_transform().xform_inv(press_point_));
            break;
        }
        // Read again, because the pointer may now belong to a scrolling parent.
        pressed = pressed_.get();
    }
    Control* target = control_at(tree, point);
    set_hovered(target);
    // A held control hears the motion even when the pointer is outside it; hovering still follows
    // what is under the pointer.
    if (pressed) return deliver_pointer(event, pressed, point);
    return target && deliver_pointer(event, target, point);
}

void Gui::set_hovered(Control* control) {
    Control* old = hovered_.get();
    if (old == control) return;
    // The new state is stored before the signals go out, so a listener that leads back here
    // compares against the new control.
    hovered_ = control;
    if (old) old->mouse_exited.emit();
    if (control) control->mouse_entered.emit();
}

// --- focus ---

bool Gui::focus_input(InputEvent& event) {
    WeakRef<Control> current(focus_.get());
    // A focused control that is no longer shown loses the focus, and the event is left for others
    // instead of going to something invisible.
    if (Control* f = current.get(); f && !f->is_shown()) {
        release_focus();
        return false;
    }
    while (Control* c = current.get()) {
        WeakRef<Control> parent(c->get_parent_control());
        // Each control gets a fresh unhandled copy; the original stays as it came for navigation.
        auto copy = event.clone();
        copy->set_handled(false);
        offer(c, *copy);
        if (copy->is_handled()) return true;
        current = parent;
    }
    return navigate(event);
}

bool Gui::navigate(InputEvent& event) {
    // Asked before the focus is looked at, so the popup can be cancelled even when no control is
    // focused.
    if (popup_ && event.is_action_pressed("ui_cancel")) {
        close_popup();
        return true;
    }
    Control* from = focus_.get();
    if (!from) return false;
    // Shift+Tab also counts as Tab, so the way back is asked first.
    if (event.is_action_pressed("ui_focus_prev", true) || event.is_action_pressed("ui_focus_next", true)) {
        const bool forward = !event.is_action_pressed("ui_focus_prev", true);
        if (Control* to = find_next(from, forward)) grab_focus(to);
        // The key counts as used even if there is nowhere to go, and so does a direction key
        // below.
        return true;
    }
    static constexpr std::pair<const char*, Side> kWays[] = {
        {"ui_left", Side::Left}, {"ui_right", Side::Right}, {"ui_up", Side::Top}, {"ui_down", Side::Bottom}};
    for (const auto& [action, side] : kWays) {
        if (!event.is_action_pressed(action, true)) continue;
        if (Control* to = find_neighbor(from, side)) grab_focus(to);
        return true;
    }
    return false;
}

bool Gui::grab_focus(Control* control) {
    if (!control || !control->can_take_focus()) return false;
    Control* old = focus_.get();
    // Grabbing a focus already held succeeds without any signal.
    if (old == control) return true;
    // The holder changes before the signals, which come in a fixed order: the old control's exit,
    // the new one's entry, then the general change.
    focus_ = control;
    if (old) old->focus_exited.emit();
    control->focus_entered.emit();
    focus_changed.emit(control);
    return true;
}

void Gui::release_focus(Control* control) {
    Control* old = focus_.get();
    // Null releases whoever holds the focus. A given control can release only its own, so a late
    // call cannot take the focus from a new holder.
    if (!old || (control && control != old)) return;
    focus_.reset();
    old->focus_exited.emit();
    focus_changed.emit(nullptr);
}

std::vector<Control*> Gui::focus_candidates(const Control* from) const {
    std::vector<Control*> out;
    // An open popup confines navigation to itself and the controls below it.
    if (Control* popup = popup_.get()) {
        gather_focusable(popup, out);
        return out;
    }
    if (!from) return out;
    for (Control* root : roots_in(from->get_tree())) {
        if (root->is_shown()) gather_focusable(root, out);
    }
    return out;
}

void Gui::add_root(Control* control) {
    // Removing first keeps a control from being listed twice; remove_root also clears out entries
    // whose control is gone.
    remove_root(control);
    roots_.emplace_back(control);
}

void Gui::remove_root(Control* control) {
    std::erase_if(roots_, [control](const WeakRef<Control>& r) { return !r || r.get() == control; });
}

std::vector<Control*> Gui::roots_in(const SceneTree* tree) const {
    // Dead entries must go first, since the loop below uses the pointers without checking them.
    std::erase_if(roots_, [](const WeakRef<Control>& r) { return !r; });
    std::vector<std::pair<std::vector<int>, Control*>> keyed;
    for (const WeakRef<Control>& r : roots_) {
        Control* c = r.get();
        // A registered control that has a parent control is left out: it is reached through that
        // parent and would otherwise be gathered twice.
        if (c->get_tree() == tree && !c->get_parent_control()) keyed.emplace_back(tree_path(c), c);
    }
    // The list is in order of registration, so tree order has to be restored by the paths.
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Control*> out;
    out.reserve(keyed.size());
    for (auto& [path, c] : keyed) out.push_back(c);
    return out;
}

Control* Gui::find_neighbor(Control* from, Side side) const {
    if (!from) return nullptr;
    Control* origin = from;
    Control* n = from->get_focus_neighbor(side);
    // The limit also ends chains of neighbours that lead back to themselves.
    for (int guard = 0; n && guard < kMaxNeighborChain; ++guard) {
        if (n->can_take_focus()) return n;
        // A neighbour that cannot take the focus passes the way on from where it stands.
        origin = n;
        n = n->get_focus_neighbor(side);
    }
    const Vector2 dir = direction_of(side);
    // Measured from the last control in the neighbour chain, or from the focused one if no
    // neighbour was set.
    const Rect2 a = origin->get_screen_rect();
    const Vector2 a_center = a.center();
    const bool horizontal = dir.y == 0.0;
    Control* best = nullptr;
    double best_score = std::numeric_limits<double>::infinity();
    for (Control* c : focus_candidates(from)) {
        if (c == from || c == origin) continue;
        const Rect2 b = c->get_screen_rect();
        const Vector2 offset = b.center() - a_center;
        const double along = offset.dot(dir);
        // Controls behind the origin, or exactly level with it, do not lie that way.
        if (along <= 0.0) continue;
        const double sideways = horizontal ? interval_gap(a.position.y, a.end().y, b.position.y, b.end().y)
                                           : interval_gap(a.position.x, a.end().x, b.position.x, b.end().x);
        // Centres in line break ties between controls that overlap sideways alike.
        const double off_line = std::abs(horizontal ? offset.y : offset.x);
        // Lowest wins. Going right from a box spanning 0 to 20 on both axes, one centred at (50,
        // 10) in the same row scores 40. A nearer one centred at (30, 40), starting at y 30,
        // scores 20 + 8 * 10 + 0.03 = 100.03 and loses.
        const double score = along + kSidewaysWeight * sideways + off_line * 1e-3;
        if (score < best_score) {
            best_score = score;
            best = c;
        }
    }
    return best;
}

Control* Gui::find_next(Control* from, bool forward) const {
    if (!from) return nullptr;
    if (Control* explicit_next = forward ? from->get_focus_next() : from->get_focus_previous()) {
        // A set target that cannot take the focus is passed over in favour of tree order.
        if (explicit_next->can_take_focus()) return explicit_next;
    }
    const std::vector<Control*> list = focus_candidates(from);
    if (list.empty()) return nullptr;
    auto it = std::find(list.begin(), list.end(), from);
    const size_t n = list.size();
    // When the starting control is not in the list, the index is chosen so that the first step
    // lands on an end: with 5 entries, forward goes from 4 to 0 and backward from 0 to 4.
    size_t i = it == list.end() ? (forward ? n - 1 : 0) : static_cast<size_t>(it - list.begin());
    // One full round with wrapping; null means that no other control can take the focus.
    for (size_t step = 0; step < n; ++step) {
        i = forward ? (i + 1) % n : (i + n - 1) % n;
        if (list[i] != from && list[i]->can_take_focus()) return list[i];
    }
    return nullptr;
}

// --- popups ---

void Gui::open_popup(Control* popup, std::function<void()> on_close) {
    // The earlier popup is closed, and its callback run, before the new one is recorded.
    close_popup();
    popup_ = popup;
    popup_close_ = std::move(on_close);
}

void Gui::close_popup() {
    // The closing callback belongs to the popup: once the popup is gone, so is its owner's
    // interest, and the callback may point at freed nodes.
    Control* popup = popup_.get();
    // Moved out and cleared before the call, so the callback may open another popup or close again
    // without being run twice.
    std::function<void()> on_close = std::move(popup_close_);
    popup_close_ = nullptr;
    popup_.reset();
    if (popup && on_close) on_close();
}

// --- drag and drop ---

CanvasLayer* Gui::top_layer(SceneTree& tree) {
    // The layer is reused while it belongs to this tree; after a change of tree a new one is made
    // under the new root.
    if (CanvasLayer* layer = layer_.get(); layer && layer->get_tree() == &tree) return layer;
    auto layer = std::make_unique<CanvasLayer>("GuiTopLayer");
    layer->set_layer(kTopLayer);
    layer_ = tree.get_root()->add_child(std::move(layer));
    return layer_.get();
}

void Gui::start_drag(Control* source, Value data, std::unique_ptr<Control> preview) {
    if (dragging_) end_drag(false);
    dragging_ = true;
    drag_source_ = source;
    drag_data_ = std::move(data);
    drop_target_.reset();
    Input::get().set_cursor_shape(CursorShape::Forbidden);
    // The drag must already be marked as running, because set_drag_preview drops a preview that
    // comes without one.
    if (preview) set_drag_preview(std::move(preview));
}

void Gui::set_drag_preview(std::unique_ptr<Control> preview) {
    // The control is still making its data, so there is no drag yet; pointer_motion picks the
    // preview up from here.
    if (asking_drag_data_) {
        pending_preview_ = std::move(preview);
        return;
    }
    if (!dragging_ || !preview) return;
    Control* source = drag_source_.get();
    // The source may have been freed or have left the tree since the drag began; the current tree
    // then serves.
    SceneTree* tree = source && source->get_tree() ? source->get_tree() : SceneTree::current();
    if (!tree) {
        Log::warning("A drag preview was set with no scene tree to show it in");
        return;
    }
    if (Control* old = preview_.get()) old->free();
    // The pointer has to see through the preview to the drop target under it.
    preview->set_mouse_filter(MouseFilter::Ignore);
    preview->set_position(Input::get().get_mouse_position());
    preview_ = top_layer(*tree)->add_child(std::move(preview));
}

void Gui::update_drag(SceneTree& tree, const Vector2& point) {
    if (Control* preview = preview_.get()) preview->set_position(point);
    Control* target = control_at(tree, point);
    // Cells under the drag light up as the pointer crosses them, as they do without one.
    set_hovered(target);
    const bool can = target && target->can_drop_data(target->get_screen_transform().xform_inv(point), drag_data_);
    // A target that refuses the data is not kept as the drop target, though it still counts as
    // hovered.
    drop_target_ = can ? target : nullptr;
    Input::get().set_cursor_shape(can ? CursorShape::CanDrop : CursorShape::Forbidden);
}

bool Gui::finish_drag(SceneTree& tree, const Vector2& point) {
    // Looked up afresh, since the release may come at another point than the last motion, or the
    // controls may have moved.
    Control* target = control_at(tree, point);
    bool dropped = false;
    if (target) {
        const Vector2 local = target->get_screen_transform().xform_inv(point);
        if (target->can_drop_data(local, drag_data_)) {
            // The data is handed over before the drag state is cleared, so the target can ask
            // the GUI for the drag's source.
            const Value data = drag_data_;
            // The target gets a copy, which stays valid even if its handler cancels the drag and
            // so clears drag_data_.
            target->drop_data(local, data);
            dropped = true;
        }
    }
    end_drag(dropped);
    return true;
}

void Gui::cancel_drag() {
    if (dragging_) end_drag(false);
}

void Gui::end_drag(bool dropped) {
    // Cleared first, so a listener of drag_ended that calls cancel_drag does not end the drag
    // again. The source is cleared last, after the signal, so listeners can still ask where the
    // drag came from.
    dragging_ = false;
    if (Control* preview = preview_.get()) preview->free();
    preview_.reset();
    drop_target_.reset();
    drag_data_ = Value();
    pressed_.reset();
    pressed_button_ = 0;
    Input::get().set_cursor_shape(CursorShape::Arrow);
    drag_ended.emit(dropped);
    drag_source_.reset();
}

}  // namespace qm
