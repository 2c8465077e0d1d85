/*
 * Turns SDL events into the engine's input events and appends them to the caller's list in the
 * order they came. translate picks a branch by event type and drops codes with no counterpart. One
 * SDL event can yield several engine events, such as a click that also acts as a finger or a
 * trigger that also acts as a button. Held mouse buttons, the pointer position, finger slots and
 * trigger states are remembered between calls, so later events build on what earlier ones left
 * behind.
 */
#include "engine/input/SdlInputTranslator.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/InputEventJoypadButton.h"
#include "engine/input/InputEventJoypadMotion.h"
#include "engine/input/InputEventKey.h"
#include "engine/input/InputEventMouseButton.h"
#include "engine/input/InputEventMouseMotion.h"
#include "engine/input/InputEventScreenDrag.h"
#include "engine/input/InputEventScreenTouch.h"

namespace qm {

namespace {
constexpr double kAxisFullScale = 32767.0;
constexpr int kEmulatedFinger = 0;
}  // namespace

// Face buttons map by position: SDL's A is the bottom one. L2 and R2 are absent because SDL
// reports triggers as axes, and translate_axis makes their button events. A button with no
// counterpart gives -1, which translate drops.
int SdlInputTranslator::joy_button_from_sdl(int sdl_button) {
    switch (sdl_button) {
        case SDL_CONTROLLER_BUTTON_A: return JOY_BUTTON_BOTTOM;
        case SDL_CONTROLLER_BUTTON_B: return JOY_BUTTON_RIGHT;
        case SDL_CONTROLLER_BUTTON_X: return JOY_BUTTON_LEFT;
        case SDL_CONTROLLER_BUTTON_Y: return JOY_BUTTON_TOP;
        case SDL_CONTROLLER_BUTTON_BACK: return JOY_BUTTON_SELECT;
        case SDL_CONTROLLER_BUTTON_GUIDE: return JOY_BUTTON_GUIDE;
        case SDL_CONTROLLER_BUTTON_START: return JOY_BUTTON_START;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return JOY_BUTTON_L3;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return JOY_BUTTON_R3;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return JOY_BUTTON_L;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return JOY_BUTTON_R;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return JOY_BUTTON_DPAD_UP;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return JOY_BUTTON_DPAD_DOWN;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return JOY_BUTTON_DPAD_LEFT;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return JOY_BUTTON_DPAD_RIGHT;
        case SDL_CONTROLLER_BUTTON_MISC1: return JOY_BUTTON_MISC;
        case SDL_CONTROLLER_BUTTON_PADDLE1: return JOY_BUTTON_PADDLE1;
        case SDL_CONTROLLER_BUTTON_PADDLE2: return JOY_BUTTON_PADDLE2;
        case SDL_CONTROLLER_BUTTON_PADDLE3: return JOY_BUTTON_PADDLE3;
        case SDL_CONTROLLER_BUTTON_PADDLE4: return JOY_BUTTON_PADDLE4;
        case SDL_CONTROLLER_BUTTON_TOUCHPAD: return JOY_BUTTON_TOUCHPAD;
        default: return -1;
    }
}

int SdlInputTranslator::joy_axis_from_sdl(int sdl_axis) {
    switch (sdl_axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: return JOY_AXIS_LEFT_X;
        case SDL_CONTROLLER_AXIS_LEFTY: return JOY_AXIS_LEFT_Y;
        case SDL_CONTROLLER_AXIS_RIGHTX: return JOY_AXIS_RIGHT_X;
        case SDL_CONTROLLER_AXIS_RIGHTY: return JOY_AXIS_RIGHT_Y;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return JOY_AXIS_TRIGGER_LEFT;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return JOY_AXIS_TRIGGER_RIGHT;
        default: return -1;
    }
}

int SdlInputTranslator::mouse_button_from_sdl(int sdl_button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT: return MOUSE_BUTTON_LEFT;
        case SDL_BUTTON_RIGHT: return MOUSE_BUTTON_RIGHT;
        case SDL_BUTTON_MIDDLE: return MOUSE_BUTTON_MIDDLE;
        case SDL_BUTTON_X1: return MOUSE_BUTTON_XBUTTON1;
        case SDL_BUTTON_X2: return MOUSE_BUTTON_XBUTTON2;
        default: return MOUSE_BUTTON_NONE;
    }
}

