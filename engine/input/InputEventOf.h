#pragma once
#include <memory>

#include "engine/input/InputEvent.h"

namespace qm {

// What every kind of event does the same way: names its type, copies itself, and tells
// whether another event is of its own kind. `Base` is InputEvent or one of its refinements
// (modifiers, mouse, finger).
template <class Derived, InputEventType kType, class Base = InputEvent>
class InputEventOf : public Base {
public:
    InputEventType get_type() const override { return kType; }
    std::unique_ptr<InputEvent> clone() const override { return std::make_unique<Derived>(self()); }

protected:
    // `event` as this kind, or null for any other kind.
    static const Derived* as_kind(const InputEvent& event) {
        return event.get_type() == kType ? static_cast<const Derived*>(&event) : nullptr;
    }
    static uint64_t kind_source_key(int device, int64_t code) { return InputEvent::make_source_key(kType, device, code); }

    const Derived& self() const { return static_cast<const Derived&>(*this); }
};

}  // namespace qm
