/*
 * Holds one glyph control per device look, all in the same place, and shows the one for the device
 * in use. show_action first gives the controls their bindings and then calls pick_device, which
 * sets visibility and takes over the shown control's minimum size.
 */
#include "UI/InputGlyphSet.h"

#include "engine/input/InputEventJoypadButton.h"
#include "engine/input/InputEventKey.h"
#include "engine/input/InputMap.h"

namespace qm {

InputGlyphSet::InputGlyphSet(std::string name, const char* xbox_name) : Control(std::move(name)) {
    set_mouse_filter(MouseFilter::Ignore);
    // The array is indexed by DeviceTypes, and pick_device compares positions with those values.
    glyphs_[InputGlyphTable::KEYBOARD] = add_child(std::make_unique<InputControl>("InputControlKb", InputGlyphTable::KEYBOARD));
    glyphs_[InputGlyphTable::PLAYSTATION] =
        add_child(std::make_unique<InputControl>("InputControlPS", InputGlyphTable::PLAYSTATION));
    glyphs_[InputGlyphTable::XBOX] = add_child(std::make_unique<InputControl>(xbox_name, InputGlyphTable::XBOX));
    glyphs_[InputGlyphTable::SWITCH] = add_child(std::make_unique<InputControl>("InputControlSwitch", InputGlyphTable::SWITCH));
    pick_device();
}

void InputGlyphSet::set_all(const GlyphBinding& binding) {
    for (InputControl* glyph : glyphs_) glyph->set_binding(binding);
}

void InputGlyphSet::show_action(const std::string& action) {
    // This name is not looked up in the input map; all four looks get the d-pad glyph.
    if (action == "ui_select_amount") {
        set_all(GlyphBinding::pseudo(GlyphBinding::JOY_DPAD));
    } else if (!action.empty()) {
        // With several events of one kind the last wins. A look for which the action has no event
        // keeps its earlier glyph.
        for (const auto& event : InputMap::get().action_get_events(action)) {
            if (const auto* key = dynamic_cast<const InputEventKey*>(event.get())) {
                glyphs_[InputGlyphTable::KEYBOARD]->set_binding(GlyphBinding::key(key->get_keycode()));
            } else if (const auto* pad = dynamic_cast<const InputEventJoypadButton*>(event.get())) {
                for (auto device : {InputGlyphTable::XBOX, InputGlyphTable::PLAYSTATION, InputGlyphTable::SWITCH})
                    glyphs_[device]->set_binding(GlyphBinding::pad_button(pad->get_button_index()));
            }
        }
    }
    // Runs last, even for an empty action, because a new binding may have changed the glyph's
    // width.
    pick_device();
}

void InputGlyphSet::pick_device() {
    const InputGlyphTable::DeviceTypes device = InputControl::current_device();
    for (size_t i = 0; i < glyphs_.size(); ++i) glyphs_[i]->set_visible(static_cast<int>(i) == device);
    set_custom_minimum_size(shown()->get_custom_minimum_size());
}

InputControl* InputGlyphSet::shown() const { return glyphs_[static_cast<size_t>(InputControl::current_device())]; }

}  // namespace qm