uint32_t SdlInputTranslator::modifiers_from_sdl(uint16_t sdl_mod) {
    uint32_t mask = 0;
    // Each KMOD constant used here covers the left and the right key, so either side sets the bit.
    // Lock keys such as Caps Lock are ignored.
    if (sdl_mod & KMOD_SHIFT) mask |= KEY_MASK_SHIFT;
    if (sdl_mod & KMOD_CTRL) mask |= KEY_MASK_CTRL;
    if (sdl_mod & KMOD_ALT) mask |= KEY_MASK_ALT;
    if (sdl_mod & KMOD_GUI) mask |= KEY_MASK_META;
    return mask;
}

Vector2 SdlInputTranslator::to_base(int x, int y) const {
    return Input::get().window_to_base(Vector2(x, y));
}

Vector2 SdlInputTranslator::finger_to_base(const SDL_TouchFingerEvent& finger) const {
    // SDL gives finger positions as fractions of the window, so they are scaled to window units
    // first: x 0.25 in a window 800 wide becomes 200. The fallback size serves when video is not
    // running, the window is not found or its size is zero.
    double w = kFallbackWidth;
    double h = kFallbackHeight;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_Window* window = SDL_GetWindowFromID(finger.windowID)) {
            int ww = 0;
            int wh = 0;
            SDL_GetWindowSize(window, &ww, &wh);
            if (ww > 0 && wh > 0) {
                w = ww;
                h = wh;
            }
        }
    }
    return Input::get().window_to_base(Vector2(finger.x * w, finger.y * h));
}

// Maps SDL's arbitrary finger id to a small index that stays the same while the finger is down.
// Only a claim takes a new slot, the lowest free one: with 0 and 1 down, lifting 0 gives the next
// finger 0. Returns -1 for an unknown finger without a claim, or when all slots are taken.
int SdlInputTranslator::finger_index(SDL_FingerID finger, bool claim) {
    for (int i = 0; i < kMaxFingers; ++i) {
        if (finger_used_[i] && fingers_[i] == finger) return i;
    }
    if (!claim) return -1;
    for (int i = 0; i < kMaxFingers; ++i) {
        if (!finger_used_[i]) {
            finger_used_[i] = true;
            fingers_[i] = finger;
            return i;
        }
    }
    return -1;
}

void SdlInputTranslator::translate(const SDL_Event& event, std::vector<std::unique_ptr<InputEvent>>& out) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const SDL_KeyboardEvent& k = event.key;
            auto key = std::make_unique<InputEventKey>(k.keysym.sym, k.state == SDL_PRESSED,
                                                       modifiers_from_sdl(k.keysym.mod));
            // The scancode names the key's place on the keyboard whatever the layout, while
            // keysym.sym follows the layout.
            key->set_physical_keycode(k.keysym.scancode);
            key->set_echo(k.repeat != 0);
            out.push_back(std::move(key));
            break;
        }
        case SDL_TEXTINPUT: {
            std::string text = event.text.text;
            if (text.empty()) break;
            // SDL sends typed text after the key press that caused it, so the text joins that
            // press if it is still the last event in the list and has no text yet: pressing A
            // gives one event carrying "a". Otherwise, as with text from an input method, the text
            // travels in a pressed key event with keycode 0.
            if (!out.empty() && out.back()->get_type() == InputEventType::Key) {
                auto& last = static_cast<InputEventKey&>(*out.back());
                if (last.is_pressed() && last.get_text().empty()) {
                    last.set_text(std::move(text));
                    break;
                }
            }
            auto key = std::make_unique<InputEventKey>(0, true, 0);
            key->set_text(std::move(text));
            out.push_back(std::move(key));
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: translate_mouse_button(event.button, out); break;
        case SDL_MOUSEMOTION: translate_mouse_motion(event.motion, out); break;
        case SDL_MOUSEWHEEL: translate_wheel(event.wheel, out); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: translate_touch(event.tfinger, event.type, out); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const int button = joy_button_from_sdl(event.cbutton.button);
            if (button < 0) break;
            out.push_back(std::make_unique<InputEventJoypadButton>(button, event.cbutton.state == SDL_PRESSED,
                                                                   static_cast<int>(event.cbutton.which)));
            break;
        }
        case SDL_CONTROLLERAXISMOTION: translate_axis(event.caxis, out); break;
        default: break;
    }
}

