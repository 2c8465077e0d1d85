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

    // How a file the player owns was read.
    enum class UserRead { Ok, NotFound, NotRegular, TooLarge, Failed };
    // Reads a file of the player's own (a save, the settings...), which may be anything: only a
    // regular file of at most `max_bytes` is read. Anything else (a named pipe, a device, a
    // directory, a file too large) is refused before a byte is read, with a line saying what it
    // is; nothing here ever blocks or reads without end. A missing file is quiet.
    static UserRead read_user_file(const std::string& path, size_t max_bytes, std::string& data);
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
