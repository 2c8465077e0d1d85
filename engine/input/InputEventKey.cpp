/*
 * Matches key events by keycode and held modifiers, and stores key bindings. A keycode of 0 marks
 * text without a key: such an event matches no key binding, has source key 0 and is described by
 * its text. Echo and text are not among the stored fields.
 */
#include "engine/input/InputEventKey.h"

#include <SDL.h>

#include "engine/input/InputValueFields.h"

namespace qm {

namespace {
constexpr int64_t kMaxKeycode = 0x7FFFFFFF;
constexpr int64_t kMaxScancode = 1023;
}  // namespace

InputEventKey::InputEventKey(Keycode keycode, bool pressed, uint32_t modifiers) : keycode_(keycode) {
    set_pressed(pressed);
    set_modifiers(modifiers);
}

std::string InputEventKey::as_text() const {
    if (keycode_ == 0) return "Text '" + text_ + "'";
    const char* name = SDL_GetKeyName(keycode_);
    // SDL_GetKeyName returns an empty string for a key without a name; the number is shown then.
    return "Key " + modifiers_text() + (name && *name ? std::string(name) : std::to_string(keycode_));
}

int64_t InputEventKey::get_keycode_with_modifiers() const {
    // Going through uint32_t keeps a negative keycode from spreading its sign into the modifier
    // bits. A mask of 2 over keycode 0x65 gives 0x200000065.
    return static_cast<int64_t>(static_cast<uint32_t>(keycode_)) | static_cast<int64_t>(get_modifiers()) << 32;
}

bool InputEventKey::action_match(const InputEvent& event, bool exact_match, double, ActionMatch& out) const {
    const InputEventKey* key = as_kind(event);
    if (!key || keycode_ == 0 || key->keycode_ != keycode_ || !modifiers_match(*key, exact_match)) return false;
    out = ActionMatch::button(key->is_pressed());
    return true;
}

bool InputEventKey::is_same_binding(const InputEvent& other) const {
    const InputEventKey* key = as_kind(other);
    return key && key->get_keycode_with_modifiers() == get_keycode_with_modifiers();
}

uint64_t InputEventKey::source_key() const {
    // Modifiers are left out, so a press with Ctrl held and a release after Ctrl was lifted share
    // one key.
    return keycode_ == 0 ? 0 : kind_source_key(0, keycode_);
}

std::unique_ptr<InputEvent> InputEventKey::make_release() const {
    auto release = release_copy();
    // A release made from a repeated, typing press must neither pass for a repeat nor carry the
    // text again.
    release->echo_ = false;
    release->text_.clear();
    return release;
}

void InputEventKey::write_fields(Value& out) const {
    out["keycode"] = keycode_;
    out["physical_keycode"] = physical_keycode_;
    write_modifiers(out);
    write_pressed(out);
}

bool InputEventKey::read_fields(const Value& in) {
    int64_t code = 0;
    int64_t physical = 0;
    if (!InputValueFields::read_int(in, "keycode", 0, kMaxKeycode, code, 0)) return false;
    if (!InputValueFields::read_int(in, "physical_keycode", 0, kMaxScancode, physical, 0)) return false;
    if (!read_modifiers(in) || !read_pressed(in)) return false;
    keycode_ = static_cast<Keycode>(code);
    physical_keycode_ = static_cast<int>(physical);
    return true;
}

}  // namespace qm
