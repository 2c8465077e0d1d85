#pragma once
#include "engine/input/InputEvent.h"

namespace qm {

// An event that carries the modifier keys held with it (keys and mouse buttons).
class InputEventWithModifiers : public InputEvent {
public:
    uint32_t get_modifiers() const { return modifiers_; }
    void set_modifiers(uint32_t mask) { modifiers_ = mask & kAllModifiers; }
    bool get_shift() const { return (modifiers_ & KEY_MASK_SHIFT) != 0; }
    bool get_ctrl() const { return (modifiers_ & KEY_MASK_CTRL) != 0; }
    bool get_alt() const { return (modifiers_ & KEY_MASK_ALT) != 0; }
    bool get_meta() const { return (modifiers_ & KEY_MASK_META) != 0; }

    static constexpr uint32_t kAllModifiers = KEY_MASK_SHIFT | KEY_MASK_CTRL | KEY_MASK_ALT | KEY_MASK_META;

protected:
    // A binding's modifiers must be held on a press (all of them, and no others when exact);
    // a release matches whatever is held, so letting go of Ctrl first still releases.
    bool modifiers_match(const InputEventWithModifiers& event, bool exact_match) const;
    // "Ctrl+Shift+" for as_text.
    std::string modifiers_text() const;
    void write_modifiers(Value& out) const;
    bool read_modifiers(const Value& in);

private:
    uint32_t modifiers_ = 0;
};

}  // namespace qm
