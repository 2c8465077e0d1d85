#pragma once
#include <memory>
#include <string>

#include "engine/gui/BaseButton.h"
#include "engine/gui/LabelControl.h"

namespace qm {

// A button of the skin with a text (a translation key) in its middle: the "button_normal",
// "button_hover", "button_pressed" and "button_disabled" boxes by its state, the focus ring
// when focused. Its text is a child label ("Label"), so it follows the locale like any label.
class Button : public BaseButton {
public:
    explicit Button(std::string name = "Button");

    const std::string& get_text() const;
    void set_text(std::string text);
    LabelControl* get_label() const { return label_; }

    Vector2 get_minimum_size() const override;
    void _draw(Canvas& canvas) override;

protected:
    // The text label is placed inside the box whenever its size changes.
    bool sorts_children() const override { return true; }
    void child_layout_changed() override;
    void layout_children() override;
    // The style's box for the state it draws in.
    const StyleBox& state_box() const;

private:
    LabelControl* label_;
};

}  // namespace qm
