#pragma once
#include <optional>
#include <string>
#include <vector>

namespace qm {

// What the command line asked of a run.
struct AppOptions {
    // The longest run --frames and a scripted run's frame numbers may ask for.
    static constexpr long kMaxFrames = 100'000'000;

    bool headless = false;
    // Run this many frames at the fixed 60 Hz step, then quit (-1: until the player quits).
    long frames = -1;
    std::string screenshot;
    // A script of steps to play (docs/play.md); its run goes at the fixed 60 Hz step too.
    std::string play;
    std::string user_dir;
    std::string data_dir;
    std::vector<std::string> settings;
    bool debug = false;
    std::optional<bool> fullscreen;
};

}  // namespace qm
