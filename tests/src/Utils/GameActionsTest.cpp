/*
 * Checks that the game's input actions are declared with bindings, that declaring them twice adds
 * no duplicates, and that device events reach the right actions. The input map and the input state
 * are shared by the process, so the fixture notes the actions that were there before and cleans up
 * after each test.
 */
#include "Utils/GameActions.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/InputCodes.h"
#include "engine/input/InputEventJoypadButton.h"
#include "engine/input/InputEventJoypadMotion.h"
#include "engine/input/InputEventKey.h"
#include "engine/input/InputMap.h"

namespace qm::test {
namespace {

// Remembers the action names from before the test. Afterwards it releases held input and erases
// the names that were added, so the actions that were already there remain.
class GameActionsTest : public ::testing::Test {
protected:
    void SetUp() override { before_ = InputMap::get().get_actions(); }
    void TearDown() override {
        Input::get().reset();
        for (const std::string& action : InputMap::get().get_actions()) {
            if (std::find(before_.begin(), before_.end(), action) == before_.end()) InputMap::get().erase_action(action);
        }
    }
    std::vector<std::string> before_;
};

TEST_F(GameActionsTest, EveryActionTheGameReadsIsBoundAndEachBindingOnceEvenDeclaredTwice) {
    add_game_actions();
    add_game_actions();  // a second boot in one process
    const InputMap& map = InputMap::get();
    for (const char* action :
         {"ui_accept", "ui_cancel", "ui_select", "ui_up", "ui_down", "ui_left", "ui_right", "ui_dup", "ui_ddown",
          "ui_dleft", "ui_dright", "ui_aup", "ui_adown", "ui_aleft", "ui_aright", "ui_shift", "ui_interact", "ui_click",
          "ui_rclick", "ui_improved_action", "ui_shoulder_accept", "ui_inventory", "ui_inventory_1", "ui_inventory_10",
          "ui_inventory_drop", "ui_select_tool", "ui_select_amount", "ui_pg_up", "ui_pg_down", "ui_emotes", "ui_pause",
          "ui_skip_dialog", "ui_skip_cutscene", "ui_map_accept", "ui_map_custom", "ui_screenshot",
          "ui_screenshot_clean", "ui_console", "ui_console_tab", "ui_reload"}) {
        // Stops the test if the action is missing, before its events are asked for.
        ASSERT_TRUE(map.has_action(action)) << action;
        const auto events = map.action_get_events(action);
        EXPECT_FALSE(events.empty()) << action;
        for (size_t i = 0; i < events.size(); ++i) {
            // Starting at i + 1 compares each pair once and keeps an event from being compared
            // with itself.
            for (size_t j = i + 1; j < events.size(); ++j) {
                EXPECT_FALSE(events[i]->is_same_binding(*events[j])) << action << " binds " << events[i]->as_text() << " twice";
            }
        }
    }
}

TEST_F(GameActionsTest, KeysButtonsAndTheStickReachTheirActions) {
    add_game_actions();
    Input& input = Input::get();
    for (Keycode key : {SDLK_F12, SDLK_0, SDLK_BACKQUOTE}) input.parse_input_event(InputEventKey(key, true));
    input.parse_input_event(InputEventJoypadButton(JOY_BUTTON_START, true));
    input.parse_input_event(InputEventJoypadMotion(JOY_AXIS_LEFT_X, -0.8));
    // The events are parsed first and take effect with this call, so it must come before the
    // checks. No scene tree is needed here.
    input.flush_events(nullptr);
    // Five events hold six actions, so one input may serve more than one action.
    for (const char* held : {"ui_screenshot", "ui_inventory_10", "ui_console", "ui_pause", "ui_skip_cutscene", "ui_dleft"}) {
        EXPECT_TRUE(input.is_action_pressed(held)) << held;
    }
    // Near misses: tenth slot against first, stick left against right, and the plain screenshot
    // against the clean one.
    for (const char* free : {"ui_screenshot_clean", "ui_inventory_1", "ui_dright", "ui_accept"}) {
        EXPECT_FALSE(input.is_action_pressed(free)) << free;
    }
}

}  // namespace
}  // namespace qm::test
