/*
 * Reads a script text into a list of checked steps. read_file rules out what is not a regular file
 * of modest size and hands the text to parse, which goes line by line: comment and blanks off,
 * then the frame, the verb and the verb's arguments, each cut from the front of what is left. The
 * first fault ends the reading and no partial script is returned. Lines are handled as views into
 * the text, while the steps keep their own copies of the words.
 */
#include "engine/app/PlayScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/app/AppOptions.h"

namespace qm {

namespace {

// Farther than any canvas reaches: a point beyond it is a typing slip.
constexpr double kMaxPointer = 1'000'000.0;

// One table serves both directions: parse looks a name up to get its verb, and verb_name goes back
// from the verb to the name for the log.
constexpr struct {
    const char* name;
    PlayScript::Verb verb;
} kVerbs[] = {
    {"press", PlayScript::Verb::Press},   {"release", PlayScript::Verb::Release},
    {"pointer", PlayScript::Verb::Pointer}, {"wait", PlayScript::Verb::Wait},
    {"screenshot", PlayScript::Verb::Screenshot}, {"console", PlayScript::Verb::Console},
    {"quit", PlayScript::Verb::Quit},
};

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A carriage return is dropped at the end only, so a file with Windows line endings reads the same
// as one without.
std::string_view trim(std::string_view s) {
    while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && (is_blank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The line without its comment: "#" at its start or after a blank starts one.
std::string_view strip_comment(std::string_view line) {
    // "screenshot a#1.png" keeps its "#", while "wait #1" is cut to "wait ".
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || is_blank(line[i - 1]))) return line.substr(0, i);
    }
    return line;
}

// Cuts the first word off `rest`.
std::string_view next_word(std::string_view& rest) {
    rest = trim(rest);
    size_t end = 0;
    while (end < rest.size() && !is_blank(rest[end])) ++end;
    std::string_view word = rest.substr(0, end);
    rest = trim(rest.substr(end));
    return word;
}

// Succeeds only if the number fills the whole text: for "12x" from_chars reads 12 and stops at the
// x, which fails the comparison with the end.
template <typename T>
bool read_number(std::string_view text, T& out) {
    if (text.empty()) return false;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), out);
    return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

// from_chars also takes "inf" and "nan" as numbers, and a nan would slip through the range
// comparisons in parse.
bool read_real(std::string_view text, double& out) { return read_number(text, out) && std::isfinite(out); }

}  // namespace

std::string PlayScript::Error::describe(const std::string& file) const {
    return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
}

const char* PlayScript::verb_name(Verb verb) {
    for (const auto& v : kVerbs) {
        if (v.verb == verb) return v.name;
    }
    return "?";
}

