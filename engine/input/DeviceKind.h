#pragma once

namespace qm {

// The kind of device the player used last; glyphs and hints are drawn in its look.
enum class DeviceKind {
    KeyboardMouse,  // keyboard, mouse and touch
    PlayStation,
    Xbox,
    Switch,
    OtherPad,
};

constexpr bool is_gamepad_kind(DeviceKind kind) { return kind != DeviceKind::KeyboardMouse; }

}  // namespace qm
