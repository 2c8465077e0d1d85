#pragma once
#include <memory>

#include "engine/core/Value.h"
#include "engine/input/InputEventOf.h"
#include "engine/input/InputValueFields.h"

namespace qm {

// A kind of event that presses or lets go of something: a key, a button, a finger, an action.
template <class Derived, InputEventType kType, class Base = InputEvent>
class PressInputEventOf : public InputEventOf<Derived, kType, Base> {
public:
    bool is_pressed() const override { return pressed_; }
    void set_pressed(bool pressed) { pressed_ = pressed; }

    std::unique_ptr<InputEvent> make_release() const override { return release_copy(); }

protected:
    // This event let go of and not yet handled; kinds that carry more on a press (echo, typed
    // text, a double click) clear that in their own make_release.
    std::unique_ptr<Derived> release_copy() const {
        auto release = std::make_unique<Derived>(this->self());
        release->set_pressed(false);
        release->set_handled(false);
        return release;
    }
    void write_pressed(Value& out) const { out["pressed"] = pressed_; }
    bool read_pressed(const Value& in) { return InputValueFields::read_bool(in, "pressed", pressed_, false); }

private:
    bool pressed_ = false;
};

}  // namespace qm
