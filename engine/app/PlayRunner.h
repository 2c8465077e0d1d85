#pragma once
#include <optional>
#include <string>

#include "engine/app/PlayScript.h"

namespace qm {

class Application;

// Plays a script's steps into a run, frame by frame. Presses, releases and pointer moves go in
// as input events through the queue the devices' events take (Input::parse_input_event),
// before the frame's events are delivered, so the game cannot tell them from a player's;
// console steps are typed into the developer console the game registered with the
// application. Pictures and the quit come once the frame has run, so a picture at frame N
// shows frame N.
class PlayRunner {
public:
    explicit PlayRunner(PlayScript script) : script_(std::move(script)) {}

    // The first step this run cannot play: an action the input map does not have, or a
    // console step while no console is registered.
    std::optional<PlayScript::Error> check(const Application& app) const;

    // Frames are counted from 1, as in the script.
    void before_frame(long frame, Application& app);
    void after_frame(long frame, Application& app);

    const PlayScript& script() const { return script_; }
    // A picture step could not be saved.
    bool failed() const { return failed_; }

private:
    PlayScript script_;
    size_t before_cursor_ = 0;
    size_t after_cursor_ = 0;
    bool failed_ = false;
};

}  // namespace qm
