/*
 * Compares, describes and stores the modifier mask shared by key and mouse events.
 */
#include "engine/input/InputEventWithModifiers.h"

#include "engine/input/InputValueFields.h"

namespace qm {

bool InputEventWithModifiers::modifiers_match(const InputEventWithModifiers& event, bool exact_match) const {
    // Exact matching needs equal masks on presses and releases alike, as it is decided before the
    // pressed state is looked at.
    if (exact_match) return modifiers_ == event.modifiers_;
    if (!event.is_pressed()) return true;
    // Extra modifiers are allowed: a Ctrl binding accepts Ctrl+Shift, and one without modifiers
    // accepts any press.
    return (event.modifiers_ & modifiers_) == modifiers_;
}

std::string InputEventWithModifiers::modifiers_text() const {
    std::string text;
    if (get_ctrl()) text += "Ctrl+";
    if (get_shift()) text += "Shift+";
    if (get_alt()) text += "Alt+";
    if (get_meta()) text += "Meta+";
    return text;
}

void InputEventWithModifiers::write_modifiers(Value& out) const { out["modifiers"] = modifiers_; }

bool InputEventWithModifiers::read_modifiers(const Value& in) {
    int64_t mask = 0;
    if (!InputValueFields::read_int(in, "modifiers", 0, kAllModifiers, mask, 0)) return false;
    modifiers_ = static_cast<uint32_t>(mask);
    return true;
}

}  // namespace qm
