#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2.h"

namespace qm {

// The steps of a scripted run, read from a small text file (the format is in docs/play.md):
// one step a line, each at a frame number, counted from 1 like the frames of --frames or
// written "+N" for N frames after the step before it. Comments start with "#" at the start of
// a line or after a blank; blank lines are skipped. Reading checks the form of every line;
// whether an action or the console exists is for the runner to check (PlayRunner).
class PlayScript {
public:
    // A script is a hand-written text: anything larger is not one.
    static constexpr size_t kMaxFileBytes = 1 << 20;

    enum class Verb { Press, Release, Pointer, Wait, Screenshot, Console, Quit };

    struct Step {
        // The line of the file it was written on, counted from 1.
        int line = 0;
        long frame = 0;
        Verb verb = Verb::Wait;
        // The action (press, release), the picture's file (screenshot) or the typed line (console).
        std::string text;
        // How far a press pushes its action, 0..1 (a stick half tilted is 0.5).
        double strength = 1.0;
        // Where the pointer goes, in canvas units (the base area is 1280 x 720).
        Vector2 point;
    };

    // What is wrong and where: `line` 0 is the file as a whole.
    struct Error {
        int line = 0;
        std::string message;
        // "FILE:LINE: message", the form editors and terminals jump to.
        std::string describe(const std::string& file) const;
    };

    // Reads a script's text; empty, with the first faulty line, when a line is malformed.
    static std::optional<PlayScript> parse(std::string_view text, Error& error);
    // Reads a script file: a regular file of at most kMaxFileBytes.
    static std::optional<PlayScript> read_file(const std::string& path, Error& error);

    const std::vector<Step>& steps() const { return steps_; }
    // The frame of the last step (0 for a script without steps).
    long last_frame() const { return steps_.empty() ? 0 : steps_.back().frame; }
    bool quits() const { return !steps_.empty() && steps_.back().verb == Verb::Quit; }

    static const char* verb_name(Verb verb);

private:
    std::vector<Step> steps_;
};

}  // namespace qm