void SdlInputTranslator::translate_mouse_button(const SDL_MouseButtonEvent& e,
                                                std::vector<std::unique_ptr<InputEvent>>& out) {
    // SDL marks the mouse events it makes up from touches with this id. The finger arrives as its
    // own event, so taking both would count it twice.
    if (e.which == SDL_TOUCH_MOUSEID) return;
    const int button = mouse_button_from_sdl(e.button);
    if (button == MOUSE_BUTTON_NONE) return;
    const bool pressed = e.state == SDL_PRESSED;
    mouse_position_ = to_base(e.x, e.y);
    const int bit = mouse_button_bit(button);
    // Updated before the event is built, so a press carries its own button in the mask and a
    // release no longer does.
    button_mask_ = pressed ? (button_mask_ | bit) : (button_mask_ & ~bit);
    auto mb = std::make_unique<InputEventMouseButton>(button, pressed, mouse_position_);
    // SDL counts clicks in a row, so the third quick click has a count of 3 and is not another
    // double click.
    mb->set_double_click(pressed && e.clicks == 2);
    mb->set_button_mask(button_mask_);
    mb->set_modifiers(modifiers_from_sdl(static_cast<uint16_t>(SDL_GetModState())));
    out.push_back(std::move(mb));
    if (button == MOUSE_BUTTON_LEFT && Input::get().is_emulating_touch_from_mouse()) {
        out.push_back(std::make_unique<InputEventScreenTouch>(kEmulatedFinger, pressed, mouse_position_));
    }
}

void SdlInputTranslator::translate_mouse_motion(const SDL_MouseMotionEvent& e,
                                                std::vector<std::unique_ptr<InputEvent>>& out) {
    if (e.which == SDL_TOUCH_MOUSEID) return;
    const Vector2 position = to_base(e.x, e.y);
    // Both end points are converted and then subtracted, so the movement is in base units and a
    // constant offset in the mapping cancels out. With x 110 and xrel 10, it is the converted 110
    // minus the converted 100.
    const Vector2 relative = position - to_base(e.x - e.xrel, e.y - e.yrel);
    mouse_position_ = position;
    auto motion = std::make_unique<InputEventMouseMotion>();
    motion->set_position(position);
    motion->set_relative(relative);
    motion->set_button_mask(button_mask_);
    motion->set_modifiers(modifiers_from_sdl(static_cast<uint16_t>(SDL_GetModState())));
    out.push_back(std::move(motion));
    // The emulated finger drags only while the left button is held; plain hovering stays a mouse
    // motion alone.
    if ((button_mask_ & mouse_button_bit(MOUSE_BUTTON_LEFT)) && Input::get().is_emulating_touch_from_mouse()) {
        out.push_back(std::make_unique<InputEventScreenDrag>(kEmulatedFinger, position, relative));
    }
}

