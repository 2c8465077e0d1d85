#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "engine/core/Vector2.h"
#include "engine/core/WeakRef.h"
#include "engine/gui/Control.h"
#include "engine/gui/GuiTypes.h"

namespace qm {

class CanvasLayer;
class InputEvent;
class SceneTree;

// The GUI's share of input: the first stage of the input router. Pointer events go to the
// control under the pointer (the topmost layer first, then the highest z, then the last in
// tree order) or to the control that holds the pointer since its press; keys, gamepad and
// actions go to the focused control and then up its parents. What no control takes moves the
// focus when it is a navigation action ("ui_up", "ui_focus_next"...), or goes on to the world.
//
// It also keeps the one focus of the game, the control under the pointer, the open popup, and
// the drag under way (data, preview, cursor shape).
class Gui {
public:
    // Pixels the pointer must travel with a button held before a press becomes a drag.
    static constexpr double kDragThreshold = 6.0;
    // The drawing layer of drag previews and popups: above every layer of the game.
    static constexpr int kTopLayer = 128;

    static Gui& get();
    // Makes the GUI the input router's first stage.
    static void install();

    // The router's stage: true when a control took the event.
    bool input(InputEvent& event, SceneTree& tree);
    // Every event before any control hears it: a listener that marks it handled ends its
    // delivery there (a backpack that throws out the focused item on "ui_select", which the
    // focused cell would otherwise take as a press).
    Signal<InputEvent&> before_input;

    // --- focus ---
    Control* get_focus_owner() const { return focus_.get(); }
    // False when the control cannot take the focus (mode none, hidden, disabled).
    bool grab_focus(Control* control);
    // Drops the focus (only when `control` holds it, if one is given).
    void release_focus(Control* control = nullptr);
    // Where navigation toward a side goes from `from`: its neighbour on that side (or the
    // next one along that way that can take the focus), else the nearest control that way.
    Control* find_neighbor(Control* from, Side side) const;
    // The next or previous control in tree order that navigation can reach, wrapping round.
    Control* find_next(Control* from, bool forward) const;
    // Emitted with the new focus owner (null when the focus was dropped).
    Signal<Control*> focus_changed;

    // --- pointer ---
    // The control a pointer at a canvas point hits, null when none does.
    Control* control_at(SceneTree& tree, const Vector2& point) const;
    Control* get_hovered() const { return hovered_.get(); }

    // --- popups ---
    // While a popup is open, navigation stays inside it and a press outside it closes it
    // (calling `on_close`) and goes no further.
    void open_popup(Control* popup, std::function<void()> on_close);
    void close_popup();
    Control* get_popup() const { return popup_.get(); }

    // --- drag and drop ---
    bool is_dragging() const { return dragging_; }
    const Value& get_drag_data() const { return drag_data_; }
    Control* get_drag_source() const { return drag_source_.get(); }
    // Starts a drag from code, as if `source` had been dragged.
    void start_drag(Control* source, Value data, std::unique_ptr<Control> preview = nullptr);
    void set_drag_preview(std::unique_ptr<Control> preview);
    Control* get_drag_preview() const { return preview_.get(); }
    // Ends the drag without a drop.
    void cancel_drag();
    // After every drag: true when it was dropped on a control that took it.
    Signal<bool> drag_ended;

    // Controls whose parent is no control register here while in a tree, so pointer and
    // focus searches visit only the GUI's part of a large tree.
    void add_root(Control* control);
    void remove_root(Control* control);

    // Forgets the focus, the pointer, any popup, any drag and every listener of its signals
    // (tests start from here).
    void reset();

private:
    bool pointer_button(InputEvent& event, SceneTree& tree, const Vector2& point, int button, bool pressed);
    bool pointer_motion(InputEvent& event, SceneTree& tree, const Vector2& point, bool held);
    bool focus_input(InputEvent& event);
    bool navigate(InputEvent& event);
    // Delivers a pointer event at `point` to `target` and up its parents as their filters
    // say; true when one used it or stopped it.
    bool deliver_pointer(const InputEvent& event, Control* target, const Vector2& point);
    void set_hovered(Control* control);
    void update_drag(SceneTree& tree, const Vector2& point);
    bool finish_drag(SceneTree& tree, const Vector2& point);
    void end_drag(bool dropped);
    CanvasLayer* top_layer(SceneTree& tree);
    std::vector<Control*> focus_candidates(const Control* from) const;
    // The registered roots inside a tree, in tree order.
    std::vector<Control*> roots_in(const SceneTree* tree) const;

    mutable std::vector<WeakRef<Control>> roots_;
    WeakRef<Control> focus_;
    WeakRef<Control> hovered_;
    WeakRef<Control> pressed_;
    int pressed_button_ = 0;
    bool drag_attempted_ = false;
    bool asking_drag_data_ = false;
    std::unique_ptr<Control> pending_preview_;
    Vector2 press_point_{};
    WeakRef<Control> popup_;
    std::function<void()> popup_close_;
    bool dragging_ = false;
    WeakRef<Control> drag_source_;
    Value drag_data_;
    WeakRef<Control> preview_;
    WeakRef<CanvasLayer> layer_;
    WeakRef<Control> drop_target_;
};

}  // namespace qm
