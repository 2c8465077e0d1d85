#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The game's file operations. Paths are whole paths, usually made with Paths::user_file or
// Paths::data_file. Nothing throws: failures print a line and answer false or empty.
class FileAccess {
public:
    static bool exists(const std::string& path);
    static bool file_exists(const std::string& path);
    static bool dir_exists(const std::string& path);
    // The whole file; empty when it is missing or cannot be read (a missing file is quiet).
    static std::optional<std::string> read(const std::string& path);
    // Replaces the file safely (see SafeSave): the old contents stay until the new ones are on disk.
    static bool write(const std::string& path, std::string_view data);
    // True when the file is gone afterwards, also when there was none.
    static bool remove(const std::string& path);
    // Makes the directory and any missing parents; true when it exists afterwards.
    static bool make_dir(const std::string& path);
    // The per-user data directory, made when missing; empty when it cannot be made.
    static std::string ensure_user_dir();
    // The names in a directory, sorted, without "." and ".."; empty when it cannot be read.
    static std::vector<std::string> list_dir(const std::string& path);
};

}  // namespace qm
