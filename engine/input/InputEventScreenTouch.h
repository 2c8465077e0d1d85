#pragma once
#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"

namespace qm {

// A finger put on or lifted from the screen. `index` numbers the fingers from 0 in the order
// they touched; a lifted finger's number is reused. As a binding, index -1 stands for any finger.
class InputEventScreenTouch : public InputEvent {
public:
    InputEventScreenTouch() = default;
    InputEventScreenTouch(int index, bool pressed, const Vector2& position);

    InputEventType get_type() const override { return InputEventType::ScreenTouch; }
    std::unique_ptr<InputEvent> clone() const override { return std::make_unique<InputEventScreenTouch>(*this); }
    std::string as_text() const override;

    int get_index() const { return index_; }
    void set_index(int index) { index_ = index; }
    const Vector2& get_position() const { return position_; }
    void set_position(const Vector2& position) { position_ = position; }
    bool is_pressed() const override { return pressed_; }
    void set_pressed(bool pressed) { pressed_ = pressed; }

    bool action_match(const InputEvent& event, bool exact_match, double deadzone, ActionMatch& out) const override;
    bool is_same_binding(const InputEvent& other) const override;
    uint64_t source_key() const override;
    std::unique_ptr<InputEvent> make_release() const override;

protected:
    void write_fields(Value& out) const override;
    bool read_fields(const Value& in) override;

private:
    int index_ = 0;
    Vector2 position_{};
    bool pressed_ = false;
};

}  // namespace qm
