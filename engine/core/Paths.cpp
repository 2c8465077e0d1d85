/*
 * Decides which directories hold the player's files and the shipped data. Each lookup tries an
 * override set in code, then the environment, then a default, and it is repeated on every call, so
 * a change takes effect at once.
 */
#include "engine/core/Paths.h"

#include <cstdlib>

#ifndef QUILLMOOR_DEFAULT_DATA_DIR
// Used unless the build defines its own directory; being relative, it depends on the working
// directory.
#define QUILLMOOR_DEFAULT_DATA_DIR "data"
#endif

namespace qm {

namespace {
std::string& user_override() {
    static std::string s;
    return s;
}
std::string& data_override() {
    static std::string s;
    return s;
}
// Unset and empty variables look the same to callers, and both fall through to the next choice.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
bool absolute(const std::string& p) { return !p.empty() && p.front() == '/'; }
}  // namespace

std::string Paths::user_dir() {
    if (!user_override().empty()) return user_override();
    if (std::string v = env("QUILLMOOR_USER_DIR"); !v.empty()) return v;
    if (std::string xdg = env("XDG_DATA_HOME"); absolute(xdg)) return xdg + "/quillmoor";
    if (std::string home = env("HOME"); absolute(home)) return home + "/.local/share/quillmoor";
    // Last resort when neither variable holds an absolute path: a folder relative to the working
    // directory.
    return "quillmoor-user";
}

// An empty string removes the override, since the lookup treats empty as not set.
void Paths::set_user_dir_override(const std::string& dir) { user_override() = dir; }

std::string Paths::data_dir() {
    if (!data_override().empty()) return data_override();
    if (std::string v = env("QUILLMOOR_DATA_DIR"); !v.empty()) return v;
    return QUILLMOOR_DEFAULT_DATA_DIR;
}

void Paths::set_data_dir_override(const std::string& dir) { data_override() = dir; }

}  // namespace qm
