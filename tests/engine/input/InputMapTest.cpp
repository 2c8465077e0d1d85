/*
 * Checks the table of actions and their bindings, and the stored form of the events bound in it.
 * The tests reach the map through InputMap::get() and mostly ask an event whether it presses an
 * action, so no frame has to run. An action must exist before events can be bound to it. Stored
 * events go through to_value, text and from_value, which answers null to data that does not fit.
 */
#include <SDL.h>

#include "InputTestFixture.h"
#include "engine/input/InputEventAction.h"
#include "engine/input/InputEventJoypadButton.h"
#include "engine/input/InputEventJoypadMotion.h"
#include "engine/input/InputEventKey.h"
#include "engine/input/InputEventMouseButton.h"
#include "engine/input/InputEventScreenDrag.h"
#include "engine/input/InputEventScreenTouch.h"

using namespace qm;

// Erasing keeps the order of what remains and adding appends, so the list goes from E, pad button
// to pad button alone, and then to pad button, F.
TEST_F(InputTest, RemappingListsErasesAndAddsInOrder) {
    InputMap& map = InputMap::get();
    map.add_action("ui_interact");
    map.action_add_event("ui_interact", InputEventKey(SDLK_e, true));
    map.action_add_event("ui_interact", InputEventJoypadButton(JOY_BUTTON_BOTTOM, true));
    map.action_add_event("ui_interact", InputEventKey(SDLK_e, true));  // already bound
    ASSERT_EQ(map.action_get_events("ui_interact").size(), 2u);

    // A copy survives the changes made while walking it.
    const auto events = map.action_get_events("ui_interact");
    EXPECT_TRUE(map.action_erase_event("ui_interact", InputEventKey(SDLK_e, true)));
    // Plain E is already gone and only the pad button is bound, so this erase finds nothing and
    // has to say so.
    EXPECT_FALSE(map.action_erase_event("ui_interact", InputEventKey(SDLK_e, true, KEY_MASK_CTRL)));
    map.action_add_event("ui_interact", InputEventKey(SDLK_f, true));
    // The map has let go of this event by now, so the copied list must keep its events alive by
    // itself.
    EXPECT_EQ(events[0]->as_text(), InputEventKey(SDLK_e, true).as_text());

    const auto now = map.action_get_events("ui_interact");
    ASSERT_EQ(now.size(), 2u);
    EXPECT_EQ(now[0]->get_type(), InputEventType::JoypadButton);
    EXPECT_TRUE(now[1]->is_same_binding(InputEventKey(SDLK_f, true)));
    EXPECT_TRUE(InputEventKey(SDLK_f, true).is_action_pressed("ui_interact"));
    EXPECT_FALSE(InputEventKey(SDLK_e, true).is_action_pressed("ui_interact"));

    // Adding a name twice and binding to an unknown action are both reported by false.
    EXPECT_FALSE(map.add_action("ui_interact"));
    EXPECT_FALSE(map.action_add_event("ui_missing", InputEventKey(SDLK_e, true)));
}

TEST_F(InputTest, DefaultsComeBackAfterRemapping) {
    InputMap& map = InputMap::get();
    map.load_default_actions();
    // Takes the current map as the defaults, so it has to run before the edits below.
    map.store_as_defaults();
    map.action_erase_events("ui_accept");
    map.action_add_event("ui_accept", InputEventKey(SDLK_q, true));
    map.erase_action("ui_cancel");
    // Restoring replaces and does not merge: the erased action returns, and the Q added to
    // ui_accept goes away.
    map.restore_defaults();
    EXPECT_TRUE(map.has_action("ui_cancel"));
    EXPECT_TRUE(InputEventKey(SDLK_RETURN, true).is_action_pressed("ui_accept"));
    // The event names device 3, and the restored binding has to match it.
    EXPECT_TRUE(InputEventJoypadButton(JOY_BUTTON_BOTTOM, true, 3).is_action_pressed("ui_accept"));
    EXPECT_FALSE(InputEventKey(SDLK_q, true).is_action_pressed("ui_accept"));
}

TEST_F(InputTest, StoredEventsComeBackTheSame) {
    InputEventKey ctrl_e(SDLK_e, true, KEY_MASK_CTRL);
    ctrl_e.set_physical_keycode(SDL_SCANCODE_E);
    InputEventJoypadMotion stick(JOY_AXIS_RIGHT_Y, -1.0, 2);
    InputEventScreenTouch finger(-1, true, {3, 4});
    const std::vector<const InputEvent*> samples = {
        &ctrl_e, &stick, &finger, new InputEventMouseButton(MOUSE_BUTTON_WHEEL_DOWN, true),
        new InputEventJoypadButton(JOY_BUTTON_START, true), new InputEventAction("ui_skip_dialog", true, 0.25),
        new InputEventScreenDrag(2, {5, 6}, {1, -1})};
    for (const InputEvent* e : samples) {
        // Through text, as the key-map file holds it; whole numbers come back as reals.
        const Value stored = Value::parse(e->to_value().dump());
        auto back = InputEvent::from_value(stored);
        ASSERT_TRUE(back) << stored.dump();
        EXPECT_TRUE(back->is_same_binding(*e)) << stored.dump();
        // Comparing the stored forms too catches a field that changes on the way even if
        // is_same_binding does not look at it.
        EXPECT_EQ(back->to_value(), e->to_value());
    }
    // The first three samples point to locals and only those from index 3 on came from new, so the
    // start index must follow any change to that list.
    for (size_t i = 3; i < samples.size(); ++i) delete samples[i];
}

TEST_F(InputTest, StoredEventsThatDoNotFitAreRefused) {
    // Each text is well-formed JSON, so the refusal has to come from checking the content: an
    // unknown type, a wrong or fractional value, a number out of range, a missing or empty field,
    // or an array in place of an object.
    const char* bad[] = {
        R"({"type": "shell", "command": "rm"})",
        R"({"type": "key", "keycode": "E"})",
        R"({"type": "key", "keycode": 1.5})",
        R"({"type": "key", "keycode": -4})",
        R"({"type": "joypad_button", "button_index": 99})",
        R"({"type": "joypad_button"})",
        R"({"type": "joypad_motion", "axis": 1, "axis_value": 7})",
        R"({"type": "mouse_button", "button_index": 1, "modifiers": 4096})",
        R"({"type": "action", "action": ""})",
        R"({"type": "key", "device": -9, "keycode": 101})",
        R"({"type": "key", "device": 1.5, "keycode": 101})",
        R"({"type": "screen_touch", "index": 32})",
        R"({"type": "screen_drag", "index": -1})",
        R"([1, 2])",
    };
    for (const char* text : bad) EXPECT_EQ(InputEvent::from_value(Value::parse(text)), nullptr) << text;
}
