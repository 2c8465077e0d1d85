#pragma once
#include <string>

namespace qm {

// Where the game reads its shipped data and writes the player's files.
class Paths {
public:
    // The per-user data directory: the override when set, else $QUILLMOOR_USER_DIR, else
    // $XDG_DATA_HOME/quillmoor (an empty or relative value is ignored), else
    // ~/.local/share/quillmoor.
    static std::string user_dir();
    static void set_user_dir_override(const std::string& dir);
    // The read-only data directory: the override, else $QUILLMOOR_DATA_DIR, else the one
    // the build made.
    static std::string data_dir();
    static void set_data_dir_override(const std::string& dir);
    // A file of the user or data directory.
    static std::string user_file(const std::string& name) { return user_dir() + "/" + name; }
    static std::string data_file(const std::string& name) { return data_dir() + "/" + name; }
    // A file the game names: an absolute path as it is, anything else inside the data directory.
    static std::string resolve_data(const std::string& path) {
        return path.empty() || path.front() == '/' ? path : data_file(path);
    }
};

}  // namespace qm
