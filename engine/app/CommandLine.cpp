/*
 * Turns the argument list into one result: an action plus the options gathered so far. parse walks
 * the list once from left to right and returns at the first refused argument or at a version or
 * help flag, so whatever comes after that point is not looked at. The check that spans two options
 * waits until the walk is over. usage only builds the help text, and its lines have to be kept in
 * step by hand with the flags parse knows.
 */
#include "engine/app/CommandLine.h"

#include <charconv>

namespace qm {

CommandLine::Result CommandLine::parse(const std::vector<std::string>& args) {
    Result r;
    auto refuse = [&r](std::string message) {
        r.action = Action::Refuse;
        r.message = std::move(message);
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the current flag and moves i onto it, so the loop's own step
        // then passes over it. A flag at the end of the list, or one followed by an empty
        // argument, counts as having no value.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            r.options.headless = true;
        } else if (a == "--frames") {
            if (!value(v)) return refuse("--frames needs a number of frames");
            long n = 0;
            auto res = std::from_chars(v.data(), v.data() + v.size(), n);
            // from_chars stops at the first character it cannot use, so comparing the end pointer
            // is what refuses "12x". A number too big for a long comes back as an error code.
            if (res.ec != std::errc() || res.ptr != v.data() + v.size() || n < 1 || n > AppOptions::kMaxFrames) {
                return refuse("--frames takes a whole number from 1 to " + std::to_string(AppOptions::kMaxFrames) + ", not '" + v + "'");
            }
            r.options.frames = n;
        } else if (a == "--screenshot") {
            if (!value(r.options.screenshot)) return refuse("--screenshot needs a file name");
        } else if (a == "--play") {
            if (!value(r.options.play)) return refuse("--play needs a script file");
        } else if (a == "--user-dir") {
            if (!value(r.options.user_dir)) return refuse("--user-dir needs a directory");
        } else if (a == "--data-dir") {
            if (!value(r.options.data_dir)) return refuse("--data-dir needs a directory");
        } else if (a == "--setting") {
            if (!value(v)) return refuse("--setting needs KEY=VALUE");
            r.options.settings.push_back(v);
        } else if (a == "--debug") {
            r.options.debug = true;
        } else if (a == "--fullscreen") {
            r.options.fullscreen = true;
        } else if (a == "--windowed") {
            r.options.fullscreen = false;
        } else if (a == "--version") {
            r.action = Action::ShowVersion;
            return r;
        } else if (a == "--help" || a == "-h") {
            r.action = Action::ShowHelp;
            return r;
        } else {
            return refuse("unknown option '" + a + "' (see --help)");
        }
    }
    // Checked after the loop so that the two flags may come in either order. An accepted count is
    // at least 1, so a negative one means --frames was not given.
    if (!r.options.screenshot.empty() && r.options.frames < 0) {
        return refuse("--screenshot needs --frames N to know which frame to save");
    }
    return r;
}

std::string CommandLine::usage(const std::string& program) {
    return "Usage: " + program + " [options]\n"
           "  --headless            no window and no sound device\n"
           "  --frames N            run N frames at the fixed 60 Hz step, then quit\n"
           "  --screenshot FILE     with --frames, save the last frame as a PNG picture\n"
           "  --play FILE           play the steps of a script (docs/play.md), at the fixed 60 Hz step\n"
           "  --user-dir DIR        where saves and settings live (also QUILLMOOR_USER_DIR)\n"
           "  --data-dir DIR        where the game's data is read from (also QUILLMOOR_DATA_DIR)\n"
           "  --setting KEY=VALUE   override a project setting, e.g. custom/debug/skip_menus=true\n"
           "  --debug               debug build: developer console, debug kits and switches\n"
           "  --fullscreen          start in full screen\n"
           "  --windowed            start in a window\n"
           "  --version             print the version\n"
           "  --help                print this text\n";
}

}  // namespace qm