void SdlInputTranslator::translate_wheel(const SDL_MouseWheelEvent& e, std::vector<std::unique_ptr<InputEvent>>& out) {
    if (e.which == SDL_TOUCH_MOUSEID) return;
    // A flipped wheel reports its amounts with the sign reversed, and this turns them back.
    const double sign = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0 : 1.0;
    const double dy = e.preciseY * sign;
    const double dx = e.preciseX * sign;
    auto notch = [&](int button, double amount) {
        // A wheel step has no held state, so it becomes a press followed at once by a release. The
        // direction lies in the button and the factor is positive: a dy of -1.5 gives wheel down,
        // pressed and released, with factor 1.5. The wheel's bit is set only in the press event's
        // mask, never in button_mask_.
        for (bool pressed : {true, false}) {
            auto mb = std::make_unique<InputEventMouseButton>(button, pressed, mouse_position_);
            mb->set_factor(amount);
            mb->set_button_mask(pressed ? (button_mask_ | mouse_button_bit(button)) : button_mask_);
            out.push_back(std::move(mb));
        }
    };
    if (dy > 0.0) notch(MOUSE_BUTTON_WHEEL_UP, dy);
    if (dy < 0.0) notch(MOUSE_BUTTON_WHEEL_DOWN, -dy);
    if (dx > 0.0) notch(MOUSE_BUTTON_WHEEL_RIGHT, dx);
    if (dx < 0.0) notch(MOUSE_BUTTON_WHEEL_LEFT, -dx);
}

void SdlInputTranslator::translate_touch(const SDL_TouchFingerEvent& e, uint32_t type,
                                         std::vector<std::unique_ptr<InputEvent>>& out) {
    const Vector2 position = finger_to_base(e);
    // Only a landing finger may claim a slot. One that found none free stays ignored for its
    // motions and its lift as well.
    const int index = finger_index(e.fingerId, type == SDL_FINGERDOWN);
    if (index < 0) return;
    if (type == SDL_FINGERMOTION) {
        // Measured from this finger's last stored position, which the landing set, so it must be
        // computed before that position is overwritten.
        const Vector2 relative = position - finger_position_[index];
        finger_position_[index] = position;
        out.push_back(std::make_unique<InputEventScreenDrag>(index, position, relative));
        return;
    }
    const bool pressed = type == SDL_FINGERDOWN;
    finger_position_[index] = position;
    // The slot is free for the next finger from here on, yet the release below still carries the
    // old index.
    if (!pressed) finger_used_[index] = false;
    out.push_back(std::make_unique<InputEventScreenTouch>(index, pressed, position));
}

void SdlInputTranslator::translate_axis(const SDL_ControllerAxisEvent& e,
                                        std::vector<std::unique_ptr<InputEvent>>& out) {
    const int axis = joy_axis_from_sdl(e.axis);
    if (axis < 0) return;
    const int device = static_cast<int>(e.which);
    // The negative end of SDL's range is -32768, which would come out slightly below -1 without
    // the clamp.
    const double value = std::clamp(e.value / kAxisFullScale, -1.0, 1.0);
    out.push_back(std::make_unique<InputEventJoypadMotion>(axis, value, device));
    if (axis != JOY_AXIS_TRIGGER_LEFT && axis != JOY_AXIS_TRIGGER_RIGHT) return;
    const size_t side = axis == JOY_AXIS_TRIGGER_LEFT ? 0 : 1;
    bool& down = trigger_down_[device][side];
    // Two thresholds keep a trigger from flickering: it goes down on reaching kTriggerPress and
    // stays down until the value falls to kTriggerRelease or lower. Between the two it keeps its
    // state, held per device and side, and only a change sends a button event after the motion.
    const bool now = down ? value > kTriggerRelease : value >= kTriggerPress;
    if (now == down) return;
    down = now;
    const int button = side == 0 ? JOY_BUTTON_L2 : JOY_BUTTON_R2;
    out.push_back(std::make_unique<InputEventJoypadButton>(button, now, device));
}

}  // namespace qm
