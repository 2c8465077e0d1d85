/*
 * Builds, matches and stores events that carry an action name in place of a device. Matching,
 * binding comparison and the source key all rest on that name, while the pressed state and
 * strength of the incoming event supply the result. Stored fields leave through write_fields and
 * return through read_fields, which refuses a name that fails valid_action_name.
 */
#include "engine/input/InputEventAction.h"

#include <algorithm>
#include <functional>

#include "engine/core/MathUtils.h"
#include "engine/input/InputValueFields.h"

namespace qm {

namespace {
// Action names are short identifiers; a stored one that is longer or holds control
// characters is refused.
constexpr size_t kMaxActionName = 128;

bool valid_action_name(const std::string& name) {
    if (name.empty() || name.size() > kMaxActionName) return false;
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there,
    // fall below 0x20 and be refused.
    return std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}
}  // namespace

InputEventAction::InputEventAction(std::string action, bool pressed, double strength)
    : action_(std::move(action)) {
    set_pressed(pressed);
    set_strength(strength);
}

void InputEventAction::set_strength(double strength) { strength_ = math::clamp(strength, 0.0, 1.0); }

std::string InputEventAction::as_text() const { return "Action " + action_ + (is_pressed() ? " pressed" : " released"); }

bool InputEventAction::action_match(const InputEvent& event, bool, double, ActionMatch& out) const {
    const InputEventAction* a = as_kind(event);
    if (!a || a->action_ != action_) return false;
    out.pressed = a->is_pressed();
    // A release reports 0 whatever strength it carries, so a strength of 0.7 counts only while
    // pressed.
    out.strength = out.raw_strength = a->is_pressed() ? a->strength_ : 0.0;
    return true;
}

bool InputEventAction::is_same_binding(const InputEvent& other) const {
    const InputEventAction* a = as_kind(other);
    return a && a->action_ == action_;
}

uint64_t InputEventAction::source_key() const {
    return kind_source_key(0, static_cast<int64_t>(std::hash<std::string>{}(action_)));
}

void InputEventAction::write_fields(Value& out) const {
    out["action"] = action_;
    write_pressed(out);
    out["strength"] = strength_;
}

bool InputEventAction::read_fields(const Value& in) {
    auto it = in.find("action");
    if (it == in.end() || !it->is_string() || !valid_action_name(it->get<std::string>())) return false;
    if (!read_pressed(in)) return false;
    if (!InputValueFields::read_real(in, "strength", 0.0, 1.0, strength_, 1.0)) return false;
    // The name is assigned last, once the other fields have been accepted.
    action_ = it->get<std::string>();
    return true;
}

}  // namespace qm
