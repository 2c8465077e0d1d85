#pragma once
#include "engine/core/Vector2.h"
#include "engine/input/InputEvent.h"

namespace qm {

// A finger on the screen moved.
class InputEventScreenDrag : public InputEvent {
public:
    InputEventScreenDrag() = default;
    InputEventScreenDrag(int index, const Vector2& position, const Vector2& relative);

    InputEventType get_type() const override { return InputEventType::ScreenDrag; }
    std::unique_ptr<InputEvent> clone() const override { return std::make_unique<InputEventScreenDrag>(*this); }
    std::string as_text() const override;

    int get_index() const { return index_; }
    void set_index(int index) { index_ = index; }
    const Vector2& get_position() const { return position_; }
    void set_position(const Vector2& position) { position_ = position; }
    const Vector2& get_relative() const { return relative_; }
    void set_relative(const Vector2& relative) { relative_ = relative; }

    bool action_match(const InputEvent&, bool, double, ActionMatch&) const override { return false; }
    bool is_same_binding(const InputEvent& other) const override { return other.get_type() == get_type(); }

protected:
    void write_fields(Value& out) const override;
    bool read_fields(const Value& in) override;

private:
    int index_ = 0;
    Vector2 position_{};
    Vector2 relative_{};
};

}  // namespace qm
