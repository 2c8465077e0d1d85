/*
 * Feeds a parsed script into a run. Two cursors walk the same step list: one before each frame for
 * input and console steps, the other after it for pictures and the quit, and each passes over the
 * steps that belong to the other. Both count on the steps being sorted by frame, which
 * PlayScript::parse enforces. Neither cursor goes back, so frame numbers must be passed in rising
 * order.
 */
#include "engine/app/PlayRunner.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputEventMouseMotion.h"
#include "engine/input/InputMap.h"

namespace qm {

namespace {

using Verb = PlayScript::Verb;

// Sorts the verbs between the two halves of a frame. after_frame saves a picture for whatever is
// left that is neither a wait nor a quit, so a new verb needs a place here or there.
bool runs_before_frame(Verb verb) {
    return verb == Verb::Press || verb == Verb::Release || verb == Verb::Pointer || verb == Verb::Console;
}

std::string describe(const PlayScript::Step& step) {
    std::string text = "play: frame " + std::to_string(step.frame) + ": " + PlayScript::verb_name(step.verb);
    if (step.verb == Verb::Pointer) {
        text += " " + step.point.to_string();
    } else if (!step.text.empty()) {
        text += " " + step.text;
    }
    return text;
}

void move_pointer(const Vector2& to) {
    Input& input = Input::get();
    InputEventMouseMotion motion;
    motion.set_position(to);
    motion.set_relative(to - input.get_mouse_position());
    motion.set_button_mask(input.get_mouse_button_mask());
    input.parse_input_event(motion);
}

}  // namespace

std::optional<PlayScript::Error> PlayRunner::check(const Application& app) const {
    const InputMap& map = InputMap::get();
    for (const PlayScript::Step& step : script_.steps()) {
        if ((step.verb == Verb::Press || step.verb == Verb::Release) && !map.has_action(step.text)) {
            std::string known;
            for (const std::string& action : map.get_actions()) known += (known.empty() ? "" : ", ") + action;
            return PlayScript::Error{step.line, "unknown input action '" + step.text + "' (the actions are: " +
                                                    (known.empty() ? "none" : known) + ")"};
        }
        if (step.verb == Verb::Console && !app.has_console_handler()) {
            return PlayScript::Error{step.line, "there is no developer console in this run to type '" + step.text +
                                                    "' into"};
        }
    }
    return std::nullopt;
}

void PlayRunner::before_frame(long frame, Application& app) {
    const auto& steps = script_.steps();
    // Takes steps at or below the given frame, not just equal to it, so a step is still played if
    // its frame number was passed over. Steps of one frame run in script order.
    for (; before_cursor_ < steps.size() && steps[before_cursor_].frame <= frame; ++before_cursor_) {
        const PlayScript::Step& step = steps[before_cursor_];
        if (!runs_before_frame(step.verb)) continue;
        Log::print(describe(step));
        switch (step.verb) {
            case Verb::Press: Input::get().action_press(step.text, step.strength); break;
            case Verb::Release: Input::get().action_release(step.text); break;
            case Verb::Pointer: move_pointer(step.point); break;
            case Verb::Console: app.type_console_line(step.text); break;
            default: break;
        }
    }
}

void PlayRunner::after_frame(long frame, Application& app) {
    const auto& steps = script_.steps();
    for (; after_cursor_ < steps.size() && steps[after_cursor_].frame <= frame; ++after_cursor_) {
        const PlayScript::Step& step = steps[after_cursor_];
        if (runs_before_frame(step.verb) || step.verb == Verb::Wait) continue;
        Log::print(describe(step));
        if (step.verb == Verb::Quit) {
            app.tree().quit();
        } else if (!app.save_screenshot(step.text)) {
            // The failure is remembered and the script plays on, so later pictures are still
            // tried.
            Log::error("play: line " + std::to_string(step.line) + ": could not save the picture to " + step.text);
            failed_ = true;
        }
    }
}

}  // namespace qm
