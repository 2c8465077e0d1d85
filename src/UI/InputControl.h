#pragma once
#include <string>

#include "UI/InputGlyphTable.h"
#include "engine/core/Signal.h"
#include "engine/gui/Control.h"

namespace qm {

class TextureButton;
class TextureRect;

// One glyph: the key, mouse button or pad button `binding` in the look of `device`, taken from
// the glyph atlas (one cell, or two side by side for a wide key). With a `bound_action` it
// follows that action's current binding; with `allow_change` it carries a remap button that
// asks for a new input.
class InputControl : public Control {
public:
    using DeviceTypes = InputGlyphTable::DeviceTypes;

    static constexpr const char* kRemapButton = "assets/ui/controls/remap_button.png";
    static constexpr const char* kRemapButtonFocused = "assets/ui/controls/remap_button_focused.png";
    static constexpr double kChangeGap = 4.0;

    explicit InputControl(std::string name = "InputControl", DeviceTypes device = InputGlyphTable::KEYBOARD);

    void _ready() override;

    const GlyphBinding& get_binding() const { return binding_; }
    void set_binding(const GlyphBinding& value);
    DeviceTypes get_device() const { return device_; }
    void set_device(DeviceTypes value);
    // Follows the action's last key (or, with a controller in use, its last pad button).
    std::string bound_action;
    bool allow_change = false;
    // Reloads the binding from `bound_action`.
    void update_bound_action();

    // The cell drawn now, and whether the second cell shows.
    Vector2i get_cell() const { return cell_; }
    bool is_second_cell_shown() const;
    Vector2i get_second_cell() const { return second_cell_; }
    TextureButton* change_button() const { return change_; }

    // The remap button was pressed: the binding now shown and the action.
    Signal<GlyphBinding, std::string> request_change;

    // The look of the device in use: a controller's own, else the keyboard's.
    static DeviceTypes current_device();

private:
    void draw_cells();

    GlyphBinding binding_;
    DeviceTypes device_;
    Vector2i cell_{0, 0};
    Vector2i second_cell_{-1, -1};
    TextureRect* first_ = nullptr;
    TextureRect* second_ = nullptr;
    TextureButton* change_ = nullptr;
};

}  // namespace qm