std::optional<PlayScript> PlayScript::parse(std::string_view text, Error& error) {
    PlayScript script;
    long previous_frame = 0;
    int quit_line = 0;
    int line_number = 0;
    // Reads line_number at the time of the call, so the error carries the line being parsed at
    // that moment.
    auto fail = [&](std::string message) -> std::optional<PlayScript> {
        error = {line_number, std::move(message)};
        return std::nullopt;
    };
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++line_number;
        std::string_view rest = trim(strip_comment(line));
        if (rest.empty()) continue;
        // Blank and comment lines were skipped above, so they may still follow a quit.
        if (quit_line) return fail("nothing runs after the quit on line " + std::to_string(quit_line));

        Step step;
        step.line = line_number;
        const std::string_view frame_word = next_word(rest);
        const bool relative = frame_word.front() == '+';
        long n = 0;
        // "+0" puts a step on the same frame as the one above it; an absolute number starts at 1,
        // like the frames.
        const long lowest = relative ? 0 : 1;
        if (!read_number(relative ? frame_word.substr(1) : frame_word, n) || n < lowest ||
            n > AppOptions::kMaxFrames) {
            return fail("'" + std::string(frame_word) + "' is not a frame number: write a whole number from 1 to " +
                        std::to_string(AppOptions::kMaxFrames) + ", or +N for N frames after the step above");
        }
        // After a step at frame 10, "+5" gives frame 15. Both parts are at most kMaxFrames, and
        // their sum is held to that limit again below.
        step.frame = relative ? previous_frame + n : n;
        if (step.frame < 1) return fail("'+0' before any step is frame 0, but frames count from 1");
        if (step.frame > AppOptions::kMaxFrames) {
            return fail("frame " + std::to_string(step.frame) + " is past the last frame a run may have (" +
                        std::to_string(AppOptions::kMaxFrames) + ")");
        }
        // Equal frames pass, falling ones do not. The cursors of PlayRunner and last_frame rely on
        // this order.
        if (step.frame < previous_frame) {
            return fail("frame " + std::to_string(step.frame) + " comes before frame " + std::to_string(previous_frame) +
                        " of the step above: steps go in the order they happen");
        }

        const std::string_view verb_word = next_word(rest);
        if (verb_word.empty()) return fail("a step is missing after the frame number");
        const auto* known = std::find_if(std::begin(kVerbs), std::end(kVerbs),
                                         [&](const auto& v) { return verb_word == v.name; });
        if (known == std::end(kVerbs)) {
            return fail("unknown step '" + std::string(verb_word) +
                        "': a step is press, release, pointer, wait, screenshot, console or quit");
        }
        step.verb = known->verb;
        const std::string name = known->name;
        switch (step.verb) {
            case Verb::Press:
            case Verb::Release: {
                step.text = std::string(next_word(rest));
                if (step.text.empty()) return fail(name + " needs the name of an input action");
                // Only a press goes on to read a strength; for a release, a further word is left
                // for the refusal below. A press without one keeps the default of 1.
                if (step.verb == Verb::Press && !rest.empty()) {
                    const std::string_view strength = next_word(rest);
                    if (!read_real(strength, step.strength) || step.strength <= 0.0 || step.strength > 1.0) {
                        return fail("'" + std::string(strength) + "' is not a strength: press takes one above 0 and up to 1");
                    }
                }
                if (!rest.empty()) return fail("'" + std::string(rest) + "' is too much: " + name + " takes " +
                                                (step.verb == Verb::Press ? "an action and a strength" : "an action"));
                break;
            }
            case Verb::Pointer: {
                const std::string_view x = next_word(rest);
                const std::string_view y = next_word(rest);
                if (!read_real(x, step.point.x) || !read_real(y, step.point.y) || !rest.empty() ||
                    std::abs(step.point.x) > kMaxPointer || std::abs(step.point.y) > kMaxPointer) {
                    return fail("pointer takes two numbers, X and Y in canvas units (the screen is 1280 x 720)");
                }
                break;
            }
            case Verb::Screenshot:
            case Verb::Console:
                // The rest of the line is one argument, so blanks inside a file name or a console
                // line are kept.
                step.text = std::string(rest);
                if (step.text.empty()) {
                    return fail(step.verb == Verb::Screenshot ? "screenshot needs the file to save the picture to"
                                                              : "console needs the line to type");
                }
                break;
            case Verb::Wait:
            case Verb::Quit:
                if (!rest.empty()) return fail(name + " takes nothing after it, not '" + std::string(rest) + "'");
                if (step.verb == Verb::Quit) quit_line = line_number;
                break;
        }
        previous_frame = step.frame;
        script.steps_.push_back(std::move(step));
    }
    return script;
}

std::optional<PlayScript> PlayScript::read_file(const std::string& path, Error& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
        error = {0, "there is no such script file"};
        return std::nullopt;
    }
    // A pipe or a device would be read without end.
    if (!fs::is_regular_file(status)) {
        error = {0, "is not a script file but a " + std::string(fs::is_directory(status) ? "folder" : "special file")};
        return std::nullopt;
    }
    // Measured before reading, so an oversized file is refused without being loaded.
    const auto size = fs::file_size(path, ec);
    if (ec || size > kMaxFileBytes) {
        error = {0, "is too large for a script (more than " + std::to_string(kMaxFileBytes / 1024) + " KiB)"};
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        error = {0, "cannot be read"};
        return std::nullopt;
    }
    // The stream is binary, so carriage returns arrive here and are left for trim to remove.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return parse(text, error);
}

}  // namespace qm
