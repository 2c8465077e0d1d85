#pragma once
#include <string>

#include "engine/input/InputEventWithModifiers.h"
#include "engine/input/PressInputEventOf.h"

namespace qm {

// A key pressed or released. `keycode` follows the layout (SDLK_*); `physical_keycode` is the
// key's place on the keyboard (SDL scancode). Typed text rides on the press that typed it;
// text from an input method arrives on a press whose keycode is 0.
class InputEventKey : public PressInputEventOf<InputEventKey, InputEventType::Key, InputEventWithModifiers> {
public:
    InputEventKey() = default;
    InputEventKey(Keycode keycode, bool pressed, uint32_t modifiers = 0);

    std::string as_text() const override;

    Keycode get_keycode() const { return keycode_; }
    void set_keycode(Keycode code) { keycode_ = code; }
    int get_physical_keycode() const { return physical_keycode_; }
    void set_physical_keycode(int scancode) { physical_keycode_ = scancode; }
    // The key code with the modifier bits above it, so Ctrl+E and E differ.
    int64_t get_keycode_with_modifiers() const;

    bool is_echo() const override { return echo_; }
    void set_echo(bool echo) { echo_ = echo; }

    // UTF-8 text typed by this press, empty for keys that type nothing.
    const std::string& get_text() const { return text_; }
    void set_text(std::string text) { text_ = std::move(text); }

    bool action_match(const InputEvent& event, bool exact_match, double deadzone, ActionMatch& out) const override;
    bool is_same_binding(const InputEvent& other) const override;
    uint64_t source_key() const override;
    std::unique_ptr<InputEvent> make_release() const override;

protected:
    void write_fields(Value& out) const override;
    bool read_fields(const Value& in) override;

private:
    Keycode keycode_ = 0;
    int physical_keycode_ = 0;
    bool echo_ = false;
    std::string text_;
};

}  // namespace qm
