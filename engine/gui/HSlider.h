#pragma once
#include "engine/gui/Range.h"

namespace qm {

// A horizontal slider: the skin's track with its knob. A press puts the knob under the
// pointer and dragging moves it; "ui_left" and "ui_right" move it a step (a twentieth of the
// range when the step is finer) while focused.
class HSlider : public Range {
public:
    // Keys move a slider of fine steps by this share of its range.
    static constexpr double kKeyShare = 0.05;

    explicit HSlider(std::string name = "HSlider");

    bool is_editable() const { return editable_; }
    // A slider that is not editable lets go of the focus and cannot take it.
    void set_editable(bool on) {
        editable_ = on;
        input_disabled_changed();
    }
    bool is_input_disabled() const override { return !editable_; }

    Vector2 get_minimum_size() const override;
    void _gui_input(InputEvent& event) override;
    // The knob lets go: its release was lost, or a scroll around the slider took the pointer.
    void _press_cancelled() override { grabbed_ = false; }
    void _draw(Canvas& canvas) override;

private:
    void follow_pointer(double x);
    Vector2 knob_size() const;

    bool editable_ = true;
    bool grabbed_ = false;
};

}  // namespace qm
