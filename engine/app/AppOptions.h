#pragma once
#include <optional>
#include <string>
#include <vector>

namespace qm {

// What the command line asked of a run.
struct AppOptions {
    bool headless = false;
    // Run this many frames at the fixed 60 Hz step, then quit (-1: until the player quits).
    long frames = -1;
    std::string screenshot;
    std::string user_dir;
    std::string data_dir;
    std::vector<std::string> settings;
    bool debug = false;
    std::optional<bool> fullscreen;
};

}  // namespace qm
